#pragma once

#include "engine/prelude.h"

// A developer's bench: runs once through a chain of hints of every kind.
class AreaDescriptionTest : public Component {
protected:
    void OnStart() override { StartRoutine(Begin()); }

private:
    Routine Begin();
};

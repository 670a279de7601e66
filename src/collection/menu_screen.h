#pragma once

#include <string>

#include "engine/prelude.h"
#include "shell/application/ui_text.h"

// The base of the screen controllers here: makes its scene the active one and opens the shared windows.
class MenuScreen : public Component {
public:
    bool WithMainMenu = true;

protected:
    void OnStart() override;

    ENGINE_MEMBERS(MenuScreen, Component, WithMainMenu)
};

// The base of components whose Ref<Text> fields are named after the interface texts that they show.
template <class Labels>
class LabelSet : public Component {
protected:
    void OnWake() override { FillLabels(static_cast<const Labels&>(*this)); }
};

inline void SetLocalX(Object& object, float x) { object.SetLocalPosition({x, object.LocalPosition().y, 0}); }
inline void SetLocalY(Object& object, float y) { object.SetLocalPosition({object.LocalPosition().x, y, 0}); }
// The child of `parent` that the pointer is over, if any.
inline Ref<Object> HitChildOf(const PointerEvent& event, Ref<Object> parent) {
    return event.Hit && event.Hit->Parent() == parent ? event.Hit : nullptr;
}

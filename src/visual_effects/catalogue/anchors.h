#pragma once

#include "engine/prelude.h"

namespace Effect {

// The places of the battle's HUD at which some effects start. The HUD fills them in when it wakes.
struct HudAnchors {
    Ref<Object> HandBottom, HandTop;  // each player panel's HandPos
    Ref<Object> DeadBottom, DeadTop;
};

inline HudAnchors& Anchors() { return Engine::Shared<HudAnchors>(); }

}  // namespace Effect

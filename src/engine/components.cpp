/*
 * Passes the engine's component types to RegisterComponents in a single call; a new type must join
 * this list to be registered here.
 */
#include "engine/prelude.h"
#include "engine/scene/register_components.h"
#include "engine/world_systems.h"

namespace Engine {

void RegisterEngineComponents() {
    RegisterComponents<AudioSource, BoxCollider, Button, Camera, Canvas, ColumnLayout, Figure, GridLayout, Group,
                       HitArea, Image, InputField, Mask, Mesh, ParticleSystem, PointerListener, RowLayout, ScrollView,
                       Slider, Sprite, Text, Toggle, Typewriter>();
}

}  // namespace Engine

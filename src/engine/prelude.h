#pragma once

// The engine as game code sees it: all its public headers, and its everyday names without "Engine::".

#include "engine/animation/figure.h"
#include "engine/audio/audio.h"
#include "engine/input/hit_areas.h"
#include "engine/input/pointer_listener.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"

using Engine::Action, Engine::AudioClip, Engine::AudioClipPtr, Engine::AudioSource, Engine::BoxCollider, Engine::Button,
    Engine::Camera, Engine::Canvas, Engine::Color, Engine::Component, Engine::Ease, Engine::EndOfFrame, Engine::Event,
    Engine::Figure, Engine::Graphic, Engine::GridLayout, Engine::Group, Engine::Image, Engine::InputField,
    Engine::Invoke, Engine::KillTweens, Engine::Layer, Engine::LayerMask, Engine::LoopType, Engine::Material,
    Engine::MaterialPtr, Engine::Mesh, Engine::NextFrame, Engine::Object, Engine::ParticleSystem, Engine::PointerEvent,
    Engine::Ref, Engine::Routine, Engine::RoutineHandle, Engine::ScrollView, Engine::Seconds, Engine::Slider,
    Engine::Sprite, Engine::Text, Engine::Texture, Engine::TexturePtr, Engine::Toggle, Engine::Tween, Engine::Until,
    Engine::Vec2, Engine::Vec3;

namespace Log = Kyth::Log;
namespace Scenes = Engine::Scenes;
namespace Time = Engine::Time;

#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/tween/tween.h"

namespace Engine {

class Graphic;
class Group;
class Material;
class Object;

// What tweens can blend, and how it travels as four numbers.
inline Vec4 Pack(float value) { return {value, 0, 0, 0}; }
inline Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
inline Vec4 Pack(Vec3 value) { return {value, 0}; }
inline Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T Unpack(Vec4 value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        return T(value);
    }
}

enum class Turn {
    Shortest,  // each angle takes the shorter way round
    Full,      // the angles are blended as numbers, so 720 is two turns
};

// The base of objects and components that starts tweens. A tween vanishes with the one that started it and with its
// target, so its callbacks may capture the starter's `this`. It reads its start value when its delay has passed.
class TweenOwner : public Entity {
public:
    // Any value, through a getter and a setter.
    template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
    Tween Animate(Get get, Set set, std::type_identity_t<T> to, float seconds, Ref<Entity> target = nullptr) {
        return StartTween([get] { return Pack(get()); }, [set](Vec4 value) { set(Unpack<T>(value)); }, Pack(to),
                          seconds, target);
    }
    // One of the starter's own fields.
    template <class T>
    Tween TweenField(T& field, std::type_identity_t<T> to, float seconds) {
        return Animate([&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }
    // A value that lives only in the tween and is handed to `set` at every step.
    template <class T, class Set>
    Tween TweenValue(T from, std::type_identity_t<T> to, float seconds, Set set) {
        return Animate([from] { return from; }, std::move(set), to, seconds);
    }
    // Runs the action once the seconds have passed.
    Tween After(float seconds, Action action);

    Tween MoveTo(Ref<Object> target, Vec3 world_position, float seconds);
    Tween MoveLocalTo(Ref<Object> target, Vec3 local_position, float seconds);
    Tween MoveAnchoredTo(Ref<Object> target, Vec2 anchored_position, float seconds);
    // At even speed on a Catmull-Rom curve from where the target stands through the world points.
    Tween MoveAlong(Ref<Object> target, std::vector<Vec3> points, float seconds);
    Tween ScaleTo(Ref<Object> target, Vec3 local_scale, float seconds);
    Tween ResizeTo(Ref<Object> target, Vec2 size_delta, float seconds);
    Tween RotateTo(Ref<Object> target, Vec3 world_angles, float seconds, Turn turn = Turn::Shortest);
    Tween RotateLocalTo(Ref<Object> target, Vec3 local_angles, float seconds, Turn turn = Turn::Shortest);
    // By these angles about the target's own axes.
    Tween RotateBy(Ref<Object> target, Vec3 angles, float seconds);

    Tween TintTo(Ref<Graphic> target, Color tint, float seconds);
    Tween FadeTo(Ref<Graphic> target, float alpha, float seconds);
    Tween FadeTo(Ref<Group> target, float alpha, float seconds);
    // A property of the graphic's own copy of its material.
    Tween TweenMaterial(Ref<Graphic> target, std::string property, float to, float seconds);
    Tween TweenMaterial(Ref<Graphic> target, std::string property, Color to, float seconds);

private:
    Tween StartTween(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds,
                     Ref<Entity> target, Turn turn = Turn::Full);
};

}  // namespace Engine

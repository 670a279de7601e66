/*
 * Builds the ready-made tweens as pairs of a getter and a setter over four packed numbers. Every
 * one of them ends in StartTween, which files it with the world's runner under this owner and a
 * target. The getter runs later, when the runner takes the first step after the delay, and the
 * setter runs at each step from then on. Some getters use that moment to prepare state which their
 * setter shares, so a getter must have run before its setter does.
 */
#include "engine/tween/tween_owner.h"

#include "engine/render/graphic.h"
#include "engine/tween/curve_path.h"
#include "engine/ui/canvas.h"
#include "engine/world_systems.h"

namespace Engine {
namespace {

// Ties a getter and a setter of Object together through member pointers. The lambdas copy the
// reference and the pointers, since they outlive this call.
template <class T>
Tween AnimateProperty(TweenOwner& owner, Ref<Object> target, T (Object::*get)() const, void (Object::*set)(T), T to,
                      float seconds) {
    return owner.Animate([=] { return (*target.*get)(); }, [=](T value) { (*target.*set)(value); }, to, seconds,
                         *target);
}

}  // namespace

Tween TweenOwner::StartTween(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds,
                             Ref<Entity> target, Turn turn) {
    // Nothing is read or written yet: the caller can still chain setters such as SetDelay or From
    // before the runner's next pass.
    return Systems().Tweens.Add({.Owner = this,
                                 .Target = target,
                                 .Get = std::move(get),
                                 .Set = std::move(set),
                                 .End = to,
                                 .Way = turn,
                                 .Seconds = seconds});
}

Tween TweenOwner::After(float seconds, Action action) {
    // The tween blends 0 to 1 into a setter that ignores it, so only its duration matters. The
    // action takes the tween's OnComplete: setting another one replaces it, and killing the tween
    // drops it.
    return TweenValue(0.0f, 1, seconds, [](float) {}).OnComplete(std::move(action));
}

Tween TweenOwner::MoveTo(Ref<Object> target, Vec3 world_position, float seconds) {
    return AnimateProperty(*this, target, &Object::Position, &Object::SetPosition, world_position, seconds);
}

Tween TweenOwner::MoveLocalTo(Ref<Object> target, Vec3 local_position, float seconds) {
    return AnimateProperty(*this, target, &Object::LocalPosition, &Object::SetLocalPosition, local_position, seconds);
}

Tween TweenOwner::MoveAnchoredTo(Ref<Object> target, Vec2 anchored_position, float seconds) {
    return AnimateProperty(*this, target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, anchored_position,
                           seconds);
}

Tween TweenOwner::ScaleTo(Ref<Object> target, Vec3 local_scale, float seconds) {
    return AnimateProperty(*this, target, &Object::LocalScale, &Object::SetLocalScale, local_scale, seconds);
}

Tween TweenOwner::ResizeTo(Ref<Object> target, Vec2 size_delta, float seconds) {
    return AnimateProperty(*this, target, &Object::SizeDelta, &Object::SetSizeDelta, size_delta, seconds);
}

Tween TweenOwner::MoveAlong(Ref<Object> target, std::vector<Vec3> points, float seconds) {
    // Each lambda holds its own copy of what it captures, so the curve sits behind a shared
    // pointer for the getter to fill and the setter to read. It is optional because a CurvePath
    // can't exist without points.
    auto path = std::make_shared<std::optional<CurvePath>>();
    auto lay_path = [=] {
        // The present position comes first, so the curve has a point even when none were given,
        // and a delayed tween starts from where the target stands by then.
        std::vector<Vec3> from_here{target->Position()};
        from_here.insert(from_here.end(), points.begin(), points.end());
        path->emplace(from_here);
        return 0.0f;
    };
    // The blended value is the share of the path. An ease that overshoots passes shares outside 0
    // to 1, which the curve continues in a straight line.
    return Animate(
        lay_path, [=](float share) { target->SetPosition((*path)->At(share)); }, 1, seconds, *target);
}

Tween TweenOwner::RotateTo(Ref<Object> target, Vec3 world_angles, float seconds, Turn turn) {
    // Goes to StartTween directly because Animate has no parameter for the turn and would blend
    // the angles as plain numbers.
    return StartTween([=] { return Pack(target->Angles()); }, [=](Vec4 angles) { target->SetAngles(angles); },
                      Pack(world_angles), seconds, *target, turn);
}

Tween TweenOwner::RotateLocalTo(Ref<Object> target, Vec3 local_angles, float seconds, Turn turn) {
    return StartTween([=] { return Pack(target->LocalAngles()); }, [=](Vec4 angles) { target->SetLocalAngles(angles); },
                      Pack(local_angles), seconds, *target, turn);
}

Tween TweenOwner::RotateBy(Ref<Object> target, Vec3 angles, float seconds) {
    // The rotation at the start, noted by the getter and shared with the setter in the same way as
    // the curve in MoveAlong.
    auto start = std::make_shared<Quat>();
    auto note_start = [=] {
        *start = target->LocalRotation();
        return Vec3(0);
    };
    // Each step turns afresh from the noted start, so rounding doesn't pile up over the frames.
    // The blend runs from zero to the given angles as plain numbers, so 720 makes two full turns.
    auto turn = [=](Vec3 so_far) { target->SetLocalRotation(*start * FromAngles(so_far)); };
    return Animate(note_start, turn, angles, seconds, *target);
}

Tween TweenOwner::TintTo(Ref<Graphic> target, Color tint, float seconds) {
    // Writes all four channels. If a FadeTo runs on the same graphic, the tween that was made
    // later has the last word on alpha in each frame.
    return Animate([=] { return target->Tint; }, [=](Color value) { target->Tint = value; }, tint, seconds, *target);
}

Tween TweenOwner::FadeTo(Ref<Graphic> target, float alpha, float seconds) {
    // Touches alpha alone, so the colour can change by other means meanwhile.
    return Animate([=] { return target->Tint.a; }, [=](float a) { target->Tint.a = a; }, alpha, seconds, *target);
}

Tween TweenOwner::FadeTo(Ref<Group> target, float alpha, float seconds) {
    return Animate([=] { return target->Alpha; }, [=](float a) { target->Alpha = a; }, alpha, seconds, *target);
}

Tween TweenOwner::TweenMaterial(Ref<Graphic> target, std::string property, float to, float seconds) {
    // The material is asked for again at each read and write, and the tween keeps only the graphic
    // and the property's name.
    return Animate([=] { return target->OwnMaterial()->GetFloat(property); },
                   [=](float value) { target->OwnMaterial()->SetFloat(property, value); }, to, seconds, *target);
}

Tween TweenOwner::TweenMaterial(Ref<Graphic> target, std::string property, Color to, float seconds) {
    return Animate([=] { return target->OwnMaterial()->GetColor(property); },
                   [=](Color value) { target->OwnMaterial()->SetColor(property, value); }, to, seconds, *target);
}

}  // namespace Engine

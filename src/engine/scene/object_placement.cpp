// Object's transform, rectangle and layout pass.
#include "engine/scene/object.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

// A layout that resizes its own object dirties it again. One that never settles must not hang the frame.
constexpr int kMaxLayoutPasses = 4;

}  // namespace

// The stored offset counts from the anchor point, so the local position follows when the parent's
// rectangle changes.
Vec3 Object::LocalPosition() const { return place_.Offset + Vec3(AnchorPoint(), 0); }

void Object::SetLocalPosition(Vec3 position) {
    place_.Offset = position - Vec3(AnchorPoint(), 0);
    InvalidateMatrix();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Object::SetLocalRotation(Quat rotation) {
    // Normalized so that rounding errors do not build up over repeated turns. The angles are
    // derived anew here, while SetLocalAngles keeps the caller's own numbers.
    place_.Rotation = glm::normalize(rotation);
    place_.Angles = ToAngles(place_.Rotation);
    InvalidateMatrix();
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * place_.Rotation : place_.Rotation; }

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::SetLocalAngles(Vec3 degrees) {
    place_.Rotation = FromAngles(degrees);
    place_.Angles = degrees;
    InvalidateMatrix();
}

void Object::RotateAround(Vec3 world_point, Vec3 world_axis, float degrees) {
    // The axis must not be zero, since it cannot be normalized. A turn of 90 degrees about z
    // through the origin takes (2, 0, 0) to (0, 2, 0).
    const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(world_axis));
    SetPosition(world_point + turn * (Position() - world_point));
    SetRotation(turn * Rotation());
}

void Object::SetLocalScale(Vec3 scale) {
    place_.Scale = scale;
    InvalidateMatrix();
}

const Mat4& Object::WorldMatrix() const {
    // Computing this matrix brings those of all ancestors up to date, so a clean object never has
    // a dirty ancestor. InvalidateMatrix relies on that when it stops at a dirty object.
    if (std::exchange(matrix_dirty_, false)) {
        Mat4 local = glm::mat4_cast(place_.Rotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= place_.Scale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        world_matrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    }
    return world_matrix_;
}

// Undoes position, rotation and scale one level at a time, because a matrix with a zero scale has
// no inverse.
Vec3 Object::ToLocal(Vec3 world_point) const {
    const Vec3 in_parent = parent_ ? parent_->ToLocal(world_point) : world_point;
    Vec3 local = glm::inverse(place_.Rotation) * (in_parent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) local[axis] = place_.Scale[axis] == 0 ? 0 : local[axis] / place_.Scale[axis];
    return local;
}

// The descendants of a dirty object are dirty already.
void Object::InvalidateMatrix() {
    if (std::exchange(matrix_dirty_, true)) return;
    for (const auto& child : children_) child->InvalidateMatrix();
}

// In a parent of 200 by 100 with a centred pivot, anchors at (1, 1) give the point (100, 50). An
// offset of (-10, -10) then makes the local position (90, 40).
Vec2 Object::AnchorPoint() const {
    return parent_ ? parent_->LocalRect().At(place_.Anchors.At(place_.Pivot)) : Vec2(0);
}

Vec2 Object::AnchorSpan() const {
    const Vec2 span = place_.Anchors.Size();
    // Anchors from (0, 0) to (1, 0.5) in a parent of 200 by 100 span (200, 50), and a size delta
    // of (-20, 0) makes the size (180, 50). Without a span the parent's size is not asked for,
    // which saves the climb through the ancestors.
    return parent_ && span != Vec2(0) ? parent_->Size() * span : Vec2(0);
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a size of (100, 40) with the pivot at (0, 0.5) reaches from (0,
    // -20) to (100, 20).
    return {-place_.Pivot * size, (1.0f - place_.Pivot) * size};
}

void Object::SetAnchors(Rect anchors) {
    if (std::exchange(place_.Anchors, anchors) != anchors) OnResized();
}

void Object::SetPivot(Vec2 pivot) {
    if (std::exchange(place_.Pivot, pivot) != pivot) OnResized();
}

void Object::SetSizeDelta(Vec2 size_delta) {
    // Setting the same size again marks nothing, which lets a layout that repeats its result
    // settle in UpdateLayout.
    if (std::exchange(place_.SizeDelta, size_delta) != size_delta) OnResized();
}

void Object::SetAnchoredPosition(Vec2 position) {
    place_.Offset = Vec3(position, place_.Offset.z);
    InvalidateMatrix();
}

void Object::OnResized() {
    InvalidateMatrix();
    MarkLayoutDirty();
    for (const auto& child : children_) {
        // A child anchored to a point keeps its size and only moves, which the invalidated matrix
        // already covers.
        if (child->place_.Anchors.Size() != Vec2(0)) child->OnResized();
    }
}

void Object::MarkLayoutDirty() {
    // Ancestors are marked too, because UpdateLayout gets past an object only if it is dirty.
    for (Object* object = this; object; object = object->parent_) object->layout_dirty_ = true;
}

void Object::UpdateLayout() {
    auto for_each_layout = [this](void (LayoutStep::*step)()) {
        for (const auto& component : components_) {
            auto* layout = dynamic_cast<LayoutStep*>(component.get());
            if (layout && component->IsEnabled()) component->Guarded("layout", [&] { (layout->*step)(); });
        }
    };
    // The flag is cleared before the layouts run, so a change they make sets it again and brings
    // another pass. The count is tested first: after the last pass a flag that is still set stays
    // set, and the next call goes on from there.
    for (int pass = 0; pass < kMaxLayoutPasses && std::exchange(layout_dirty_, false); ++pass) {
        for_each_layout(&LayoutStep::BeforeChildren);
        for (const auto& child : children_) {
            if (child->active_) child->UpdateLayout();
        }
        for_each_layout(&LayoutStep::AfterChildren);
    }
}

}  // namespace Engine

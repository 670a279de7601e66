#pragma once

#include "engine/input/pointer.h"

namespace Engine {

// Moves its content within the content's parent by drag and wheel, with a glide and a spring at the ends. Its object
// needs something that takes the pointer and, usually, a Mask. Content smaller than the view rests by its pivot.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Ref<Object> Content;
    bool Horizontal = false;
    bool Vertical = true;
    Event<> OnScrolled;

    // From 0 (left, bottom) to 1 (right, top).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { velocity_ = Vec2(0); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Vec2 Offset() const { return Content->LocalPosition(); }
    // The offsets between which the content covers the view.
    Rect Limits() const;
    void MoveContent(Vec2 offset);

    bool dragging_ = false;
    Vec2 grip_{0};
    Vec2 last_offset_{0};
    Vec2 velocity_{0};

    ENGINE_MEMBERS(ScrollView, Component, Content, Horizontal, Vertical, OnScrolled)
};

}  // namespace Engine

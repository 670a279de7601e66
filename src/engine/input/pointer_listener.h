#pragma once

#include "engine/input/pointer.h"

namespace Engine {

// Offers an object's pointer events to code and to files. It leaves drags to an ancestor, such as a scroll view,
// unless something listens for them.
class PointerListener : public Component,
                        public PressHandler,
                        public ClickHandler,
                        public DragHandler,
                        public HoverHandler {
public:
    Event<const PointerEvent&> Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit;

    void OnPointerDown(const PointerEvent& event) override { Down(event); }
    void OnPointerUp(const PointerEvent& event) override { Up(event); }
    void OnPointerClick(const PointerEvent& event) override { Click(event); }
    bool WantsDrag() const override { return BeginDrag || Drag || EndDrag; }
    void OnBeginDrag(const PointerEvent& event) override { BeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { Drag(event); }
    void OnEndDrag(const PointerEvent& event) override { EndDrag(event); }
    void OnPointerEnter(const PointerEvent& event) override { Enter(event); }
    void OnPointerExit(const PointerEvent& event) override { Exit(event); }

    ENGINE_MEMBERS(PointerListener, Component, Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit)
};

}  // namespace Engine

/*
 * Keeps the pointer's state from frame to frame: Queue collects input, Dispatch replays it through
 * the private methods, and a press leaves its targets here for the drag and release that follow.
 */
#pragma once

#include <deque>

#include "engine/input/pointer.h"

namespace Engine {

// Turns queued input into pointer and key events, once a frame and before the updates.
class PointerSystem {
public:
    struct Queued {
        enum class Kind { Press, Move, Release, Scroll, Text, Composition, KeyPress };
        Kind What;
        Vec2 Position;
        float Notches = 0;
        std::string Text;
        Key Pressed = Key::Enter;
    };

    void Queue(Queued input);
    void Dispatch();

    Vec2 Position() const { return event_.Position; }
    // The last two hold for one frame, as Dispatch clears them when it starts.
    bool IsDown = false, WentDown = false, WentUp = false;
    Event<Gesture> OnGesture;
    std::optional<Rect> TextEntryArea;

private:
    void Handle(const Queued& input);
    RaycastHit MoveTo(Vec2 position);
    void Press(Vec2 position);
    void Drag(Vec2 position);
    void Release();
    void Hover(Ref<Object> hit);
    void Select(Ref<Object> object);
    void RaiseGesture(Gesture::Kind kind);

    std::deque<Queued> queue_;
    // Shared by the whole press, so a drag or release still carries where it began.
    PointerEvent event_;
    Ref<Object> pressed_, clicked_, dragged_, selected_;
    std::vector<Ref<Object>> hovered_;
    bool dragging_ = false;
};

}  // namespace Engine

#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"

namespace Engine {

struct RaycastHit {
    Ref<Object> Target;
    Vec3 WorldPoint;
    Ref<Camera> SeenBy;  // empty on a canvas with a depth of its own
    View Projection;
};

// Positions are screen points (see Screen).
struct PointerEvent {
    Vec2 Position;
    Vec2 PressPosition;
    Vec2 Delta;        // since the event before
    float Wheel = 0;   // notches, away from the user
    Ref<Object> Hit;   // what lies under the pointer now, which may be a descendant of the handler's object
    RaycastHit Press;  // what lay under it when it went down

    // Where the pointer is in the object's own plane, as seen by whatever showed the pressed object.
    Vec2 PointIn(const Object& object) const {
        return object.ToLocal(Press.Projection.ScreenToWorld(Position, object.Position().z));
    }
};

// A component takes part in pointer events by also deriving from some of these. An event goes to the nearest object,
// from the one hit upwards, that has an enabled handler of that kind, and there to every such handler.

// Up goes to the object that took the down, wherever the pointer is by then.
struct PressHandler {
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

// After up, when the pointer is still over the same object and no other object's drag has begun.
struct ClickHandler {
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

struct DragHandler {
    virtual bool WantsDrag() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

// Another object's drag ended over this one.
struct DropHandler {
    virtual void OnDrop(const PointerEvent&) = 0;
};

// Goes to every handler from the object hit upwards. Like a finger, the pointer hovers only while it is down.
struct HoverHandler {
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

struct WheelHandler {
    virtual void OnWheel(const PointerEvent&) = 0;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

// A press selects the nearest object with this handler and deselects the one before. The selected one gets the keys.
struct SelectHandler {
    virtual void OnSelect() {}
    virtual void OnUpdateSelected() {}  // every frame
    virtual void OnDeselect() {}
    virtual void OnTextInput(std::string_view) {}
    virtual void OnComposition(std::string_view) {}  // an input method's unfinished text
    virtual void OnKey(Key) {}
};

// The raw channel: no hit test, and the position counts from the top left of the screen.
struct Gesture {
    enum class Kind { Down, Drag, Up };
    Kind What;
    Vec2 Position;
};

// The one pointer: the mouse is the finger.
namespace Pointer {

Vec2 Position();
bool IsDown();
bool WentDown();  // in this frame
bool WentUp();
// Raised for each down and up, and for at most one drag a frame, never without motion.
Event<Gesture>& OnGesture();

// Everything under the screen point that takes the pointer, front first.
std::vector<RaycastHit> RaycastAll(Vec2 screen_point, LayerMask layers = {});

}  // namespace Pointer

// What the window or the driver feeds in. Events wait for the next frame, which takes one down or up at most.
namespace Input {

void Press(Vec2 screen_point);
void Move(Vec2 screen_point);
void Release(Vec2 screen_point);
void Scroll(Vec2 screen_point, float notches);
void Type(std::string text);
void Compose(std::string text);
void PressKey(Key key);
// Where on the screen text is being entered, if it is.
std::optional<Rect>& TextEntryArea();

}  // namespace Input
}  // namespace Engine

/*
 * Replays queued input once a frame as events on scene objects. Dispatch turns motion with the
 * pointer down into Drag, then passes each input it takes to Handle. Press picks the objects that
 * may later get the up, the click and the drag, and Drag and Release work with those picks.
 * Targets come from RaycastAll, Nearest climbs from the hit to an object with a handler, and Send
 * delivers. Apart from RaycastAll, the free functions at the end forward to the PointerSystem held
 * by Systems().
 */
#include "engine/input/pointer_system.h"

#include "engine/render/stage.h"
#include "engine/world_systems.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 16;  // screen pixels

using Kind = PointerSystem::Queued::Kind;

// The handler types are not components themselves, so the cast goes sideways through the
// component's full type. A drag handler that wants no drag counts as absent, which lets Nearest
// climb on to an ancestor.
template <class Handler>
Handler* AsHandler(Component& component) {
    Handler* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    if constexpr (std::is_same_v<Handler, DragHandler>) {
        if (handler && !handler->WantsDrag()) return nullptr;
    }
    return handler;
}

// Gives null when no object up to the root has such a handler; Send then does nothing.
template <class Handler>
Ref<Object> Nearest(Ref<Object> object) {
    auto handles = [](const auto& component) { return AsHandler<Handler>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->ComponentList(), handles)) object = object->Parent();
    return object;
}

// By index, and asking afresh each time: a handler may add components or unload its own scene.
template <class Handler, class... Parameters, class... Arguments>
void Send(Ref<Object> object, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    for (std::size_t i = 0; object && i < object->ComponentList().size(); ++i) {
        Component& component = *object->ComponentList()[i];
        if (Handler* handler = AsHandler<Handler>(component)) {
            component.Guarded("pointer event", [&] { (handler->*method)(arguments...); });
        }
    }
}

}  // namespace

void PointerSystem::Queue(Queued input) {
    // Only moves next to each other merge, so a move never crosses a press or release. No distance
    // is lost, since Delta is measured from the last position handled.
    if (input.What == Kind::Move && !queue_.empty() && queue_.back().What == Kind::Move) queue_.pop_back();
    queue_.push_back(std::move(input));
}

void PointerSystem::Dispatch() {
    WentDown = WentUp = false;
    bool moved = false;
    while (!queue_.empty() && !WentDown && !WentUp) {
        const Queued input = queue_.front();
        const bool drags =
            IsDown && (input.What == Kind::Move || input.What == Kind::Release) && input.Position != Position();
        // A second motion stays queued for the next frame. A release at a new place counts as
        // motion too: it drags there first and then releases. With a move to (20, 0) and a release
        // at (20, 0) waiting, both are handled in one frame, because the release adds no motion.
        if (drags && std::exchange(moved, true)) break;
        queue_.pop_front();
        if (drags) Drag(input.Position);
        Handle(input);
    }
    Send(selected_, &SelectHandler::OnUpdateSelected);
}

void PointerSystem::Handle(const Queued& input) {
    switch (input.What) {
        case Kind::Press:
            if (!IsDown) Press(input.Position);
            break;
        case Kind::Move:
            event_.Position = input.Position;
            break;
        case Kind::Release:
            if (IsDown) Release();
            break;
        case Kind::Scroll: {
            // A separate event, so scrolling during a press leaves the position and hit of that
            // press alone.
            PointerEvent wheel{.Position = input.Position, .Wheel = input.Notches};
            if (const auto hits = Pointer::RaycastAll(input.Position); !hits.empty()) wheel.Hit = hits.front().Target;
            Send(Nearest<WheelHandler>(wheel.Hit), &WheelHandler::OnWheel, wheel);
            break;
        }
        case Kind::Text:
            Send(selected_, &SelectHandler::OnTextInput, input.Text);
            break;
        case Kind::Composition:
            Send(selected_, &SelectHandler::OnComposition, input.Text);
            break;
        case Kind::KeyPress:
            Send(selected_, &SelectHandler::OnKey, input.Pressed);
            break;
    }
}

RaycastHit PointerSystem::MoveTo(Vec2 position) {
    event_.Delta = position - std::exchange(event_.Position, position);
    const auto hits = Pointer::RaycastAll(position);
    const RaycastHit hit = hits.empty() ? RaycastHit{} : hits.front();
    event_.Hit = hit.Target;
    return hit;
}

void PointerSystem::Press(Vec2 position) {
    IsDown = WentDown = true;
    dragging_ = false;
    // Position is set before MoveTo so that Delta comes out as zero, not as the jump from wherever
    // the pointer was last.
    event_.Position = event_.PressPosition = position;
    event_.Press = MoveTo(position);
    // All targets are picked before any handler runs, so what a handler changes in the scene
    // cannot alter the choice.
    pressed_ = Nearest<PressHandler>(event_.Hit);
    clicked_ = Nearest<ClickHandler>(event_.Hit);
    dragged_ = Nearest<DragHandler>(event_.Hit);

    Hover(event_.Hit);
    Select(Nearest<SelectHandler>(event_.Hit));
    Send(pressed_, &PressHandler::OnPointerDown, event_);
    RaiseGesture(Gesture::Kind::Down);
}

void PointerSystem::Drag(Vec2 position) {
    MoveTo(position);
    Hover(event_.Hit);
    // The distance is measured straight from the press point, not along the path. The event that
    // reaches 16 pixels sends both OnBeginDrag and OnDrag.
    if (!dragging_ && dragged_ && glm::distance(position, event_.PressPosition) >= kDragThreshold) {
        dragging_ = true;
        // Another object's drag cancels the click. An object that handles both keeps it, and is
        // still clicked if the release is over it.
        if (clicked_ != dragged_) clicked_ = nullptr;
        Send(dragged_, &DragHandler::OnBeginDrag, event_);
    }
    if (dragging_) Send(dragged_, &DragHandler::OnDrag, event_);
    RaiseGesture(Gesture::Kind::Drag);
}

void PointerSystem::Release() {
    IsDown = false;
    WentUp = true;
    // The position stays the same, so Delta is zero, but the hit test is repeated because the
    // scene may have changed since the last motion.
    MoveTo(Position());
    const bool is_click = clicked_ && clicked_ == Nearest<ClickHandler>(event_.Hit);

    Send(pressed_, &PressHandler::OnPointerUp, event_);
    if (is_click) {
        Send(clicked_, &ClickHandler::OnPointerClick, event_);
    } else if (dragging_) {
        Send(Nearest<DropHandler>(event_.Hit), &DropHandler::OnDrop, event_);
    }
    if (dragging_) Send(dragged_, &DragHandler::OnEndDrag, event_);
    Hover(nullptr);
    RaiseGesture(Gesture::Kind::Up);
}

// Compares the old and new chains from the hit object to its root. Going from one child to its
// sibling, the first gets an exit and the second an enter, while their shared parent gets neither.
// A null hit makes everything exit.
void PointerSystem::Hover(Ref<Object> hit) {
    std::vector<Ref<Object>> chain;
    for (; hit; hit = hit->Parent()) chain.push_back(hit);
    const auto before = std::exchange(hovered_, chain);
    for (const Ref<Object>& object : before) {
        if (std::ranges::count(chain, object) == 0) Send(object, &HoverHandler::OnPointerExit, event_);
    }
    for (const Ref<Object>& object : chain) {
        if (std::ranges::count(before, object) == 0) Send(object, &HoverHandler::OnPointerEnter, event_);
    }
}

void PointerSystem::Select(Ref<Object> object) {
    // Pressing the selected object again sends nothing, while a press that finds no SelectHandler
    // passes null and so deselects.
    if (selected_ == object) return;
    Send(std::exchange(selected_, object), &SelectHandler::OnDeselect);
    Send(selected_, &SelectHandler::OnSelect);
}

void PointerSystem::RaiseGesture(Gesture::Kind kind) {
    // Flips y, since screen points count up from the bottom and gestures down from the top.
    OnGesture({kind, {Position().x, Screen::kHeight - Position().y}});
}

namespace Pointer {

Vec2 Position() { return Systems().Pointer.Position(); }
bool IsDown() { return Systems().Pointer.IsDown; }
bool WentDown() { return Systems().Pointer.WentDown; }
bool WentUp() { return Systems().Pointer.WentUp; }
Event<Gesture>& OnGesture() { return Systems().Pointer.OnGesture; }

std::vector<RaycastHit> RaycastAll(Vec2 screen_point, LayerMask layers) {
    const Stage stage;
    std::vector<RaycastHit> hits;
    // One iterator runs through all the viewports, which works only while Items is grouped by
    // viewport in the same sequence as ViewportOrder.
    auto item = stage.Items().rbegin();
    for (auto index = stage.ViewportOrder().rbegin(); index != stage.ViewportOrder().rend(); ++index) {
        const Stage::Viewport& viewport = stage.ViewportAt(*index);
        const Ray ray = viewport.Projection.ScreenToRay(screen_point);
        std::vector<std::pair<std::pair<int, float>, RaycastHit>> found;
        for (; item != stage.Items().rend() && item->ViewportIndex == *index; ++item) {
            if (!item->Look.TakesPointer || !layers.Contains(item->Look.OnLayer)) continue;
            const auto point = item->What->HitBy(ray);
            if (!point || !stage.ClipOf(*item).Contains(screen_point)) continue;
            // Keys sort upwards, so the order is negated: 5 becomes -5 and comes before -2. Within
            // one order the smaller z or depth wins, and ties keep the reversed sequence of Items.
            found.push_back({{-item->Look.Order, item->What->IsSolid() ? point->z : item->Look.Depth},
                             {item->What->Owner(), *point, viewport.Source, viewport.Projection}});
        }
        std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
        for (const auto& entry : found) hits.push_back(entry.second);
    }
    return hits;
}

}  // namespace Pointer

namespace Input {

void Press(Vec2 screen_point) { Systems().Pointer.Queue({Kind::Press, screen_point}); }
void Move(Vec2 screen_point) { Systems().Pointer.Queue({Kind::Move, screen_point}); }
void Release(Vec2 screen_point) { Systems().Pointer.Queue({Kind::Release, screen_point}); }
void Scroll(Vec2 screen_point, float notches) { Systems().Pointer.Queue({Kind::Scroll, screen_point, notches}); }
void Type(std::string text) { Systems().Pointer.Queue({.What = Kind::Text, .Text = std::move(text)}); }
void Compose(std::string text) { Systems().Pointer.Queue({.What = Kind::Composition, .Text = std::move(text)}); }
void PressKey(Key key) { Systems().Pointer.Queue({.What = Kind::KeyPress, .Pressed = key}); }
std::optional<Rect>& TextEntryArea() { return Systems().Pointer.TextEntryArea; }

}  // namespace Input
}  // namespace Engine

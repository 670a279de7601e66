#pragma once

#include "engine/prelude.h"

// Turns an object's pointer events into clicks, double clicks, presses and long presses.
// Subscribe with `listener->onClick.Add(this, ...)`.
class TTEventListener : public Component,
                        public Engine::PressHandler,
                        public Engine::ClickHandler,
                        public Engine::DragHandler,
                        public Engine::HoverHandler,
                        public Engine::SelectHandler {
public:
    // The object's listener, added if it has none.
    static Ref<TTEventListener> Get(Ref<Object> object) { return object->GetOrAdd<TTEventListener>(); }

    // Not raised after a drag or a hold, if anything listens for one of those.
    Event<const PointerEvent&> onClick;
    Event<const PointerEvent&> onDown, onUp, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;
    Event<Ref<Object>> onDoubleClick, onSelect, onUpdateSelect;
    Event<Ref<Object>> onStartPress;  // once, early in a hold; only while something listens to onPress
    Event<Ref<Object>> onPress;       // once, when it is a hold
    Event<Ref<Object>> onLongPress;   // every frame of a hold

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
    void OnSelect() override { onSelect(Owner()); }
    void OnUpdateSelected() override { onUpdateSelect(Owner()); }

protected:
    void OnStart() override;
    void OnDisable() override { StopRoutines(); }  // the release will not reach it

private:
    Routine WatchLongPress();
    Routine WatchPress();
    void CountClick();

    int click_count_ = 0;
    double click_time_ = 0;
    bool is_drag_ = false;
};

// Forwards an object's pointer events as they are, each with the object.
class EventTriggerListener : public Component,
                             public Engine::PressHandler,
                             public Engine::ClickHandler,
                             public Engine::DragHandler,
                             public Engine::DropHandler,
                             public Engine::HoverHandler,
                             public Engine::SelectHandler {
public:
    static Ref<EventTriggerListener> Get(Ref<Object> object) { return object->GetOrAdd<EventTriggerListener>(); }

    Event<Ref<Object>, const PointerEvent&> onClick, onDown, onUp, onEnter, onExit;
    Event<Ref<Object>, const PointerEvent&> onBeginDrag, onDrag, onDrop, onEndDrag;
    Event<Ref<Object>> onSelect, onUpdateSelect;

    void OnPointerDown(const PointerEvent& event) override { onDown(Owner(), event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(Owner(), event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(Owner(), event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter(Owner(), event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(Owner(), event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(Owner(), event); }
    void OnDrag(const PointerEvent& event) override { onDrag(Owner(), event); }
    void OnDrop(const PointerEvent& event) override { onDrop(Owner(), event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(Owner(), event); }
    void OnSelect() override { onSelect(Owner()); }
    void OnUpdateSelected() override { onUpdateSelect(Owner()); }
};

// Shows a small effect at every touch of the screen, whatever scene is active.
class TouchEffectManager : public Component {
public:
    static TouchEffectManager& Instance();

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    bool is_touch_ = false;
};

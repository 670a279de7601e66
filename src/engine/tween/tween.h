#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace Engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

// Names a running tween; TweenOwner makes them. The setters chain, and do nothing once the tween has ended.
// A routine may co_await it: it goes on when the tween has completed or was killed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;  // OutQuad unless set
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;  // a yoyo's two legs count as two
    Tween SetId(std::string id) const;
    Tween SetId(Ref<Entity> id) const;
    // Runs from the value that was given to the present one instead, and shows the given value at once.
    Tween From() const;

    Tween OnStart(Action action) const;  // when the delay has passed
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    // Stops it where it is, without completing.
    void Kill() const;

    Wait operator co_await() const {
        return Wait([self = *this] { return !self.IsRunning(); });
    }

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state_;
};

// Kills every tween with that id, whoever started it.
void KillTweens(std::string_view id);
// Kills every tween that has the entity as its id or its target.
void KillTweens(Ref<Entity> id_or_target);

}  // namespace Engine

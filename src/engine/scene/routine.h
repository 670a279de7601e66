#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineState;

// The return type of a coroutine that waits across frames. Hand it to Component::StartRoutine, or co_await it from
// another routine. Parameters go by value, and a capturing lambda must never be a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept {
                const Frame caller = frame.promise().Caller;
                return caller ? std::coroutine_handle<>(caller) : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        RoutineState* State = nullptr;
        Frame Caller;
        std::exception_ptr Error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return !frame_; }
    Frame await_suspend(Frame caller) {
        frame_.promise().State = caller.promise().State;
        frame_.promise().Caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_ && frame_.promise().Error) std::rethrow_exception(frame_.promise().Error);
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

// Something for a routine to co_await: a condition that is tested once a frame.
class [[nodiscard]] Wait {
public:
    // Where in the frame the routine goes on.
    enum class Phase { AfterLoad, AfterUpdate, EndOfFrame };

    explicit Wait(std::function<bool()> is_over, Phase phase = Phase::AfterUpdate, bool may_skip = true)
        : is_over_(std::move(is_over)), phase_(phase), may_skip_(may_skip) {}

    bool await_ready() const { return may_skip_ && is_over_(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    std::function<bool()> is_over_;
    Phase phase_;
    bool may_skip_;
};

Wait NextFrame();
// Always goes on in a later frame, even after no time at all.
Wait Seconds(float seconds);
Wait EndOfFrame();
// Goes on at once when the condition already holds. Let the lambda capture by reference ([&] or [this]): the routine's
// locals outlive the wait, and GCC 12 destroys by-value captures twice inside a co_await expression.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

// Names a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop() const;
    Wait operator co_await() const {
        return Wait([self = *this] { return !self.IsRunning(); });
    }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace Engine

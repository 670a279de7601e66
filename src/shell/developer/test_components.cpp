/*
 * Moves mock pieces on presses, and logs from a thread that waits a second at a time until it is
 * told to stop.
 */
#include "shell/developer/test_components.h"

#include <condition_variable>

void TestGridBtnCtrl::OnPointerDown(const PointerEvent& event) {
    // The turn changes before the checks, so a press that hits no cell uses up a turn too.
    ActTA = !ActTA;
    if (!event.Hit) return;
    Log::Info(event.Hit->Name);
    if (event.Hit->Parent() != &Owner()) return;
    (ActTA ? CreatureTarget.front() : CreatureTarget.back())->PosTF->SetPosition(event.Hit->Position());
}

void TestTime::OnStart() {
    aTimer = std::jthread([](std::stop_token stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any alarm;
        // A timeout yields false and logs once more. A stop request ends the wait at once, so
        // OnDestroy, which joins the thread, need not sit out the second.
        while (!alarm.wait_for(lock, stop, std::chrono::seconds(1), [&] { return stop.stop_requested(); }))
            OnTimedEvent();
    });
}

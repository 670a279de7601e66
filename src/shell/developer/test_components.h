#pragma once

#include <thread>

#include "visual_effects/preview/piece_effects.h"

// On the parent of a grid of cells: presses move the first and the last mock piece to the cell, by turns.
class TestGridBtnCtrl : public Component, public Engine::PressHandler {
public:
    std::array<Ref<CreatureBeAttackEffect>, 4> CreatureTarget;
    bool ActTA = false;

    void OnPointerDown(const PointerEvent& event) override;

    ENGINE_MEMBERS(TestGridBtnCtrl, Component, CreatureTarget)
};

// Writes to the log once a second, from a thread of its own.
class TestTime : public Component {
public:
    static void OnTimedEvent() { Log::Error("aaaA;"); }

protected:
    void OnStart() override;
    void OnDestroy() override { aTimer = {}; }

private:
    std::jthread aTimer;
};

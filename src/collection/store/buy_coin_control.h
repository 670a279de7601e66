#pragma once

#include <array>

#include "shell/windows/window_manager.h"

struct AddGoldResponse;

// The window "BuyCoin", which sells gold in six packs. The client has no payment step.
class BuyCoinControl : public ClientCore::Dialog {
public:
    static constexpr std::array NTArrary{30, 60, 90, 150, 300, 900};
    static constexpr std::array CoinArrary{50, 110, 170, 300, 650, 2250};

    void OnBuyCoinPressed(int pack);
    void OnCloseButtonPressed();

protected:
    void OnWake() override { windowName = "BuyCoin"; }

private:
    // For a dialog's action, which may outlive this window.
    Action IfOpen(void (BuyCoinControl::*step)());
    void OnAcceptAction();
    void OnSuccess();
    void OnAnswer(const AddGoldResponse& response);
    void OnFail();

    int RememberBuyId = 0;

    ENGINE_MEMBERS(BuyCoinControl, Dialog, OnBuyCoinPressed, OnCloseButtonPressed)
};

// Shows the time until the free coins.
class FreeConinConutDown : public Component {
public:
    Ref<Text> CountDownText;

protected:
    void OnUpdate() override;

    ENGINE_MEMBERS(FreeConinConutDown, Component, CountDownText)
};

/*
 * Sells a gold pack through a chain of dialogs. A press stores the pack's index and asks for
 * confirmation, accepting opens a waiting dialog, and the action given to that dialog sends the
 * request whose answer credits the gold. RememberBuyId links these steps, so it has to keep its
 * value until the answer is handled. The countdown component is independent of them and rewrites
 * its text on each update.
 */
#include "collection/store/buy_coin_control.h"

#include "core/wrapping.h"
#include "online/net_api.h"
#include "shell/game.h"

namespace {

constexpr const char* kCallerId = "BuyCoinControl";
constexpr float kWaitSeconds = 5;

}  // namespace

// The Ref is taken now but tested when the action runs, so a dialog that outlives the window does
// nothing instead of calling into a destroyed object.
Action BuyCoinControl::IfOpen(void (BuyCoinControl::*step)()) {
    return [self = Ref<BuyCoinControl>(this), step] {
        if (self) std::invoke(step, *self);
    };
}

void BuyCoinControl::OnBuyCoinPressed(int pack) {
    // `pack` indexes both arrays: 2 offers 170 gold for 90. The at() calls below stop an index
    // outside 0 to 5 before the dialog opens, and the later steps rely on that when they use [].
    RememberBuyId = pack;
    WindowUtils::OpenConfirmationDialog(
        UiText("Store_Coin_Warning"),
        Kyth::Format(UiText("Store_Coin_Confirm"), NTArrary.at(pack), CoinArrary.at(pack)), UiText("Button_UI_02"),
        UiText("Button_UI_01"), IfOpen(&BuyCoinControl::OnAcceptAction));
}

void BuyCoinControl::OnAcceptAction() {
    // Should this window be gone by then, nothing else would release the dialog.
    const Action post = [self = Ref<BuyCoinControl>(this)] {
        self ? self->OnSuccess() : WindowUtils::CloseWaitingDialog(kCallerId);
    };
    WindowUtils::OpenWaitingDialog(kCallerId, UiText("Store_Coin_Buying"), true, kWaitSeconds, post, {},
                                   IfOpen(&BuyCoinControl::OnFail));
}

void BuyCoinControl::OnSuccess() {
    const auto on_error = [](const std::string&) {
        WindowUtils::CloseWaitingDialog(kCallerId);
        WindowUtils::OpenAlartDialog(UiText("Loading_UI_14"), UiText("Loading_UI_15"));
    };
    StartRoutine(
        NetAPI::Old_AddGold(CoinArrary[RememberBuyId], std::bind_front(&BuyCoinControl::OnAnswer, this), on_error));
}

void BuyCoinControl::OnAnswer(const AddGoldResponse& response) {
    // Closed before the result is examined, because a code other than 1, 0 or -1 opens no further
    // dialog.
    WindowUtils::CloseWaitingDialog(kCallerId);
    Log::Info("response.result: {}", response.result);
    if (response.result == 1) {
        MySingleton& user = MySingleton::Instance();
        // The local balance grows by the pack's amount; no new total is read from the response.
        user.Set_user_gold(Kyth::WrappingAdd(user.user_gold(), CoinArrary[RememberBuyId]));
        WindowUtils::OpenAlartDialog(UiText("Store_Coin_Bought"), "", false, IfOpen(&BuyCoinControl::Close));
    } else if (response.result == 0 || response.result == -1) {
        WindowUtils::OpenAlartDialog(UiText(response.result == 0 ? "Store_Coin_Refused" : "Loading_UI_14"),
                                     response.result_msg);
    }
}

void BuyCoinControl::OnFail() { WindowUtils::OpenAlartDialog(UiText("Store_Coin_Failed"), ""); }

void BuyCoinControl::OnCloseButtonPressed() {
    Invoke(OnAccept);
    Close();
}

void FreeConinConutDown::OnUpdate() {
    // A time that has run out is held at zero. 3725.9 is cut to 3725 and shown as 01:02:05.
    const int seconds = static_cast<int>(std::max(MySingleton::Instance().FreeCoinConutDown, 0.0));
    CountDownText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

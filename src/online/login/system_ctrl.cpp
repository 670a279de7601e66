/*
 * Pages through the notices held in AppConfig and ends in one of two actions. The enter button
 * turns the page and, after the last, runs the next action; on a notice with a non-zero
 * post_result it runs the restart instead. An empty list goes straight to the next action.
 */
#include "online/login/system_ctrl.h"

#include "online/common.h"
#include "shell/game.h"

namespace {

constexpr int kLockSeconds = 10;

const std::vector<JsonCollection::SystemData>& Notices() { return AppConfig().SystemPost.system_post.system_array; }

}  // namespace

void SystemCtrl::SystemStart(Action next, Action restart) {
    if (next) next_action_ = std::move(next);
    if (restart) restart_action_ = std::move(restart);
    system_order_ = 0;
    ResetSystem();
}

void SystemCtrl::onEnterButton() {
    if (post_result_ != 0) {
        Log::Info("重新載入資料");
        Invoke(restart_action_);
    } else if (system_order_ + 1 < Notices().size()) {
        ++system_order_;
        ResetSystem();
    } else {
        Log::Info("直接進入遊戲");
        Invoke(next_action_);
    }
}

void SystemCtrl::OnLinkButton() { Online::OpenLink(link_to_url_); }

void SystemCtrl::ResetSystem() {
    if (!Notices().empty()) return SetSystem(Notices().at(system_order_));
    Log::Info("沒有系統訊息,直接進入遊戲");
    Invoke(next_action_);
}

void SystemCtrl::SetSystem(const JsonCollection::SystemData& notice) {
    SystemTitle->SetText(notice.post_title);
    SystemMsg->SetText("\n" + notice.post_msg + "\n");
    link_to_url_ = notice.post_url;
    LinkButton->Owner().SetActive(!link_to_url_.empty());
    post_result_ = notice.post_result;

    // A countdown left from an earlier notice would go on writing to EnterText and unlock the
    // button.
    StopRoutines();
    EnterButton->Interactable = true;
    EnterText->SetText(UiText("Button_UI_01"));
    if (post_result_ != 0) noGoNext();
}

void SystemCtrl::noGoNext() {
    EnterButton->Interactable = false;
    StartRoutine(Timing());
}

Routine SystemCtrl::Timing() {
    // Counts from 9 down to 0 with a second for each, so the button unlocks after 10 seconds.
    for (int go_time = kLockSeconds - 1; go_time >= 0; --go_time) {
        EnterText->SetText(fmt::format("{}[{}]", UiText("Button_UI_04"), go_time));
        co_await Seconds(1);
    }
    EnterButton->Interactable = true;
}

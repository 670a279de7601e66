/*
 * Fills the rows of missions and achievements and sends their requests for rewards and deletion.
 * StartMission copies one entry into a row and puts the row into one of three states, which
 * MissionCtrl extends with a delete button. After a request, Refresh fetches the tab's list again
 * and then runs the reset action that the row was given. In offline mode the reward buttons show a
 * fixed bonus and send nothing.
 */
#include "story/missions/mission_rows.h"

#include <algorithm>

#include "online/websocket_bridge.h"
#include "shell/game.h"
#include "story/listed_picture.h"

namespace {

constexpr int kOfflineBonus = 1000;
constexpr float kFaintAlpha = 0.25f;
enum MissionState { kUnderWay = 0, kReady = 1, kCollected = 2 };

bool IsOffline() { return MySingleton::Instance().IsNetAPIOfflineMode; }

void ShowBonus(int sum) { WindowUtils::OpenBounsAlartDialog("", std::to_string(sum), ""); }

// The bonus dialog is opened before the action runs, so a refresh of the list follows it.
WebSocketBridge::RewardAction ShowBonusThen(Action action) {
    return [action](int sum) {
        ShowBonus(sum);
        Invoke(action);
    };
}

}  // namespace

// Any tab other than Missions asks for the achievements.
void AskForList(MissionTab tab, Action on_stored) {
    if (tab == MissionTab::Missions) return WebSocketBridge::GetMissionAsk(std::move(on_stored));
    WebSocketBridge::GetAchievementAsk(std::move(on_stored));
}

void NumberOfMissionCtrl::OnStart() { ReceiveAllButtonText->SetText(UiText("Mission_UI_06")); }

// Whichever of InitMission and InitArchieve ran last decides what the receive-all button collects
// and which action follows.
void NumberOfMissionCtrl::InitMission(Action reset, int count) {
    rememberResetAction = std::move(reset);
    receiveType = MissionTab::Missions;
    numberText->Owner().SetActive(true);
    numberText->SetText(
        Kyth::Format(UiText("Mission_UI_04"), fmt::format("<color=white><size=40>{}</size></color>", count)));
}

void NumberOfMissionCtrl::InitArchieve(Action reset) {
    rememberResetAction = std::move(reset);
    receiveType = MissionTab::Achievements;
    numberText->Owner().SetActive(false);
}

void NumberOfMissionCtrl::AllowReceiveAll(bool allowed) {
    ReceiveAllButton->Interactable = allowed;
    ReceiveAllButtonText->Tint.a = allowed ? 1 : kFaintAlpha;
}

void NumberOfMissionCtrl::OnReceiveAllButtonPressed() {
    Log::Info("Click OnReceiveAllButtonPressed");
    if (IsOffline()) return ShowBonus(kOfflineBonus);
    // The reset action is passed twice, once wrapped to follow the bonus and once bare.
    WebSocketBridge::MissionGetRewardAllAsk({.receive_type = static_cast<int>(receiveType)},
                                            ShowBonusThen(rememberResetAction), rememberResetAction);
}

void AchieveCtrl::StartMission(const JsonCollection::MissionClass* mission, Action reset_mission,
                               Action reset_achieve) {
    // Null stands for an empty row: it hides its content, turns faint and keeps none of the
    // arguments.
    if (!mission) {
        inData->SetActive(false);
        BGColor->Tint.a = kFaintAlpha;
        return;
    }
    // A copy, so the row does not depend on the list's entry after this call.
    MissionData = *mission;
    RememberResetMissionFunction = std::move(reset_mission);
    RememberResetAchieveFunction = std::move(reset_achieve);
    SetCoinIcon(MissionData);
    MissionText->SetText(MissionData.data);
    ShowProgress();
    RewardAmount->SetText(fmt::format("x {}", MissionData.reward_amount));
    // This text is optional, unlike RewardAmount.
    if (DelRewardAmount) DelRewardAmount->SetText(RewardAmount->GetText());
    // Any other value of is_ok leaves the buttons as they were.
    if (MissionData.is_ok == kUnderWay) Reward();
    if (MissionData.is_ok == kReady) Receive();
    if (MissionData.is_ok == kCollected) Complete();
}

// Progress is capped at the goal: 7 of 5 shows "5 / 5" and a full bar, 3 of 5 a bar of 0.6. The
// cast avoids integer division, which would give 0 there, and a goal of 0 gives an empty bar
// instead of dividing by zero.
void AchieveCtrl::ShowProgress() {
    const int goal = MissionData.rate_max;
    const int shown = std::min(MissionData.rate_now, goal);
    barText->SetText(fmt::format("{} / {}", shown, goal));
    const float share = goal == 0 ? 0 : static_cast<float>(shown) / goal;
    Bar->SetLocalScale({std::clamp(share, 0.0f, 1.0f), 1, 1});
}

void AchieveCtrl::SetCoinIcon(const JsonCollection::MissionClass& mission) {
    ShowListedPicture(*CoinIcon, IconSprite, mission.reward_type);
}

void AchieveCtrl::ShowCollected(bool collected) {
    CompleteText->Owner().SetActive(collected);
    UpColor->Owner().SetActive(collected);
}

// Each of the three states sets the shared parts both on and off, so a row can enter it from any
// other state when it is refilled.
void AchieveCtrl::Reward() {
    IsReceive = false;
    SetLabel(ButtonText, "Mission_UI_08");
    ReceiveButton->Owner().SetActive(false);
    RewardShow->SetActive(true);
    ShowCollected(false);
}

void AchieveCtrl::Receive() {
    IsReceive = true;
    SetLabel(ButtonText, "Mission_UI_05");
    ReceiveButton->Owner().SetActive(true);
    RewardShow->SetActive(false);
    ShowCollected(false);
}

void AchieveCtrl::Complete() {
    IsReceive = false;
    ReceiveButton->Owner().SetActive(false);
    RewardShow->SetActive(false);
    ShowCollected(true);
}

// The answer comes later, when the row may be gone, so the row is tested before it is used. The
// tab is captured by value, so the request itself does not need the row.
Action AchieveCtrl::Refresh() {
    return [row = Ref<AchieveCtrl>(this), tab = Tab()] {
        AskForList(tab, [row, tab] {
            if (row) tab == MissionTab::Missions ? row->OnResetMission() : row->OnResetAchieve();
        });
    };
}

void AchieveCtrl::OnRewardButtonPressed() {
    Log::Info("Click OnRewardButtonPressed");
    if (IsOffline()) return ShowBonus(kOfflineBonus);
    WebSocketBridge::MissionGetRewardAsk({static_cast<int>(Tab()), MissionData.id}, ShowBonusThen(Refresh()),
                                         Refresh());
}

void MissionCtrl::SetCoinIcon(const JsonCollection::MissionClass& mission) {
    AchieveCtrl::SetCoinIcon(mission);
    ShowListedPicture(*CoinIcon2, IconSprite, mission.reward_type);
}

void MissionCtrl::Reward() {
    AchieveCtrl::Reward();
    // Only a mission still under way can be deleted; Receive and Complete hide this button.
    DelButton->Owner().SetActive(true);
    SetLabel(DelButtonText, "Mission_UI_07");
    ButtonOutLine->Owner().SetActive(false);
}

void MissionCtrl::Receive() {
    AchieveCtrl::Receive();
    DelButton->Owner().SetActive(false);
    ReceiveButton->Interactable = true;
    ButtonOutLine->Owner().SetActive(true);
}

void MissionCtrl::Complete() {
    AchieveCtrl::Complete();
    DelButton->Owner().SetActive(false);
}

void MissionCtrl::OnDeleteMissionButtonPressed() {
    Log::Info("Click OnDeleteMissionButtonPressed");
    if (IsOffline()) return;
    // The id is captured when the button is pressed, so confirming deletes that mission even if
    // the row has been refilled meanwhile.
    WindowUtils::Confirm(UiText("Warring_Message_14"), [id = MissionData.id, refresh = Refresh()] {
        WebSocketBridge::DeleteMissionAsk({id}, refresh, refresh);
    });
}

/*
 * Drives the mission screen: a pressed tab restyles both tabs, then the rows are thrown away and
 * built anew from the list stored in AppConfig. Online, AskForList stores a fresh list first and
 * then runs the rebuild; offline, the stored list is used at once. The header and rows receive
 * actions that lead back to the same rebuild.
 */
#include "story/missions/mission_scene.h"

#include <algorithm>

#include "shell/game.h"

namespace {

constexpr float kCoverSeconds = 0.25f;
constexpr int kMostSlots = 100;  // the count comes from the server

}  // namespace

void MissionControl::OnStart() {
    Scenes::SetActive("Mission");
    WindowUtils::OpenMainMenu();
    WindowUtils::OpenTestInfo();
}

void MissionControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("Index"); }

void MissionUI::OnWake() { FillLabels(*this); }

void MissionListCtrl::OnStart() {
    onMissionBtn();
    GetHit->Owner().SetActive(false);
}

void MissionListCtrl::Select(MissionTab tab) {
    const auto show = [this](bool selected, Button& button, Image& ground, Text& caption, Image& outline) {
        // The selected tab's button is switched off, so pressing it again cannot send a second
        // request.
        button.Interactable = !selected;
        ground.Tint = BtnBGColor[selected ? 1 : 0];
        caption.Tint = BtnBGColor[selected ? 0 : 1];
        outline.Owner().SetActive(!selected);
    };
    show(tab == MissionTab::Missions, *MissionBtn, *MissionBG, *MissionText, *MissionOutLine);
    show(tab == MissionTab::Achievements, *AchieveBtn, *AchieveBG, *AchieveText, *AchieveOutLine);
    if (MySingleton::Instance().IsNetAPIOfflineMode) return Rebuild(tab);
    AskForList(tab, Rebuilder(tab));
}

Action MissionListCtrl::Rebuilder(MissionTab tab) {
    // The answer can come after the screen is gone, so the action keeps a Ref and tests it before
    // use.
    return [list = Ref<MissionListCtrl>(this), tab] {
        if (list) list->Rebuild(tab);
    };
}

void MissionListCtrl::FadeCover() {
    GetHit->Owner().SetActive(true);
    GetHit->Tint = Engine::kBlack;
    TintTo(GetHit, Engine::kClear, kCoverSeconds).SetEase(Ease::InQuad).OnComplete([this] {
        GetHit->Owner().SetActive(false);
    });
}

void MissionListCtrl::Rebuild(MissionTab tab) {
    FadeCover();
    const bool missions = tab == MissionTab::Missions;
    const JsonCollection::ServerMissionListClass& data =
        (missions ? AppConfig().ServerMissionListArray : AppConfig().ServerAchievementListArray).data;
    InMission->DestroyChildren();

    const auto header = Object::Copy(NumberOfMission, InMission)->Get<NumberOfMissionCtrl>();
    const Action reset = [tab, rebuild = Rebuilder(tab)] { AskForList(tab, rebuild); };
    missions ? header->InitMission(reset, data.mission_receive_count_now) : header->InitArchieve(reset);

    bool any_ready = false;
    for (const JsonCollection::MissionClass& record : data.list) {
        const auto row = Object::Copy(missions ? Mission : Achieve, InMission)->Get<AchieveCtrl>();
        row->StartMission(&record, Rebuilder(MissionTab::Missions), Rebuilder(MissionTab::Achievements));
        any_ready |= row->IsReceive;
    }
    // The header is copied before the rows, yet its button depends on them, so this waits until
    // the loop has started every row.
    header->AllowReceiveAll(any_ready);

    // With 3 records and room for 5, slots 3 and 4 become empty rows; a list that already fills
    // its room adds none.
    const int slots = missions ? std::min(data.mission_field_count_max, kMostSlots) : 0;
    for (int slot = std::ssize(data.list); slot < slots; ++slot) {
        Object::Copy(Mission, InMission)->Get<AchieveCtrl>()->StartMission(nullptr, {}, {});
    }
}

#pragma once

#include <array>

#include "story/missions/mission_rows.h"

// The scene "Mission".
class MissionControl : public Component {
public:
    void OnBackButtonPressed();

protected:
    void OnStart() override;

    ENGINE_MEMBERS(MissionControl, Component, OnBackButtonPressed)
};

// The captions of the two tabs.
class MissionUI : public Component {
public:
    Ref<Text> Mission_UI_02, Mission_UI_03;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(MissionUI, Component, Mission_UI_02, Mission_UI_03)
};

// The two tabs, missions and achievements. Every change asks for the list again and rebuilds all rows.
class MissionListCtrl : public Component {
public:
    Ref<Object> InMission;
    Ref<Object> NumberOfMission, Mission, Achieve;  // templates
    Ref<Button> MissionBtn, AchieveBtn;
    Ref<Image> MissionBG, AchieveBG, MissionOutLine, AchieveOutLine;
    Ref<Text> MissionText, AchieveText;
    std::array<Color, 2> BtnBGColor;  // the ground of an idle tab and of the selected one; captions take the other
    Ref<Image> GetHit;                // covers the list while it changes

    void onMissionBtn() { Select(MissionTab::Missions); }
    void onAchieveBtn() { Select(MissionTab::Achievements); }
    // From the stored list, without asking.
    void reMissionListStart() { Rebuild(MissionTab::Missions); }
    void reAchieveListStart() { Rebuild(MissionTab::Achievements); }

protected:
    void OnStart() override;

private:
    void Select(MissionTab tab);
    void Rebuild(MissionTab tab);
    // An action that rebuilds the tab if the screen is still there.
    Action Rebuilder(MissionTab tab);
    void FadeCover();

    ENGINE_MEMBERS(MissionListCtrl, Component, InMission, NumberOfMission, Mission, Achieve, MissionBtn, AchieveBtn,
                   MissionBG, AchieveBG, MissionOutLine, AchieveOutLine, MissionText, AchieveText, BtnBGColor, GetHit,
                   onMissionBtn, onAchieveBtn)
};

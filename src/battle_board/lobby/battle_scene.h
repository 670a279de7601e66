#pragma once

#include <vector>

#include "data/client/server_answers.h"
#include "story/league/battle_star_ctrl.h"

// Sets the arena match up and changes to the deck choice, or straight to the battle when the arena stage has none.
// The home screen's arena button and the lobby's battle button both lead here.
void EnterArena();

// The scene "BattleScene": the arena lobby with the player's league standing, a battle button, the league rewards and
// the way home. No screen leads to it; it opens by name.
class BattleSceneControl : public Component {
public:
    void OnBattleButtonPressed() { EnterArena(); }
    void OnBattleRewardButtonPressed();
    void OnBackButtonPressed();

protected:
    void OnStart() override;

    ENGINE_MEMBERS(BattleSceneControl, Component, OnBattleButtonPressed, OnBattleRewardButtonPressed,
                   OnBackButtonPressed)
};

// The player's standing in its league: badge, league, rank, the season's end, wins and losses, and stars.
class BattleSceneCtrl : public Component {
public:
    Ref<::BattleStarCtrl> BattleStarCtrl;
    JsonCollection::BattleMydata battleMydata;
    Ref<Image> KythBadgeImg;
    std::vector<Ref<Graphic>> Graphics;  // tinted with the league's colour
    std::vector<Color> LevelColor;       // by league level
    Ref<Text> LevelText, BadgeText, DayText, WinText;

    void initial();

protected:
    void OnStart() override;

private:
    Color ColorOfLevel(int level) const;

    ENGINE_MEMBERS(BattleSceneCtrl, Component, BattleStarCtrl, KythBadgeImg, Graphics, LevelColor, LevelText, BadgeText,
                   DayText, WinText)
};

// The battle button's caption.
class BattleSceneUI : public Component {
public:
    Ref<Text> Arena_UI_05;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(BattleSceneUI, Component, Arena_UI_05)
};

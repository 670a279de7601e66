#pragma once

#include <string>
#include <vector>

#include "data/client/server_answers.h"
#include "story/league/battle_star_ctrl.h"

// The scene "BattleRewardScene", which only shows the stored reward table.
class BattleRewardSceneControl : public Component {
public:
    void OnBackButtonPressed();

protected:
    void OnStart() override;

    ENGINE_MEMBERS(BattleRewardSceneControl, Component, OnBackButtonPressed)
};

// That scene's heading.
class BattleRewardSceneUI : public Component {
public:
    Ref<Text> Arena_UI_09;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(BattleRewardSceneUI, Component, Arena_UI_09)
};

// The arrows to the neighbouring leagues.
class NextAllianceButtonCtrl : public Component {
public:
    struct Arrow {
        bool Shown = false;
        Action OnPress;
        std::string Label;
    };

    Ref<Object> PrevBattleBtn, NextBattleBtn;
    Ref<Text> PrevText, NextText;

    void SetNextBtn(Arrow previous, Arrow next);
    void onPrevBattleBtn() { Invoke(prevAction); }
    void onNextBattleBtn() { Invoke(nextAction); }

private:
    Action prevAction, nextAction;

    ENGINE_MEMBERS(NextAllianceButtonCtrl, Component, PrevBattleBtn, NextBattleBtn, PrevText, NextText, onPrevBattleBtn,
                   onNextBattleBtn)
};

// One rank of a league, with its stars and its reward.
class AllianceRankCtrl : public Component {
public:
    std::vector<Ref<Graphic>> AllGraphic;  // dimmed while the rank has no star
    Ref<Text> RankText, CoinText, GetBrnText, GetOverText;
    Ref<::BattleStarCtrl> BattleStarCtrl;
    Ref<Image> Icon;
    std::vector<TexturePtr> CoinSprite;  // by coin type
    Color AllianceRankColor;
    Ref<Object> GetBrn;  // the claim button; there is no request for it to send
    Ref<Object> RankReward, GetOver, Reward;

    void initial(const JsonCollection::BattleRewardRank& rank);

    ENGINE_MEMBERS(AllianceRankCtrl, Component, AllGraphic, RankText, CoinText, GetBrnText, GetOverText, BattleStarCtrl,
                   Icon, CoinSprite, AllianceRankColor, GetBrn, RankReward, GetOver, Reward)
};

// The page of one league: its badge, the cards given at the season's end, and its ranks.
class AllianceRewardCtrl : public Component {
public:
    Ref<Image> KythBadgeImg;
    Ref<Text> badge_Text, Day;
    Ref<Object> RewardCards, RankBattleStar;
    Ref<Object> RewardCard, AllianceRank, NextAllianceButton;  // templates
    std::vector<Color> LevelColor;                             // by league level

    void initial(const JsonCollection::Alliance& league);
    void SetNextBtn(NextAllianceButtonCtrl::Arrow previous, NextAllianceButtonCtrl::Arrow next) {
        nextAllianceButtonCtrl->SetNextBtn(std::move(previous), std::move(next));
    }

private:
    Ref<NextAllianceButtonCtrl> nextAllianceButtonCtrl;

    ENGINE_MEMBERS(AllianceRewardCtrl, Component, KythBadgeImg, badge_Text, Day, RewardCards, RankBattleStar,
                   RewardCard, AllianceRank, NextAllianceButton, LevelColor)
};

// Pages through the leagues.
class BattleRewardCtrl : public Component {
public:
    Ref<::AllianceRewardCtrl> AllianceRewardCtrl;
    Ref<Object> AllianceRewardTransform;
    int nowAlliance = 0;

    void changeAlliance();

protected:
    void OnStart() override;

private:
    bool HasLeague(int index) const { return index >= 0 && index < std::ssize(battleReward.alliance); }
    NextAllianceButtonCtrl::Arrow ArrowBy(int step);
    void TurnPage(int step);

    JsonCollection::BattleReward battleReward;

    ENGINE_MEMBERS(BattleRewardCtrl, Component, AllianceRewardCtrl, AllianceRewardTransform)
};

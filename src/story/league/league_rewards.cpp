/*
 * Shows the leagues' rewards one page at a time from a copy of the configured table. A page change
 * clears the cards and ranks, copies them anew from templates, and then wires the arrows. That
 * order is fixed, because the arrows are themselves copied under the rank list and replaced with
 * it. A press on an arrow comes back to the controller, which slides the page out, refills it and
 * slides it in.
 */
#include "story/league/league_rewards.h"

#include <algorithm>

#include "collection/detail/reward_card.h"
#include "shell/game.h"
#include "story/listed_picture.h"

namespace {

constexpr std::size_t kRewardCards = 4;
constexpr float kSlideDistance = 500;
constexpr float kSlideSeconds = 0.2f;
enum RewardState { kNotEarned = 0, kClaimable = 1, kClaimed = 2 };

}  // namespace

void BattleRewardSceneControl::OnStart() {
    Scenes::SetActive("BattleRewardScene");
    WindowUtils::OpenMainMenu();
    WindowUtils::OpenTestInfo();
}

void BattleRewardSceneControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("BattleScene"); }

void BattleRewardSceneUI::OnWake() { FillLabels(*this); }

void NextAllianceButtonCtrl::SetNextBtn(Arrow previous, Arrow next) {
    prevAction = std::move(previous.OnPress);
    nextAction = std::move(next.OnPress);
    PrevBattleBtn->SetActive(previous.Shown);
    NextBattleBtn->SetActive(next.Shown);
    PrevText->SetText(std::move(previous.Label));
    NextText->SetText(std::move(next.Label));
}

void AllianceRankCtrl::initial(const JsonCollection::BattleRewardRank& rank) {
    SetLabel(GetBrnText, "Arena_UI_08");
    SetLabel(GetOverText, "Arena_UI_10");
    RankText->SetText(fmt::format("阶级{}", rank.rank_number));
    RankText->Tint = AllianceRankColor;
    BattleStarCtrl->Initial(rank.rank_star, AllianceRankColor);
    ShowListedPicture(*Icon, CoinSprite, rank.coin_type);
    CoinText->SetText(fmt::format("x{}", rank.coin_number));
    if (rank.rank_star <= 0) {
        for (const Ref<Graphic>& graphic : AllGraphic) graphic->Tint.a = 0.5f;
    }
    // Of these three, state 0 shows only `RankReward`, 1 adds `GetBrn`, 2 shows only `GetOver`,
    // and an unknown value shows them all.
    GetBrn->SetActive(rank.coin_get != kNotEarned && rank.coin_get != kClaimed);
    GetOver->SetActive(rank.coin_get != kNotEarned && rank.coin_get != kClaimable);
    RankReward->SetActive(rank.coin_get != kClaimed);
    Reward->SetActive(true);
}

void AllianceRewardCtrl::initial(const JsonCollection::Alliance& league) {
    Log::Info(league.alliance_icon);
    if (const TexturePtr badge = Assets::Badge.Find(league.alliance_icon)) KythBadgeImg->Picture = badge;
    badge_Text->SetText(league.alliance_name + " " + UiText("Arena_UI_11"));
    // A level outside the list takes the nearest colour: with five colours, level 7 gets entry 4.
    badge_Text->Tint = LevelColor.at(std::clamp<int>(league.alliance_level, 0, std::ssize(LevelColor) - 1));
    Day->SetText(Kyth::Format(UiText("Arena_UI_02"), league.settlement_date));

    RewardCards->DestroyChildren();
    std::vector<JsonCollection::SettlementReward> cards = league.settlement_reward;
    // The page has four card places: a shorter list is filled up with default entries, and a
    // longer one is cut.
    cards.resize(kRewardCards);
    for (const auto& card : cards) Object::Copy(RewardCard, RewardCards)->Get<::RewardCard>()->initial(card.card_id);

    RankBattleStar->DestroyChildren();
    for (const auto& rank : league.rank) {
        Object::Copy(AllianceRank, RankBattleStar)->Get<AllianceRankCtrl>()->initial(rank);
    }
    nextAllianceButtonCtrl = Object::Copy(NextAllianceButton, RankBattleStar)->Get<NextAllianceButtonCtrl>();
}

void BattleRewardCtrl::OnStart() {
    battleReward = AppConfig().BattleReward.data;
    // An empty table hides the page and stops here, since the clamping and `at` need at least one
    // league.
    if (battleReward.alliance.empty()) return AllianceRewardTransform->SetActive(false);
    nowAlliance = std::clamp<int>(battleReward.start_alliance, 0, std::ssize(battleReward.alliance) - 1);
    changeAlliance();
}

void BattleRewardCtrl::changeAlliance() {
    AllianceRewardCtrl->initial(battleReward.alliance.at(nowAlliance));
    AllianceRewardCtrl->SetNextBtn(ArrowBy(-1), ArrowBy(1));
}

NextAllianceButtonCtrl::Arrow BattleRewardCtrl::ArrowBy(int step) {
    if (!HasLeague(nowAlliance + step)) return {};
    return {true, [this, step] { TurnPage(step); }, battleReward.alliance[nowAlliance + step].alliance_name};
}

void BattleRewardCtrl::TurnPage(int step) {
    // Checked again because the old arrows stay in place during the slide: a second quick press on
    // the last step must not carry the index past the table.
    if (!HasLeague(nowAlliance + step)) return;
    nowAlliance += step;
    const Vec3 entry(kSlideDistance * step, 0, 0);
    // For a step of 1 the page leaves to x = -500, is refilled out there, jumps to 500 and glides
    // back to 0; a step of -1 mirrors this.
    MoveLocalTo(AllianceRewardTransform, -entry, kSlideSeconds).SetEase(Ease::InQuad).OnComplete([this, entry] {
        changeAlliance();
        AllianceRewardTransform->SetLocalPosition(entry);
        MoveLocalTo(AllianceRewardTransform, Vec3(0), kSlideSeconds);
    });
}

/*
 * Registers the local player with the server, keeps life and mana in step with the display, and
 * turns the player's choices into messages. Each operation first checks that it is the player's
 * turn, then changes the local state and the lights, and sends its message after that. A turn ends
 * through StopTurn, whether asked for by the player or by the arena timer, and EndTurn decides a
 * frame later whether it may really end. IsActivePlayer is the shared gate: once it is false,
 * plays and further requests to end the turn are dropped.
 */
#include "battle_client/player.h"

#include "battle_board/cards/card_main_data.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/hud/hero_skill_control.h"
#include "battle_board/pieces/creature_card.h"
#include "battle_client/custom_client_manager.h"
#include "battle_client/game_event.h"
#include "battle_client/game_start.h"
#include "battle_client/local_single_connect_singleton.h"
#include "shell/game.h"

namespace ClientCore {
namespace {

using namespace MessageProtocol;

constexpr int kTurnSeconds = 60;

void Send(const ServerMessage& operation) { CustomClientManager::Instance->SendToServer(operation); }

}  // namespace

void Player::OnWake() {
    playerTaskQuest = Owner().Add<TaskQuestClass>();
    hud_ = GameUIManager::Instance;
    hud_->SetCountDownText(Side::Bottom, 1);

    const Ref<Object> panels = Scenes::Find("All_UI/HeroInfo_Canvas/HeroInfo_Canvas_Pos");
    PlayerHeroSkillScipt = panels->Find("Bottom/HeroSkillControl")->Get<HeroSkillControl>();
    PlayerHeroSkillScipt->ownerPlayer = this;
    OppomentHeroSkillScipt = panels->Find("Top/HeroSkillControl")->Get<HeroSkillControl>();

    const Ref<Object> hands = Scenes::Find("Canvas_AllObject/Canvas_AllObject_Pos/Card/Card_Canvas");
    top_hand_ = hands->Find("TopHand");
    bottom_hand_ = hands->Find("BottomHand");
}

void Player::OnStart() {
    MySingleton& user = MySingleton::Instance();
    const std::string& player_name = KythServer::KythGameManager::GameManager::Instance().PlayerName;
    // Without a player name the name of the scene object is sent.
    OnRegisterPlayerInfo registration{.Name = player_name.empty() ? Owner().Name : player_name,
                                      .IsBattleAI = user.GameMode == GameMode::JourneyMode,
                                      .IsHuman = true,
                                      .FullStageID = user.FullChapterID(),
                                      .SelectDeckID = user.UserSelectDeck,
                                      .tokenID = user.user_token_id};
    if (user.GameMode == GameMode::Arena) registration.roomID = "";
    CustomClientManager::Instance->AddLocalPlayer(this);
    Send(registration);
    // Refused, it has no seat and the match never starts. In the arena the link is closed instead.
    if (user.GameMode == GameMode::JourneyMode && !LocalSingleConnectSingleton::Instance().IsRegistered()) {
        GameUIControl->OnRegistrationRefused();
    }
}

void Player::SetLife(int life) { hud_->SetLife(Side::Bottom, life_ = life); }
void Player::SetLifeMax(int life) { hud_->SetLifeMax(Side::Bottom, life_max_ = life); }
void Player::SetManaMax(int mana) { hud_->SetManaMax(Side::Bottom, mana_max_ = mana); }

// The new value has to be stored before the lights are refreshed, because they compare each card's
// cost with mana_.
void Player::SetMana(int mana) {
    hud_->SetMana(Side::Bottom, mana_ = mana);
    HighlightPlayableCardsFromHandAndHeroSkill();
}

void Player::OnReDrawFeedBack(int status) {
    hud_->ReDrawLoadingShow();
    hud_->ReDrawButtonHide();
    Send(OnCheckStartGameDrawCardInfo{status});
}

// The mana is taken here at once; the server's answer then sets the true value.
void Player::PlayCard(Ref<CardMainData> card, int setX, int setY, int mapIndex) {
    // A refused play returns before anything changes, so the card stays in the hand and no message
    // goes out. A cost equal to the mana left is accepted.
    if (!IsActivePlayer || mana_ < card->TheCard.Cost) return;
    SetMana(mana_ - card->TheCard.Cost);
    card->Vanish();
    // A card still shown from an earlier play is removed here; otherwise AddCardToBoard does that
    // when a piece arrives.
    if (currentCard) currentCard->Owner().Destroy();
    currentCard = card;
    // Comes before ShowChoices, so that the card just played is no longer lit or counted among the
    // playable ones.
    RemoveCardFromHand(card);
    ShowChoices();
    Send(OnPlayCardInfo{card->NetID, setX, setY, mapIndex});
}

void Player::PlayHeroEffect(int skillCost, const std::string& skillId, int setX, int setY, int mapIndex) {
    Log::Info("玩家執行技能效果");
    if (!IsActivePlayer || mana_ < skillCost) return;
    SetMana(mana_ - skillCost);
    ShowChoices();
    Send(OnPlayHeroEffectInfo{skillId, setX, setY, mapIndex});
}

void Player::StopTurn() {
    CountDownStop();
    StartRoutine(EndTurn());
}

Routine Player::EndTurn() {
    co_await NextFrame();
    if (!IsActivePlayer) co_return;  // the button and the timer may both have asked
    IsOperating = false;
    if (MustStillPlay()) co_return WindowUtils::OpenAlartDialog(UiText("Box_UI_01"), UiText("Warring_Message_05"));

    // Set before the send, so that a second EndTurn already under way stops at its check and no
    // further card or skill is accepted.
    IsActivePlayer = false;
    OnStopTurnInfo stances;
    for (const Ref<CreatureCard>& piece : BoardCards) {
        // BoardCards keeps dead pieces too, and those are left out. The two lists run in parallel:
        // entry i of CreatureStatus belongs to entry i of CreatureId.
        if (!piece->IsAlive) continue;
        stances.CreatureId.push_back(piece->NetId);
        stances.CreatureStatus.push_back(piece->Status());
    }
    // Before the send: in the story the turn's end is played back inside it, and the lights are frozen from then on.
    HideChoices();
    // HighlightPlayableCardsFromHandFix reads this flag, so a later SetMana puts the card glows
    // out instead of lighting them.
    IsCanHighLightStatus = false;
    Send(stances);
    GameEvent::StopTurnEventStart();
}

// The limits include their own turn: with NeedCard 2, an affordable card holds up the end of turns
// 1 and 2, but not of turn 3. With nothing affordable the turn may end at any time.
bool Player::MustStillPlay() const {
    return (GetHighlightPlayableCardsFromHandCount() > 0 && NeedCard >= TurnNum) ||
           (GetHighlightPlayableFromHeroSkillCount() > 0 && NeedSpSkill >= TurnNum);
}

void Player::CountDownStart() {
    // Stopping first ends a timer that is still running and sets the count back to 0, so two
    // timers never count the same turn. Outside the arena this reset is all that happens.
    CountDownStop();
    if (MySingleton::Instance().GameMode == GameMode::Arena) turn_timer_ = StartRoutine(RunTurnTimer());
}

// Counted from its start, so that late frames do not add up.
Routine Player::RunTurnTimer() {
    const double start = Time::Now();
    for (int second = 1; second <= kTurnSeconds; ++second) {
        // Waits for an absolute time: after a stall of three seconds the next waits are already
        // met, and the count catches up.
        co_await Until([&] { return Time::Now() >= start + second; });
        CountDownCount();
    }
}

void Player::CountDownCount() {
    // Shows the share of the turn that is left: the 15th second gives 1 - 15/60 = 0.75, and the
    // 60th gives 0 and ends the turn.
    hud_->SetCountDownText(Side::Bottom, 1 - static_cast<float>(++GameTimeCount) / kTurnSeconds);
    if (GameTimeCount >= kTurnSeconds) CountDownOver();
}

void Player::CountDownOver() {
    Log::Info("change Turn");
    StopTurn();
}

void Player::CountDownStop() {
    hud_->SetCountDownText(Side::Bottom, 1);
    GameTimeCount = 0;
    turn_timer_.Stop();
}

}  // namespace ClientCore

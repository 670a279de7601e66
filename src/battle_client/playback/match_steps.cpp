/*
 * Carries the match from its opening through the turns to its end and brings the board up to date
 * with the server's state. The steps with something to watch are coroutines that wait for banners,
 * deals or hints, while plain state updates are ordinary functions that act at once.
 * IsActivePlayer is the state they share: the start of a turn sets it, the end clears it, and it
 * governs whether the player's choices are opened. Once the match is over, a step waits forever so
 * that nothing follows it.
 */
#include "battle_board/cards/card_movement.h"
#include "battle_board/hud/battle_message_manager.h"
#include "battle_board/hud/game_history.h"
#include "battle_board/hud/game_over_manager.h"
#include "battle_board/hud/hero_skill_control.h"
#include "battle_client/custom_client_manager.h"
#include "battle_client/game_start.h"
#include "battle_client/playback/step_support.h"
#include "online/websocket_bridge.h"
#include "story/hints/area_description_ctrl.h"

namespace ClientCore {
namespace {

using namespace MessageProtocol;
using namespace Playback;

// Marks the moment in the history and shows its banner.
Routine Announce(HistoryCheckPoint::Type mark, const char* text_key) {
    // The wait lasts as long as SetText says the banner takes. Its flag is false only for the
    // opponent's turn, so the start of the match counts with the local turn.
    GameHistoryManager::Instance->AddCheckPoint(mark);
    co_await Seconds(
        BattleMessageManager::Instance->SetText(UiText(text_key), mark != HistoryCheckPoint::kOpponentTurn));
}

void ShowTurnOnBoard(bool is_local) {
    is_local ? DeskManager::Instance->PlayerTurnChange() : DeskManager::Instance->OpponentTurnChange();
}

void ShowCondition(Side side, int life, int life_max) {
    // Below half of the maximum counts as sick: 14 of 30 gives 28 < 30 and "Sick", while 15 gives
    // 30 < 30 and "Idle". The long long factor keeps the doubling from overflowing. A negative
    // life leaves the last look in place.
    if (life >= 0) GameUIManager::Instance->SetHeroIdleStatus(side, 2LL * life < life_max ? "Sick" : "Idle");
}

// Chapter and difficulty come from the user's current selection, not from the end message.
void ReportWonChapter() {
    MySingleton& user = MySingleton::Instance();
    WebSocketBridge::SetPassChapterAsk({.chapter_id = user.ChapterID(),
                                        .difficulty = user.ChapterDifficultyID(),
                                        .type = "story",
                                        .timestamp = WebSocketBridge::GetTimeStamp()});
}

KythCore::HintContent HintOf(const OnTriggerHintInfo& msg) {
    KythCore::HintContent hint;
    hint.Type = msg.Type;
    hint.Word = msg.Word;
    hint.WordSize = msg.WordSize;
    hint.WordWidth = msg.WordWidth;
    hint.WordDirection = msg.WordDirection;
    hint.CircularPosX = msg.CircularPosX;
    hint.CircularPosY = msg.CircularPosY;
    hint.CircularSizeX = msg.CircularSizeX;
    hint.CircularSizeY = msg.CircularSizeY;
    hint.Alignment = msg.Alignment;
    hint.ClickSet = msg.ClickSet;
    hint.HeadImgID = msg.HeadImgID;
    return hint;
}

}  // namespace

// ---- The start

Routine Player::WaitOnStartGame(OnStartGameInfo msg) {
    co_await NextFrame();
    // The task is shared, so it stays alive for whoever has to finish it. The step waits until its
    // IsFinish is set, as RealGameStart does with the task it is given.
    const auto opening = std::make_shared<TaskClass>();
    GameUIControl->SearchSuccess(msg, opening);
    co_await Until([&] { return opening->IsFinish; });
}

Routine Player::RealGameStart(OnStartGameInfo msg, TaskPtr task) {
    // Kept for the whole match: later steps compare the indexes in their messages with playerIndex
    // to tell the two sides apart.
    playerIndex = msg.PlayerIndex;
    turnDuration = msg.TurnDuration;
    HintName = msg.HintName;
    PlayerIsSpSkill = msg.PlayerIsSpSkill;
    OpponentIsSpSkill = msg.OpponentIsSpSkill;
    IsDeffence = msg.IsDeffence;
    IsCardExtraDetail = msg.IsCardExtraDetail;
    NeedCard = msg.NeedCard;
    NeedSpSkill = msg.NeedSpSkill;
    skillID = msg.PlayerSkill;
    opponentSkillID = msg.OpponentSkill;

    ShowTurnOnBoard(msg.PlayerGameIndex == 0);
    TheShowCardManager::Instance->isCardExtraDetail = IsCardExtraDetail == 1;
    PlayerIsSpSkill != 0 ? PlayerHeroSkillScipt->InitSet(skillID) : PlayerHeroSkillScipt->SetHide();
    OpponentIsSpSkill != 0 ? OppomentHeroSkillScipt->SetPic(opponentSkillID) : OppomentHeroSkillScipt->SetHide();
    co_await Announce(HistoryCheckPoint::kMatchStart, "Battle_UI_04");
    // Set last, so whoever waits on the task goes on only after the opening banner.
    task->IsFinish = true;
}

Routine Player::WaitOnStartGameDrawCard(OnStartGameDrawCardInfo msg) {
    co_await NextFrame();
    // The background comes before the cards and the button after them, so the player can decide on
    // a redraw only once the hand has been dealt.
    if (msg.IsRedraw == 1) hud_->ReDrawBGShow();
    co_await DealOpeningHand(msg.PlayerInitialHand);
    if (msg.IsRedraw == 1) hud_->ReDrawButtonShow();
    updateCardToOpponentHand(msg.OpponentInitialHand);
}

Routine Player::WaitOnStartGameDrawCardConfirm(OnStartGameDrawCardConfirmInfo msg) {
    // Status 1 sends the old hand back to the deck, gives it a fixed time to leave and deals the
    // new one. Status 0 keeps the hand. Any other value is logged and then treated like 0.
    if (msg.DrawStatus == 1) {
        for (const Ref<CardMainData>& card : handCards) card->_CardMoveScript->DoDealOutToDeck();
        co_await Seconds(1.5f);
        co_await DealOpeningHand(msg.PlayerInitialHand);
    } else if (msg.DrawStatus != 0) {
        Log::Error("有意料外的參數:  WaitOnStartGameDrawCardConfirm  DrawStatus ");
    }
    // This runs whether or not cards were exchanged, on whatever hand is now held. The redraw
    // screen is hidden only afterwards.
    for (const Ref<CardMainData>& card : handCards) card->_CardMoveScript->DoDealOut();
    updateCardToOpponentHand(msg.OpponentInitialHand);

    co_await NextFrame();
    hud_->ReDrawBGHide();
    hud_->ReDrawButtonHide();
    hud_->ReDrawLoadingHide();
}

Routine Player::DealOpeningHand(std::vector<Kyth::Guid> cards) {
    RebuildHand(cards);
    for (int i = 0; i < HandSize(); ++i) handCards[i]->_CardMoveScript->DoDealIn(HandSize(), i);
    // The wait grows with the hand: four cards take 0.1 * 4 + 0.4 = 0.8 seconds, and an empty hand
    // still takes 0.4.
    co_await Seconds(0.1f * HandSize() + 0.4f);
}

// ---- Turns

Routine Player::WaitOnStartTurn(OnStartTurnInfo msg) {
    co_await NextFrame();
    TurnNum = msg.Turn;
    const bool is_local = msg.IsRecipientTheActivePlayer;
    Log::Info("玩家: {} :被通知遊戲回合開始了,是否為行動玩家: {}", Owner().Name, is_local ? "True" : "False");
    if (is_local) {
        // Set before the banner, while life and mana follow after it. The countdown doesn't start
        // here but in WaitOnDrawCard, once the turn's first cards have been dealt.
        IsActivePlayer = true;
        co_await Announce(HistoryCheckPoint::kLocalTurn, "Battle_UI_02");
        PlayerHeroSkillScipt->SetThisTurnIsUse(false);
        SetLife(msg.Life);
        SetMana(msg.Mana);
    } else {
        co_await Announce(HistoryCheckPoint::kOpponentTurn, "Battle_UI_03");
    }
    // The board changes sides after the banner, for either player.
    ShowTurnOnBoard(is_local);
}

void Player::WaitOnEndTurn(const OnEndTurnInfo& msg) {
    // The end of the opponent's turn needs nothing here. For the local player, clearing
    // IsActivePlayer also keeps OpenHand from giving control back when the hand changes later.
    if (!msg.IsRecipientTheActivePlayer) return;
    IsActivePlayer = false;
    HideChoices();
    IsBeforeDealtCard = true;
}

Routine Player::WaitOnPlayCardToClient(OnPlayCardToClientInfo) { co_await NextFrame(); }

// The turn passes only once its owner has watched the whole battle phase.
Routine Player::WaitOnBattleTurnActionEnd(OnBattleTurnActionEndInfo msg) {
    co_await NextFrame();
    co_await Seconds(0.05f);
    // Only the client whose turn it is answers, so the server doesn't get a reply for the other
    // player's turn as well.
    if (msg.CurrentPlayerIndex == playerIndex) CustomClientManager::Instance->SendToServer(OnBattleTurnEndInfo{});
}

Routine Player::WaitOnTriggerHint(OnTriggerHintInfo msg) {
    // Playback stands still until the hint calls this back, so the player can read it without the
    // match moving on.
    const Cue dismissed;
    AreaDescriptionManager::Instance().ShowHint(HintOf(msg), dismissed.Callback());
    co_await dismissed;
}

// ---- State

void Player::WaitOnUpdatePlayerAttributes(const OnUpdatePlayerAttributesInfo& msg) {
    SetLifeMax(msg.LifeMax);
    SetLife(msg.Life);
    ShowCondition(Side::Bottom, msg.Life, msg.LifeMax);
    SetManaMax(msg.ManaMax);
    SetMana(msg.Mana);
    hud_->SetDeckCards(Side::Bottom, msg.NumCardsInDeck);
    hud_->SetDeadCards(Side::Bottom, static_cast<int>(msg.Dead.size()));
    DeskManager::Instance->OnlyCardDragOver();
    // Mana and hand must both be current before the highlighting below, which works on the cards
    // now in the hand.
    RebuildHand(msg.Hand);
    HighlightPlayableCardsFromHandAndHeroSkill();
}

// The opponent's hand and graveyard cards are not listed; the dead cards arrive as a bare number,
// where the player's own update counts a list.
void Player::WaitOnUpdateOpponentAttributes(const OnUpdateOpponentAttributesInfo& msg) {
    ShowCondition(Side::Top, msg.Life, msg.LifeMax);
    hud_->SetLifeMax(Side::Top, msg.LifeMax);
    hud_->SetLife(Side::Top, msg.Life);
    hud_->SetManaMax(Side::Top, msg.ManaMax);
    hud_->SetMana(Side::Top, msg.Mana);
    hud_->SetDeckCards(Side::Top, msg.NumCardsInDeck);
    hud_->SetDeadCards(Side::Top, msg.NumCardsDead);
}

void Player::WaitOnUpdateCreatureAttributes(const OnUpdateCreatureAttributesInfo& msg) {
    // An update for a creature that is not on the board is ignored.
    if (const Ref<CreatureCard> piece = FindPiece(msg.CardNetId)) piece->UpdateAttributes(msg);
}

void Player::WaitOnUpdateUniqueCardAttributes(const OnUpdateUniqueCardAttributesInfo& msg) {
    // DealOwnCards and WaitOnOpponentPlayCard read lost and played cards from this collection by
    // id, so a card's data should arrive before the step that shows it.
    UniqueCardCollection_.SetUniqueCard(msg);
}

void Player::WaitOnUpdateBoard(const OnUpdateBoardInfo& msg) {
    DeskManager& board = *DeskManager::Instance;
    board.GuidArrayTo2d(msg.MainBoard);
    board.PlayerOnBoardCards = msg.PlayerOnBoardCards;
    board.OpponentOnBoardCards = msg.OpponentOnBoardCards;
}

void Player::WaitOnHowUseCard(const OnHowUseCardInfo& msg) { AssignResultCollection.Add(msg.ToAssignResult()); }

// ---- The end. Nothing is played back after either of these.

Routine Player::WaitOnEndGame(OnEndGameInfo msg) {
    MySingleton& user = MySingleton::Instance();
    user.WhoWinTheGame = msg.WinnerPlayerIndex;
    Log::Info("遊戲已結束 勝利玩家為: {}", msg.WinnerPlayerIndex);
    gameFinish = true;
    CountDownStop();
    // A chapter counts as won only in journey mode, with player 0 as the winner and the network
    // API in use. Other matches go straight to the closing animation.
    if (user.GameMode == GameMode::JourneyMode && msg.WinnerPlayerIndex == 0 && !user.IsNetAPIOfflineMode)
        ReportWonChapter();
    GameOverManager::Instance->CallGameOverAnim(msg.WinnerPlayerIndex);
    co_await Forever();
}

Routine Player::WaitOnEnemyDisconnected(OnEnemyDisconnectedInfo) {
    co_await NextFrame();
    CountDownStop();
    // The dialog appears only while the game scene is open, and confirming it leads back to the
    // index screen. In another scene just the countdown stops.
    if (Scenes::ActiveName() == "Game") {
        WindowUtils::OpenAlartDialog(UiText("Box_UI_01"), UiText("Warring_Message_04"), true,
                                     [] { WindowUtils::ChangeScreen("Index"); });
    }
    co_await Forever();
}

}  // namespace ClientCore

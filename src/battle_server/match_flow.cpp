// The order of a match: seats, start, opening hands and mulligan, then turn after turn.

#include "battle_server/computer/computer_opponent.h"
#include "battle_server/handlers/all_handlers.h"
#include "core/wrapping.h"
#include "data/copy_and_shuffle.h"

namespace KythServer {

using namespace Core;
using namespace MessageProtocol;

namespace {

constexpr int kKeepHand = 0, kRedrawHand = 1;

}  // namespace

// Players holds addresses into all_players_, so stored players must not move.
void ServerManager::AddPlayer(PlayerState player) { Players.push_back(&all_players_.emplace_back(std::move(player))); }

// The registration that fills the last seat also starts the match, within this same call. While
// seats remain open, a request for a computer opponent creates one.
void ServerManager::OnRegisterPlayer(Kyth::Guid sender, const OnRegisterPlayerInfo& message) {
    if (handlers().playerRegistrationHandler.OnRegisterPlayer(sender, message)) {
        if (std::ssize(Players) >= GameProperty.MaxPlayers) {
            DebugManager::Log("目前人數為: {} 遊戲人數要求是: {} 人數已湊滿，準備開始遊戲", Players.size(),
                              GameProperty.MaxPlayers);
            ChooseFirstPlayer();
            StartGame();
        } else if (message.IsBattleAI) {
            Computer = std::make_unique<AIConnectSingleton>(*this);
            Computer->CreatAI();
        }
    }
    DebugManager::LogError("isStandAlone: {}", isStandAlone ? "True" : "False");
}

void ServerManager::OnRegisterPlayerDisconnect(Kyth::Guid sender, const OnRegisterPlayerDisconnectInfo&) {
    handlers().playerRegistrationHandler.OnRegisterPlayerDisconnect(sender);
}

// Condition 1 lets seat 1 begin and condition 2 draws seat 0 or 1 at random; any other value keeps
// the index as it stands. GameIndex becomes 0 for the first player and 1 for the second, which
// later decides who gets the bonus cards.
void ServerManager::ChooseFirstPlayer() {
    if (StageContent.RCondition == 1) CurrentPlayerIndex = 1;
    if (StageContent.RCondition == 2) CurrentPlayerIndex = Kyth::RulesRandom().Below(2);
    CurrentPlayer = &PlayerAt(CurrentPlayerIndex);
    CurrentOpponent = &GetNextPlayer(CurrentPlayerIndex);
    for (PlayerState* player : Players) player->GameIndex = player == CurrentPlayer ? 0 : 1;
}

void ServerManager::StartGame() {
    // A stage without its hints ends the start here, and the match has then not begun.
    hints_ = Config().LoadGameHint(StageContent.SetHint);
    GameStarted = true;
    DebugManager::Log("伺服器準備通知該場遊戲玩家遊戲開始.");
    handlers().startGameHandler.OnStartGame();
    DebugManager::Log("伺服器 :遊戲準備完成，開始進入輪流回合");
    // The second player's mana bonus comes after OnStartGame has sent the states, so clients see
    // it with the next state message.
    CurrentOpponent->SetMana(Kyth::WrappingAdd(CurrentOpponent->Mana(), StageContent.CrystalBouns));
    InitStageSet();
}

// Stage creatures need CurrentPlayer, which ChooseFirstPlayer has set by now. Seat 0 is placed
// first, so where both boards claim a cell, the creature of seat 0 keeps it.
void ServerManager::InitStageSet() {
    SendHint("InitStageSet", CurrentTurn);
    PlaceStageCreatures(0, StageContent.P1SetBoard);
    PlaceStageCreatures(1, StageContent.P2SetBoard);
    OnStartGameDrawCard();
}

// A board is written from its seat's point of view, so both field and owner are converted. Owner 0
// means the seat itself: for seat 1, 1 - 0 gives player 1, and owner 1 gives player 0. Entries for
// an occupied cell are skipped.
void ServerManager::PlaceStageCreatures(int seat, const std::string& board_id) {
    const KythCore::InitBoard board = Required(Config().LoadGameInitBoard(board_id), "initial board", board_id);
    for (const KythCore::InitBoardContent& entry : board.List) {
        const int field = GameReadOnlySetting::BattleBoardRotateConvert(seat, entry.BoardID);
        if (!CanSummonOn(field)) continue;
        PlayerState& owner = PlayerAt(seat == 0 ? entry.Owner : Kyth::WrappingSubtract(1, entry.Owner));
        CreateCreature(entry.CardID, field, entry.SummonType, owner, entry.TheDeadType, entry.EffectId);
    }
}

// Both hands are dealt before either is sent, because each message also states the size of the
// other hand.
void ServerManager::OnStartGameDrawCard() {
    for (PlayerState* player : Players) DealCardsToPlayer(*player, player->NumCardsToDealOnGameStart);
    // Before the hands go out: the computer answers as it receives its own.
    if (StageContent.IsMulligan != 0) awaited_mulligans_.assign(Players.begin(), Players.end());
    // Walks a copy, since an answer that arrives during a send can carry the match onward before
    // this loop is done.
    for (PlayerState* player : std::vector(Players)) {
        const int other_hand = std::ssize(GetNextPlayer(player->IndexNum).UniqueCardInHand);
        SendUniqueCardsToPlayer(*player, player->UniqueCardInHand);
        SendTo(*player, OnStartGameDrawCardInfo{StageContent.IsMulligan, player->UniqueCardInHand, other_hand});
        SendPlayerHowUseCardToClient(*player);
    }
    if (StageContent.IsMulligan == 0) ConfirmOpeningHands();
}

// Nothing is erased for an unknown sender, a second answer or one outside the mulligan, and the
// call ends there. Past that check the pointer is one of Players and not null. The last awaited
// answer starts the first turn.
void ServerManager::OnCheckStartGameDrawCard(Kyth::Guid sender, const OnCheckStartGameDrawCardInfo& message) {
    PlayerState* player = FindPlayer(sender);
    if (std::erase(awaited_mulligans_, player) == 0) return;
    OnStartGameDrawCardConfirm(*player, message.CheckStatus);
    if (awaited_mulligans_.empty()) ConfirmOpeningHands();
}

// A redraw returns the whole hand to the deck, shuffles and deals as many again: 4 cards in hand
// and 26 in the deck make 30, then 4 and 26. The new cards are new instances with new ids. An
// unknown status is logged and the hand stays.
void ServerManager::OnStartGameDrawCardConfirm(PlayerState& player, int check_status) {
    player.ReDrawStatus = check_status;
    if (check_status == kRedrawHand) {
        // The exchange empties the hand before the deal, so the old ids do not remain beside the
        // new ones.
        const std::vector<Kyth::Guid> hand = std::exchange(player.UniqueCardInHand, {});
        for (Kyth::Guid card : hand) player.Deck.push_back(GetUniqueCardInAllCard(card).CardId);
        ExpandTools::Tools::Shuffle(player.Deck);
        DealCardsToPlayer(player, std::ssize(hand));
    } else if (check_status != kKeepHand) {
        DebugManager::LogError("OnStartGameDrawCardConfirm CheckStatus 有額外參數");
    }
}

// Runs once no answer is outstanding, so the hand sizes sent are final. The bonus cards follow,
// and then the first turn.
void ServerManager::ConfirmOpeningHands() {
    SendToEach([&](const PlayerState& player) {
        SendUniqueCardsToPlayer(player, player.UniqueCardInHand);
        const int other_hand = std::ssize(GetNextPlayer(player.IndexNum).UniqueCardInHand);
        return OnStartGameDrawCardConfirmInfo{player.ReDrawStatus, player.UniqueCardInHand, other_hand};
    });
    ExStartGameDrawCard();
    RunTurn();
}

// Compensates the player who moves second. The cards go through the regular draw, so the hand
// limit and the cost of an empty deck apply.
void ServerManager::ExStartGameDrawCard() {
    for (PlayerState* player : std::vector(Players)) {
        if (player->GameIndex == 1) DrawAndAnnounce(*player, StageContent.CardBouns, true);
    }
}

void ServerManager::RunTurn() {
    DebugManager::Log("RunTurn");
    StartTurn();
}

// A finished match stops here, which ends the chain of turns. The turn-start effects run between
// the mana gain and the draw, and the request to play goes out last, after the draw has been
// announced.
void ServerManager::StartTurn() {
    if (GameFinished) return;
    // Once a turn has begun, a late mulligan answer finds nothing to erase and is ignored.
    awaited_mulligans_.clear();
    // BattleTurnEnd changes just the index, so the pointer has to be renewed before anything uses
    // it.
    CurrentPlayer = &PlayerAt(CurrentPlayerIndex);
    SendAllCreatureToAllClients();
    handlers().startTurnHandler.OnStartTurn();
    OnEffectTrigger("OnStartTurn", {CurrentPlayer});
    SendFiled(CurrentTurn);
    SendHint("OnStartTurn", CurrentTurn);
    handlers().startTurnHandler.OnStartTurnDeal();
    SendHint("OnAfterStartTurn", CurrentTurn);
    SendSomeOnePlayCardInfo();
}

void ServerManager::SendSomeOnePlayCardInfo() const { SendToAll(OnPlayCardToClientInfo{CurrentPlayerIndex}); }

void ServerManager::OnPlayCard(Kyth::Guid sender, const OnPlayCardInfo& message) {
    handlers().cardPlayHandler.OnPlayCard(sender, message);
}

void ServerManager::OnPlayHeroEffect(Kyth::Guid sender, const OnPlayHeroEffectInfo& message) {
    // A stage can leave the seat to move without a skill, and the request is then dropped before
    // it reaches the handler.
    if ((CurrentPlayerIndex == 0 ? StageContent.P1SetSkill : StageContent.P2SetSkill) == "Empty") return;
    handlers().cardPlayHandler.OnPlayHeroEffect(sender, message);
}

void ServerManager::OnStopTurn(Kyth::Guid sender, const OnStopTurnInfo& message) {
    if (!IsCurrentPlayer(sender)) return DebugManager::LogError("出牌資訊不是來自於行動玩家，忽略他，");
    StopTurn(message);
}

// Stances are set first, so the creature update in EndTurn and the battle after it both use them.
// The turn does not pass on here; that waits for the battle end message.
void ServerManager::StopTurn(const OnStopTurnInfo& message) {
    SendHint("OnBattleTurn", CurrentTurn);
    SetStances(message);
    EndTurn();
    handlers().battleTurnHandler.OnBattleTurn();
}

// The battle client lists every creature it knows: both sides, and the dead.
void ServerManager::SetStances(const OnStopTurnInfo& message) {
    // The two lists are paired by index. Buildings keep their own stance whatever the client
    // sends, and a stage without defence puts the rest into attack. With 3 ids and 2 stances on a
    // stage with defence, a third creature that is no building keeps its stance. Unknown ids are
    // skipped.
    for (std::size_t i = 0; i < message.CreatureId.size(); ++i) {
        CreatureState* creature = GetCreatureInAllCreature(message.CreatureId[i]);
        if (!creature) continue;
        if (creature->DetailType == KythCore::kBuilding) {
            creature->Status = kBuildingStance;
        } else if (StageContent.IsDeffence == 0) {
            creature->Status = kAttackStance;
        } else if (i < message.CreatureStatus.size()) {
            creature->Status = message.CreatureStatus[i];
        }
    }
}

void ServerManager::EndTurn() {
    handlers().endTurnHandler.OnEndTurn();
    OnEffectTrigger("OnEndTurn", {CurrentPlayer});
    // Sent after the effects, so clients enter the battle with the values those have left.
    SendAllCreatureToAllClients();
}

void ServerManager::OnBattleTurnEnd(Kyth::Guid sender, const OnBattleTurnEndInfo&) {
    if (!IsCurrentPlayer(sender)) return DebugManager::LogError("出牌資訊不是來自於行動玩家，忽略他，，");
    BattleTurnEnd();
}

// Index and counter move on before the effects fire, while CurrentPlayer still points to the
// player whose turn ended. After turn 3 of seat 0, the effects therefore run with turn 4 and index
// 1 but receive the player of seat 0. StartTurn then renews the pointer.
void ServerManager::BattleTurnEnd() {
    CurrentPlayerIndex = GetNextPlayer(CurrentPlayerIndex).IndexNum;
    CurrentTurn = Kyth::WrappingAdd(CurrentTurn, 1);
    OnEffectTrigger("OnBattleTurnEnd", {CurrentPlayer});
    RunTurn();
}

}  // namespace KythServer

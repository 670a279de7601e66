/*
 * Answers the server's messages for the computer's seat. Most messages only refresh what the
 * player remembers: mana, hand, board, card attributes and the fields on offer. The decision
 * starts when the server confirms that a card may be or has been played, and each decision sends a
 * single request, whose answer starts the next one. Because requests call straight into the
 * server, that answer arrives before the send returns, so state has to be updated before sending.
 */
#include "battle_server/computer/computer_opponent.h"

#include "battle_server/server_manager.h"
#include "data/copy_and_shuffle.h"

namespace KythServer {

using namespace MessageProtocol;
using KythCore::CardAssignResultClass;

namespace {

// The field to play on; nothing when the server has given no answer or offers none.
std::optional<int> ChooseField(const CardAssignResultClass* offer, std::string_view no_field_line) {
    // An empty result means that the play must be dropped, which is different from field 0. When
    // the assign type is not a list, field 0 is sent without looking at the list. From a list of
    // three, one of the indexes 0 to 2 is drawn.
    if (!offer) return std::nullopt;
    if (offer->AssignType != CardAssignResultClass::kListedFields) return 0;
    if (offer->FieldAssignResult.empty()) {
        DebugManager::Log(no_field_line);
        return std::nullopt;
    }
    return offer->FieldAssignResult[Kyth::RulesRandom().Below(std::ssize(offer->FieldAssignResult))];
}

// Leaves the frequent state updates out of the log; they are still dispatched.
bool IsWorthLogging(OperationToClient code) {
    using enum OperationToClient;
    return code != OnUpdateUniqueCardAttributes && code != OnUpdateBoard && code != OnHowUseCard && code != OnHistory;
}

}  // namespace

void ServerAIPlayer::RegisterWithServer() {
    connection_.SendToServerMessage(OnRegisterPlayerInfo{.Name = "WizardBot"});
}

void ServerAIPlayer::OnStartGame(const OnStartGameInfo& message) {
    // Stored before the early return below, since later messages are told apart as the computer's
    // own or the opponent's by this index.
    player_index_ = message.PlayerIndex;
    // The server does not answer the use of these two, so the turn would never end.
    if (message.PlayerSkill == KythCore::kNoSkillId || message.PlayerSkill == "Empty") return;
    // Stays empty when the collection has no such skill, and TryToUseSkill then declines.
    skill_ = skills_.GetTarget(message.PlayerSkill);
}

void ServerAIPlayer::OnStartGameDrawCard(const OnStartGameDrawCardInfo& message) {
    if (message.IsRedraw == 1) connection_.SendToServerMessage(OnCheckStartGameDrawCardInfo{.CheckStatus = 0});
}

void ServerAIPlayer::OnStartGameDrawCardConfirm(const OnStartGameDrawCardConfirmInfo& message) {
    for (Kyth::Guid card : message.PlayerInitialHand) AddCardToHand(card);
}

void ServerAIPlayer::OnStartTurn(const OnStartTurnInfo& message) {
    mana_ = message.Mana;
    // Only the computer's own turn gives the skill back; the start of the opponent's turn leaves
    // the flag alone.
    if (message.IsRecipientTheActivePlayer) skill_is_usable_ = true;
}

void ServerAIPlayer::OnDrawCard(const OnDrawCardInfo& message) {
    // The message carries the whole hand, so the old one is dropped rather than added to.
    hand_cards_.clear();
    for (Kyth::Guid card : message.Hand) AddCardToHand(card);
}

void ServerAIPlayer::OnUpdatePlayerAttributes(const OnUpdatePlayerAttributesInfo& message) { mana_ = message.Mana; }

void ServerAIPlayer::OnUpdateUniqueCardAttributes(const OnUpdateUniqueCardAttributesInfo& message) {
    known_cards_.SetUniqueCard(message);
}

void ServerAIPlayer::OnUpdateBoard(const OnUpdateBoardInfo& message) { own_creatures_ = message.PlayerOnBoardCards; }

void ServerAIPlayer::OnHowUseCard(const OnHowUseCardInfo& message) { assign_results_.Add(message.ToAssignResult()); }

void ServerAIPlayer::OnPlayCardToClient(const OnPlayCardToClientInfo& message) {
    // Without this check the computer would try to play cards during the opponent's turn.
    if (message.CurrentPlayerIndex != player_index_) return;
    DebugManager::Log("AI收到有牌出到桌面的資訊囉，繼續出牌");
    AIToPlayCard();
}

void ServerAIPlayer::OnBattleTurnActionEnd(const OnBattleTurnActionEndInfo& message) {
    if (message.CurrentPlayerIndex == player_index_) connection_.SendToServerMessage(OnBattleTurnEndInfo{});
}

void ServerAIPlayer::AIToPlayCard() {
    // The first card that can be played is taken, so the shuffle is what makes the choice random.
    ExpandTools::Tools::Shuffle(hand_cards_);
    // A play runs the rest of the turn and changes the hand, so nothing may follow it here.
    for (const UniqueCard* card : hand_cards_) {
        if (TryToPlayCard(*card)) return;
    }
    // The skill is tried only once no card in hand can be played, and the turn ends only when the
    // skill fails too.
    if (!TryToUseSkill()) StopTurn();
}

bool ServerAIPlayer::TryToPlayCard(const UniqueCard& card) {
    // Mana is not reduced here after a play. The next decision relies on the server having sent
    // the new amount first.
    if (mana_ < card.Cost) return false;
    const auto field = ChooseField(assign_results_.GetCardAssign(card.NetId), "沒有可以招喚的位置!!");
    if (!field) return false;
    // Must come before the send, which runs further decisions that would otherwise find this card
    // still in hand. The reference stays valid, because the hand holds only pointers into
    // known_cards_.
    std::erase(hand_cards_, &card);
    connection_.SendToServerMessage(OnPlayCardInfo{.CardNetId = card.NetId, .MapIndex = *field});
    return true;
}

bool ServerAIPlayer::TryToUseSkill() {
    if (!skill_ || !skill_is_usable_ || mana_ < skill_->Cost) return false;
    const auto field = ChooseField(assign_results_.GetSkillAssign(skill_->Id), "沒有可以使用技能的位置!!");
    if (!field) return false;
    // Cleared before the send for the same reason: the decision nested inside it must not use the
    // skill again.
    skill_is_usable_ = false;
    connection_.SendToServerMessage(OnPlayHeroEffectInfo{.SkillId = skill_->Id, .MapIndex = *field});
    return true;
}

void ServerAIPlayer::StopTurn() {
    // The two lists run in parallel, one stance for each creature: three creatures are sent with
    // three attack stances.
    connection_.SendToServerMessage(
        OnStopTurnInfo{own_creatures_, std::vector(own_creatures_.size(), Core::kAttackStance)});
}

void ServerAIPlayer::AddCardToHand(Kyth::Guid id) {
    // A card whose attributes have not arrived yet is left out, so the server has to send
    // attributes before the hand that names them.
    if (const UniqueCard* card = known_cards_.GetUniqueCard(id)) hand_cards_.push_back(card);
}

void AIConnectSingleton::CreatAI() {
    // The pointer has to be set before registering, because the server's messages arrive during
    // that call and are dispatched to this object.
    local_player_ = std::make_unique<ServerAIPlayer>(*this, Server.Config().SkillCollection);
    local_player_->RegisterWithServer();
}

void AIConnectSingleton::ReceiveFromServer(const ClientMessage& message) {
    if (message.Code() == OperationToClient::OnPlayCardToClient) {
        DebugManager::Log("{} 收到出牌確認的訊息囉!!", ServerAIPlayer::kName);
    } else if (IsWorthLogging(message.Code())) {
        DebugManager::Log("{} {}", ServerAIPlayer::kName, message.Name());
    }
    DebugManager::Guard(message.Name(), "AIManager InvokeMethod", [&] { Dispatch(message, *local_player_); });
}

void AIConnectSingleton::SendToServerMessage(const ServerMessage& message) { Server.InvokeMethod(Guid, message); }

}  // namespace KythServer

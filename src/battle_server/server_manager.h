#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle_server/debug_manager.h"
#include "battle_server/required.h"
#include "battle_server/send_to_client_manager.h"
#include "battle_server/server_environment.h"
#include "battle_server/state/main_board.h"
#include "effect_engine/script_nesting.h"

namespace KythServer {

class AIConnectSingleton;

namespace ServerEffectParser {
struct ScriptCall;
struct TriggerArguments;
}  // namespace ServerEffectParser

// The authority of one match. It owns the players, cards, creatures and board, takes the players' operations, and
// tells them what happened. Everything runs inside the operation that caused it, on the caller's thread.
class ServerManager : public MessageProtocol::IMessageToServer {
public:
    explicit ServerManager(ServerEnvironment environment);
    ~ServerManager() override;
    ServerManager(const ServerManager&) = delete;
    ServerManager& operator=(const ServerManager&) = delete;

    // Makes the server ready for registrations.
    void OnCallServerStart();

    // Handles one operation of the connection `sender`. A failure ends that operation and is logged; what it had
    // changed stays changed.
    void InvokeMethod(Kyth::Guid sender, const MessageProtocol::ServerMessage& message);
    // The same for an operation's name and its record as JSON.
    void InvokeMethod(std::string_view name, Kyth::Guid sender, std::string_view json);

    const ServerEnvironment Environment;
    KythCore::GameProperty GameProperty;
    KythCore::StageContent StageContent;
    std::vector<Core::PlayerState*> Players;  // by seat
    int CurrentPlayerIndex = 0;
    Core::PlayerState* CurrentPlayer = nullptr;
    Core::PlayerState* CurrentOpponent = nullptr;
    std::deque<Core::CardState> AllUniqueCard;    // in order of creation
    std::deque<Core::CreatureState> AllCreature;  // in order of summoning, the dead included
    MainBoardClass ServerMainBoard;
    int CurrentTurn = 0;
    bool GameStarted = false;
    bool GameFinished = false;
    bool isStandAlone = false;                     // a story match
    std::unique_ptr<AIConnectSingleton> Computer;  // null when two humans play
    ServerEffectParser::ScriptNesting ScriptRuns;  // triggers and assignment runs, however they nest

    const KythGameManager::GameConfiguration& Config() const { return *Environment.Config; }

    // ---- Lookups (server_manager.cpp)

    bool IsComputer(Kyth::Guid connection) const;
    Core::PlayerState* FindPlayer(Kyth::Guid connection) const;
    Core::PlayerState* FindSeat(int seat) const;
    // Throws for a seat that nobody holds.
    Core::PlayerState& PlayerAt(int seat) const { return Required(FindSeat(seat), "player in that seat"); }
    Core::PlayerState& GetNextPlayer(int seat) const;
    // 0: the current player; 1: the opponent.
    Core::PlayerState* GetPlayer(int which) const;
    const std::vector<Kyth::Guid>& GetPlayerCreatureGuidList(Core::PlayerIndexDefinition seat) const;

    Kyth::Guid GetCreatureId(int field) const { return ServerMainBoard.Item(field); }
    Kyth::Guid GetCreatureId(int x, int y) const {
        return GetCreatureId(GameReadOnlySetting::BattleBoardConvert(x, y));
    }
    // Where the creature stands or last stood; 0 for an unknown id.
    int GetFieldId(Kyth::Guid creature) const;
    // A blank card, with the empty id, stands for an unknown one.
    const Core::CardState& GetUniqueCardInAllCard(Kyth::Guid id) const;
    Core::CreatureState* GetCreatureInAllCreature(Kyth::Guid id) const;
    std::vector<Core::CreatureState*> GetCreatureListInAllCreature(const std::vector<Kyth::Guid>& ids) const;
    Core::CreatureState* GetOnFieldCreature(Kyth::Guid id) const;
    // The living creatures of both sides, in the order of the current or the given player's view.
    std::vector<Core::CreatureState*> GetAllPlayerCreatureList() const;
    std::vector<Core::CreatureState*> GetAllCreatureListWithPlayer(const Core::PlayerState& viewer) const;
    std::vector<Core::CreatureState*> GetPlayerCreatureList(const Core::PlayerState& owner) const;
    std::vector<Core::FieldState*> FilterEmptyCreatureFieldStateWithFieldState(
        std::vector<Core::FieldState*> fields) const;

    // ---- Sending, always in seat order

    void SendTo(const Core::PlayerState& player, MessageProtocol::ClientMessage message) const {
        SendToClientManager::SendToClientMessage(player, std::move(message));
    }
    void SendToAll(const MessageProtocol::ClientMessage& message) const;
    void SendToOthers(const Core::PlayerState& player, const MessageProtocol::ClientMessage& message) const;
    // Sends each player the record that `make(player)` fills for that player's view.
    template <class Make>
    void SendToEach(Make&& make) const {
        for (std::size_t seat = 0; seat < Players.size(); ++seat) SendTo(*Players[seat], make(*Players[seat]));
    }

    // ---- The effect engine

    void OnEffectTrigger(std::string_view name, const ServerEffectParser::TriggerArguments& arguments);
    void OnEffectParser(std::string_view node, const ServerEffectParser::ScriptCall& call);
    void OnEffectUse(std::string_view action, const ServerEffectParser::ScriptCall& call);

    // ---- Seats and the end of the match (match_flow.cpp, match_end.cpp)

    void AddPlayer(Core::PlayerState player);
    // Tells every player that the current one may act.
    void SendSomeOnePlayCardInfo() const;
    // Only the first call acts.
    void EndGame(const Core::PlayerState& loser);
    // Ends the match because a seat was given up. No operation is handled afterwards.
    void Abandon();

    // ---- Cards (match_cards.cpp)

    Core::CardState& CreateCard(const std::string& card_id, Core::PlayerState& owner);
    // The plain deal of an opening hand: no hand limit, and nothing happens when the deck runs out.
    void DealCardsToPlayer(Core::PlayerState& player, int count);
    // Draws with the hand limit and the empty-deck rule, and reports each draw. It leaves the life alone.
    MessageProtocol::OnDrawCardInfo DealCardsToPlayerNew(Core::PlayerState& player, int count);
    // Draws, tells both players, and takes the life that an empty deck costs. Gives the drawn instances.
    std::vector<Kyth::Guid> DrawAndAnnounce(Core::PlayerState& player, int count, bool is_start_turn_deal);
    // Gives the DealtStatus: 0 when the card entered the hand, 1 when the hand was full.
    int GainCardToPlayer(Core::PlayerState& player, const Core::CardState& card);
    void SendUniqueCardToPlayer(const Core::PlayerState& player, const Core::CardState& card) const;
    void SendUniqueCardsToPlayer(const Core::PlayerState& player, const std::vector<Kyth::Guid>& cards) const;
    void SendPlayerStateToAllClients(const Core::PlayerState& player) const;
    void SendEveryPlayerState() const;
    // Works out and sends where each hand card and the skill may be played.
    void SendPlayerHowUseCardToClient(Core::PlayerState& player);
    void HowUseCardResult(MessageProtocol::OnHowUseCardInfo message, ServerEffectCacheClass& context);

    // ---- Creatures (match_creatures.cpp)

    // The field must be free. With a summon type other than 0 the card never reaches the graveyard.
    // A card without health is logged and refused with null.
    Core::CreatureState* CreateCreature(const std::string& card_id, int field, int summon_type,
                                        Core::PlayerState& owner, int dead_status, std::string_view effect_id);
    Core::CreatureState* CreateCreature(const Core::CardState& card, int field, int summon_type,
                                        Core::PlayerState& owner, std::string_view effect_id);
    // Each logs why not.
    bool CanStandOnBoard(std::string_view card_id, int health) const;
    bool CanSummonOn(int field) const;
    // Ignores a creature that is already gone.
    void DestroyCreature(Core::CreatureState& creature);
    // Turns a living creature into another card, and tells nobody.
    Core::CreatureState& UntiConversion(Kyth::Guid creature, const std::string& card_id, int summon_type);
    void SendCreatureToAllClients(const Core::CreatureState& creature) const;
    void SendAllCreatureToAllClients() const;
    void SendBoardToAllClient() const;

    // ---- The stage's fields and hints, and the history (match_stage.cpp)

    void SendFiled(int turn);
    void SendFieldEffect(const Core::FieldState& field, MessageProtocol::OnFieldEffectInfo message) const;
    void SendHint(std::string_view moment, int turn) const;
    void SendHistory(const MessageProtocol::OnHistoryInfo& entry) const;

private:
    struct Handlers;

    void OnRegisterPlayer(Kyth::Guid sender, const MessageProtocol::OnRegisterPlayerInfo& message) override;
    void OnRegisterPlayerDisconnect(Kyth::Guid sender, const MessageProtocol::OnRegisterPlayerDisconnectInfo&) override;
    void OnCheckStartGameDrawCard(Kyth::Guid sender,
                                  const MessageProtocol::OnCheckStartGameDrawCardInfo& message) override;
    void OnPlayCard(Kyth::Guid sender, const MessageProtocol::OnPlayCardInfo& message) override;
    void OnPlayHeroEffect(Kyth::Guid sender, const MessageProtocol::OnPlayHeroEffectInfo& message) override;
    void OnStopTurn(Kyth::Guid sender, const MessageProtocol::OnStopTurnInfo& message) override;
    void OnBattleTurnEnd(Kyth::Guid sender, const MessageProtocol::OnBattleTurnEndInfo&) override;

    Handlers& handlers();
    bool IsCurrentPlayer(Kyth::Guid connection) const { return CurrentPlayer && CurrentPlayer->NetId == connection; }
    void ChooseFirstPlayer();
    void StartGame();
    void InitStageSet();
    void PlaceStageCreatures(int seat, const std::string& board_id);
    void OnStartGameDrawCard();
    void OnStartGameDrawCardConfirm(Core::PlayerState& player, int check_status);
    void ConfirmOpeningHands();
    void ExStartGameDrawCard();
    void RunTurn();
    void StartTurn();
    void StopTurn(const MessageProtocol::OnStopTurnInfo& message);
    void SetStances(const MessageProtocol::OnStopTurnInfo& message);
    void EndTurn();
    void BattleTurnEnd();
    void SendRecordCount(const Core::PlayerState* loser);
    Core::CreatureState& CreateUntil(Core::CreatureState creature, int field, Core::PlayerState& owner,
                                     std::string_view effect_id);
    void PlaceScheduledField(const KythCore::SetFieldContent& entry, std::vector<Core::FieldState*> candidates);

    std::unique_ptr<Handlers> handlers_;
    std::deque<Core::PlayerState> all_players_;  // also those who left
    std::unordered_map<Kyth::Guid, Core::CardState*> cards_by_id_;
    std::unordered_map<Kyth::Guid, Core::CreatureState*> creatures_by_id_;
    std::vector<const Core::PlayerState*> awaited_mulligans_;
    KythCore::InitHint hints_;
    bool abandoned_ = false;
    int operation_depth_ = 0;
};

// A match that is known by an id of its own.
class RoomClass {
public:
    explicit RoomClass(ServerEnvironment environment) : Server(std::move(environment)) { Server.OnCallServerStart(); }

    void RefreshGuid() { Guid = Kyth::Guid::New(); }

    Kyth::Guid Guid = Kyth::Guid::New();
    ServerManager Server;
};

}  // namespace KythServer

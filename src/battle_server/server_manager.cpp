/*
 * Takes in the operations of one match and answers lookups on its state. An operation enters
 * through InvokeMethod, either as a record or as a name with JSON, and Dispatch calls back into
 * this object. Sending can re-enter: a message to the computer's seat may run further operations
 * before the current one returns, so state read before a send may be stale after it.
 * OnCallServerStart has to run before the effect calls, because it builds the handlers that they
 * go through.
 */
#include "battle_server/server_manager.h"

#include <algorithm>

#include "battle_server/computer/computer_opponent.h"
#include "battle_server/handlers/all_handlers.h"
#include "battle_server/nesting.h"

namespace KythServer {
namespace {

using namespace Core;

constexpr std::string_view kDispatcher = "ServerManager InvokeMethod";
// Each play of the computer nests in the one before, so an endless chain of free cards would use up the stack.
constexpr int kMaxOperationDepth = 200;

}  // namespace

ServerManager::ServerManager(ServerEnvironment environment) : Environment(std::move(environment)) {
    DebugManager::Log("ServerManager 初始化");
}

// Defined here because the header only declares Handlers and AIConnectSingleton, and unique_ptr
// needs the complete types to delete them.
ServerManager::~ServerManager() = default;

void ServerManager::OnCallServerStart() {
    // The match gets a copy of its own, since the shared configuration is const.
    GameProperty = Config().GameProperty;
    handlers_ = std::make_unique<Handlers>(*this);
    DebugManager::Log("伺服器已準備完成...等待客戶端連接");
}

// Throws until OnCallServerStart has run, and so do the three effect calls below.
ServerManager::Handlers& ServerManager::handlers() { return Required(handlers_, "started server"); }

void ServerManager::InvokeMethod(Kyth::Guid sender, const MessageProtocol::ServerMessage& message) {
    if (abandoned_) return;
    // Has to be a named local: a temporary would be gone before the dispatch, and nested
    // operations would not be counted.
    const NestingLevel level(operation_depth_);
    DebugManager::Guard(message.Name(), kDispatcher, [&] {
        // Depth 200 still runs and 201 is refused. The throw happens inside Guard, so it ends the
        // operation that went too deep and not those around it.
        if (operation_depth_ > kMaxOperationDepth) throw std::runtime_error("operations nest without end");
        MessageProtocol::Dispatch(sender, message, *this);
    });
}

void ServerManager::InvokeMethod(std::string_view name, Kyth::Guid sender, std::string_view json) {
    const auto code = MessageProtocol::FindOperationToServer(name);
    if (!code) return DebugManager::LogMissingMethod(name);
    // Parsing sits inside the guard too, so a record that cannot be read fails like any other
    // operation. The inner call adds the abandoned check and the depth count.
    DebugManager::Guard(name, kDispatcher, [&] { InvokeMethod(sender, MessageProtocol::FromJson(*code, json)); });
}

void ServerManager::OnEffectTrigger(std::string_view name, const ServerEffectParser::TriggerArguments& arguments) {
    handlers().effectTriggerHandler.OnEffectTrigger(name, arguments);
}

void ServerManager::OnEffectParser(std::string_view node, const ServerEffectParser::ScriptCall& call) {
    handlers().effectParserHandler.InvokeMethod(node, call);
}

void ServerManager::OnEffectUse(std::string_view action, const ServerEffectParser::ScriptCall& call) {
    handlers().effectHandler.OnEffectUse(action, call);
}

void ServerManager::SendToAll(const MessageProtocol::ClientMessage& message) const {
    // The lambda returns by value, so each player gets a separate copy.
    SendToEach([&](const PlayerState&) { return message; });
}

void ServerManager::SendToOthers(const PlayerState& player, const MessageProtocol::ClientMessage& message) const {
    // Goes by index and reads the size anew at each step, because handling a message may change
    // Players and would invalidate an iterator.
    for (std::size_t seat = 0; seat < Players.size(); ++seat) {
        if (Players[seat] != &player) SendTo(*Players[seat], message);
    }
}

bool ServerManager::IsComputer(Kyth::Guid connection) const { return Computer && Computer->Guid == connection; }

// Searches the seated players only, and gives null for a connection without a seat.
PlayerState* ServerManager::FindPlayer(Kyth::Guid connection) const {
    const auto found = std::ranges::find(Players, connection, &PlayerState::NetId);
    return found == Players.end() ? nullptr : *found;
}

PlayerState* ServerManager::FindSeat(int seat) const {
    return seat >= 0 && seat < std::ssize(Players) ? Players[seat] : nullptr;
}

// Wraps after the last seat: with two players, seat 1 gives 1 + 1 == 2, which is the size, so seat
// 0 follows. A lone player is their own successor.
PlayerState& ServerManager::GetNextPlayer(int seat) const {
    return PlayerAt(seat + 1 == std::ssize(Players) ? 0 : seat + 1);
}

// Can be null for 0 and 1 as well, as long as no current player or opponent is set.
PlayerState* ServerManager::GetPlayer(int which) const {
    if (which == 0) return CurrentPlayer;
    if (which == 1) return CurrentOpponent;
    DebugManager::LogError("尋找玩家的id出現預料外的選項，請檢查");
    return nullptr;
}

const std::vector<Kyth::Guid>& ServerManager::GetPlayerCreatureGuidList(PlayerIndexDefinition seat) const {
    return PlayerAt(static_cast<int>(seat)).Board;
}

int ServerManager::GetFieldId(Kyth::Guid id) const {
    const CreatureState* creature = GetCreatureInAllCreature(id);
    return creature ? GameReadOnlySetting::BattleBoardConvert(creature->BoardX, creature->BoardY) : 0;
}

const CardState& ServerManager::GetUniqueCardInAllCard(Kyth::Guid id) const {
    // Static, so that the returned reference outlives the call. All misses share this one object.
    static const CardState kBlank;
    if (const auto found = cards_by_id_.find(id); found != cards_by_id_.end()) return *found->second;
    DebugManager::Log("唯一卡片找不到，請確認 如果是秘密請忽略");
    return kBlank;
}

CreatureState* ServerManager::GetCreatureInAllCreature(Kyth::Guid id) const {
    const auto found = creatures_by_id_.find(id);
    return found == creatures_by_id_.end() ? nullptr : found->second;
}

// Keeps the order and the duplicates of the ids, and includes the dead. Unknown ids are logged and
// left out, so the result may be shorter than the input.
std::vector<CreatureState*> ServerManager::GetCreatureListInAllCreature(const std::vector<Kyth::Guid>& ids) const {
    std::vector<CreatureState*> creatures;
    for (Kyth::Guid id : ids) {
        if (CreatureState* creature = GetCreatureInAllCreature(id)) {
            creatures.push_back(creature);
        } else {
            DebugManager::LogError("GetCreatureListInAllCreature 的 某個id不在正確資料內: {}", id.ToString());
        }
    }
    return creatures;
}

// Null means unknown or dead alike; use GetCreatureInAllCreature to tell them apart.
CreatureState* ServerManager::GetOnFieldCreature(Kyth::Guid id) const {
    CreatureState* creature = GetCreatureInAllCreature(id);
    return creature && creature->IsAlive ? creature : nullptr;
}

std::vector<CreatureState*> ServerManager::GetAllPlayerCreatureList() const {
    return GetAllCreatureListWithPlayer(Required(CurrentPlayer, "current player"));
}

std::vector<CreatureState*> ServerManager::GetAllCreatureListWithPlayer(const PlayerState& viewer) const {
    std::vector<CreatureState*> creatures;
    // The view is a copy of the board, in the viewer's order. A seat without a view throws.
    for (Kyth::Guid id : ServerMainBoard.GetPlayerMainBoardToArray(PlayerIndexDefinition{viewer.IndexNum})) {
        if (id.IsEmpty()) continue;
        if (CreatureState* creature = GetOnFieldCreature(id)) creatures.push_back(creature);
    }
    return creatures;
}

std::vector<CreatureState*> ServerManager::GetPlayerCreatureList(const PlayerState& owner) const {
    std::vector<CreatureState*> creatures = GetAllCreatureListWithPlayer(owner);
    // Ownership is decided by the address of the player state, not by the position on the board,
    // so the owner must be the match's own object and not a copy.
    std::erase_if(creatures, [&](const CreatureState* creature) { return creature->ownerPlayerState != &owner; });
    return creatures;
}

// Works on its own copy of the list and keeps the order of the fields on which no creature stands.
std::vector<FieldState*> ServerManager::FilterEmptyCreatureFieldStateWithFieldState(
    std::vector<FieldState*> fields) const {
    std::erase_if(fields, [&](const FieldState* field) { return !GetCreatureId(field->FieldId).IsEmpty(); });
    return fields;
}

}  // namespace KythServer

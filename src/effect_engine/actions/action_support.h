#pragma once

// What the families of actions share. An action takes its lists as copies, because the changes that it makes raise
// triggers whose scripts may change the very same lists.

#include "battle_server/server_manager.h"
#include "effect_engine/operation.h"

namespace KythServer::ServerEffectParser {

inline constexpr std::string_view kTargetIsGone = "生物目標不存在，略過";

// The player whose script runs; for a field's script, the current player.
inline Core::PlayerState& ActingPlayer(const Run& run) {
    Core::PlayerState* player = run.Context.ActivateEffectPlayer;
    return player ? *player : Required(run.Server.CurrentPlayer, "current player");
}

// A new message that says which run causes the change, and which visual effect shows it.
template <std::derived_from<MessageProtocol::ChangeFields> Info>
Info NewChange(const Run& run, std::string_view effect_id) {
    Info message;
    message.TriggerName = run.Context.TriggerName;
    message.TriggerPlayerIndex = ActingPlayer(run).IndexNum;
    if (const auto* creature = run.Context.ActivateEffectCreature) message.TriggerCreatureId = creature->NetId;
    message.EffectId = effect_id;
    return message;
}

// Each of the two acts on its targets in order, and stops with `missing_line` at the first that is not there.
template <class Act>
void ForEachCreature(const Run& run, const Guids& ids, std::string_view missing_line, Act act) {
    for (Kyth::Guid id : ids) {
        Core::CreatureState* creature = run.Server.GetOnFieldCreature(id);
        if (!creature) return DebugManager::LogError(missing_line);
        act(*creature);
    }
}

template <class Act>
void ForEachPlayer(const Run& run, const Ints& seats, std::string_view missing_line, Act act) {
    for (int seat : seats) {
        Core::PlayerState* player = run.Server.FindSeat(seat);
        if (!player) return DebugManager::LogError(missing_line);
        act(*player);
    }
}

inline Cell CellInViewOf(const Core::PlayerState& viewer, int field) {
    return GameReadOnlySetting::BattleBoardRotateConvert(viewer.IndexNum,
                                                         GameReadOnlySetting::BattleBoardConvert(field));
}

}  // namespace KythServer::ServerEffectParser

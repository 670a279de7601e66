// The end of a match, and the play counters that are posted then.

#include <algorithm>

#include "battle_server/battle_api.h"
#include "battle_server/server_manager.h"

namespace KythServer {
namespace {

using Core::PlayerState;

constexpr std::pair<std::string_view, std::string_view> kWinRecordOfHero[] = {
    {"hero_002", "record_028"}, {"hero_012", "record_029"}, {"hero_013", "record_030"}, {"hero_007", "record_031"}};

// Two counters rise whatever the result. A win adds the general win counter and, for a hero in the
// table, one more: winning with hero_012 raises 026, 049, 027 and 029 by 1.
void CountArenaMatch(PlayerState& player, bool won) {
    player.RecordCollection.Add("record_026", 1);
    player.RecordCollection.Add("record_049", 1);
    if (!won) return;
    player.RecordCollection.Add("record_027", 1);
    for (const auto& [hero, record] : kWinRecordOfHero) {
        if (hero == player.ChooseHero) player.RecordCollection.Add(record, 1);
    }
}

}  // namespace

// The exchange lets just the first end through, so counters are posted once. Players are compared
// by address, so loser must be the object held in Players, not a copy. If the loser is at position
// 0, the clients are sent 1.
void ServerManager::EndGame(const PlayerState& loser) {
    if (std::exchange(GameFinished, true)) return;
    const auto winner = std::ranges::find_if(Players, [&](const PlayerState* player) { return player != &loser; });
    SendToAll(MessageProtocol::OnEndGameInfo{static_cast<int>(winner - Players.begin())});
    SendRecordCount(&loser);
}

// Ends the match without a loser and without an end message. After a regular end it merely sets
// the flag.
void ServerManager::Abandon() {
    abandoned_ = true;
    if (!std::exchange(GameFinished, true)) SendRecordCount(nullptr);
}

// Computer players are skipped. A stand-alone match adds no arena counters, but counters gathered
// during play are still posted. With a null loser, no player is treated as having lost.
void ServerManager::SendRecordCount(const PlayerState* loser) {
    DebugManager::Log("遊戲結束囉!!開始傳送成就紀錄");
    for (PlayerState* player : Players) {
        if (!player->IsHuman) continue;
        DebugManager::Log("isStandAlone: {}", isStandAlone ? "True" : "False");
        if (!isStandAlone) CountArenaMatch(*player, player != loser);
        if (player->TokenID.empty()) continue;
        try {
            BattleApi::SendSetRecordlistCountAll(Environment, player->TokenID, player->RecordCollection.recordlist);
        } catch (const std::exception& error) {
            // The blow that ended the match must still land, and the other player's counters must still go out.
            DebugManager::LogError("SendSetRecordlistCountAll: {}", error.what());
        }
    }
}

}  // namespace KythServer

#pragma once

#include "battle_server/handlers/server_handler.h"
#include "battle_server/state/match_state.h"

namespace KythServer::Handler {

// The battle phase: each creature of the active player, front row first, attacks what is ahead of it or steps forward.
class BattleTurnHandler : public ServerHandler {
public:
    using ServerHandler::ServerHandler;

    void OnBattleTurn();

private:
    // An enemy creature or the enemy hero, or neither, and how many rows lie between.
    struct Target {
        Core::CreatureState* Creature = nullptr;
        Core::PlayerState* Hero = nullptr;
        int Distance = 0;
    };
    enum class Scan { Silent, Logged };

    Target FindTarget(const Core::CreatureState& attacker, Scan scan) const;
    void CanAttack(Core::CreatureState& attacker);
    bool DoAttack(Core::CreatureState& attacker);
    void DoMove(Core::CreatureState& creature);
    void OnCreatureAttackBack(const Core::CreatureState& creature);
    void DoBoardCardActionEnd();

    void OnCreatureReadyAttackCreature(Core::CreatureState& attacker, Core::CreatureState& target);
    void OnCreatureReadyAttackHero(Core::CreatureState& attacker, Core::PlayerState& target);
    void OnCreatureAttackCreature(Core::CreatureState& attacker, Core::CreatureState& target, int distance);
    void OnCreatureAttackHero(Core::CreatureState& attacker, Core::PlayerState& target, int distance);

    // Rows, as the current player's creatures see them.
    int Forward() const;
    int GetAttackPosX(int row, int distance) const;
    int GetMovePosX(int row) const;
    bool GetIsOnEndPos(int row) const;
};

}  // namespace KythServer::Handler

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle_server/state/match_state.h"
#include "effect_engine/script_value.h"

// What the scripts of one object know during one trigger or one assignment run: the event, and their variables.
// A member that the event does not concern is null.
class ServerEffectCacheClass {
public:
    using Value = KythServer::ServerEffectParser::Value;
    using Ints = KythServer::ServerEffectParser::Ints;

    // Whose script runs.
    enum class Owner { Creature = 0, Player = 1, Field = 2, Card = 3 };

    std::string_view TriggerName;
    Owner TriggerType = Owner::Creature;
    bool TriggerInterruption = false;                              // set by a condition that does not hold
    std::shared_ptr<Ints> AssignField = std::make_shared<Ints>();  // the chosen field, or a field script's own
    KythServer::Core::CreatureState* PassiveTriggerCreature = nullptr;
    KythServer::Core::CreatureState* ActivateEffectCreature = nullptr;
    KythServer::Core::PlayerState* ActivateEffectPlayer = nullptr;  // null in field and assignment runs
    KythServer::Core::PlayerState* ActivateEffectCurrentPlayer = nullptr;
    const KythServer::Core::CardState* ActivateEffectCard = nullptr;
    std::string ActivateEffectSkillId;
    KythServer::Core::CreatureState* AttackTargetCreature = nullptr;
    KythServer::Core::PlayerState* AttackTargetPlayer = nullptr;

    int ComputeAssignCardUseType = 0;
    KythServer::Core::CardState* ComputeAssignCard = nullptr;
    KythCore::Skill* ComputeAssignSkill = nullptr;
    int ComputeAssignCardIndex = 0;
    KythServer::Core::PlayerState* ComputeAssignPlayer = nullptr;

    void SetEffectParserCache(std::string_view name, Value value);
    // "No value" for a name that was never stored.
    Value GetEffectParserCache(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Value>> variables_;  // a script has a dozen at most
};

// Running scripts, blocks and nodes against a run context.

#include "battle_server/server_manager.h"
#include "core/wrapping.h"
#include "effect_engine/operation.h"

// Overwrites the value of a known name in place, so a name occurs once at most and the lookup may
// stop at its first match.
void ServerEffectCacheClass::SetEffectParserCache(std::string_view name, Value value) {
    for (auto& [key, held] : variables_) {
        if (key != name) continue;
        held = std::move(value);
        return;
    }
    variables_.emplace_back(name, std::move(value));
}

ServerEffectCacheClass::Value ServerEffectCacheClass::GetEffectParserCache(std::string_view name) const {
    for (const auto& [key, held] : variables_) {
        if (key == name) return held;
    }
    return {};
}

namespace KythServer::ServerEffectParser {
namespace {

using Owner = ServerEffectCacheClass::Owner;

// Both flags must agree: a creature that is no longer alive but not marked NearDeath does not
// count, nor does a script whose owner is not a creature.
bool OwnerWasKilled(const ServerEffectCacheClass& context) {
    const Core::CreatureState* creature = context.ActivateEffectCreature;
    return context.TriggerType == Owner::Creature && creature && !creature->IsAlive && creature->NearDeath;
}

// A node that fails leaves the mark cleared, so it counts as passed.
bool ConditionsHold(const NodeList& conditions, ServerManager& server, ServerEffectCacheClass& context) {
    for (const ServerEffectParserNodeClass& node : Required(conditions, "TriggerNode in the block")) {
        // Cleared before each condition, since the context outlives the block and a mark from an
        // earlier one would otherwise stop this one. The first condition that sets it ends the
        // check, and later ones are not loaded.
        context.TriggerInterruption = false;
        node.Load(server, context);
        if (context.TriggerInterruption) return false;
    }
    return true;
}

// Only creature and player scripts are announced. A field or card script, or one whose owner is
// null in the context, sends nothing.
void SendFiringNotice(int add_type, ServerManager& server, const ServerEffectCacheClass& context) {
    MessageProtocol::OnCreatureTriggerEffectInfo notice{.Type = static_cast<int>(context.TriggerType),
                                                        .Condition = add_type};
    if (context.TriggerType == Owner::Creature && context.ActivateEffectCreature) {
        notice.TargetCreatureId = context.ActivateEffectCreature->NetId;
        if (const Core::Script& secret = context.ActivateEffectCreature->SecretEffect)
            notice.SecretEffectID = secret->Id;
    } else if (context.TriggerType == Owner::Player && context.ActivateEffectPlayer) {
        notice.PlayerIndex = context.ActivateEffectPlayer->IndexNum;
    } else {
        return;
    }
    server.SendToAll(std::move(notice));
}

}  // namespace

void ServerEffectParserNodeClass::Load(ServerManager& server, ServerEffectCacheClass& context) const {
    if (Type == "Node") {
        std::vector<Value> inputs;
        inputs.reserve(Import.size());
        // Inputs follow the order of Import, which must match the node's parameters. Each is a
        // copy that shares ownership of a list, so the list outlives an overwrite of its variable
        // while the node runs.
        for (const std::string& name : Import) inputs.push_back(context.GetEffectParserCache(name));
        server.OnEffectParser(NodeID, {inputs, OutputID, context});
    } else if (std::optional<Value> literal = Literal()) {
        // Any type but "Node" is tried as a literal. One that yields no value is only logged, so
        // the nodes after it still run.
        context.SetEffectParserCache(Required(OutputID, "OutputID for the literal"), std::move(*literal));
    } else {
        DebugManager::LogError("Node Type 有額外參數，請檢查: {}", Type);
    }
}

void StartAddClass::Action(ServerManager& server, ServerEffectCacheClass& context, bool status) {
    if (status && OwnerWasKilled(context)) return;
    // With IsContinue at 0 a block fires once: it passes while Count is 0 and is refused from 1
    // on.
    if (Triggering != context.TriggerName || (IsContinue == 0 && Count > 0)) return;
    if (!ConditionsHold(TriggerNode, server, context)) return;
    // Counted before the start nodes run, so that a trigger they raise finds Count already raised
    // and cannot fire a one-time block again. The count also stands if a start node throws.
    Count = Kyth::WrappingAdd(Count, 1);
    SendFiringNotice(AddType, server, context);
    for (const ServerEffectParserNodeClass& node : Required(StartNode, "StartNode in the block"))
        node.Load(server, context);
}

void EffectClass::Action(ServerManager& server, ServerEffectCacheClass& context, bool status) {
    // Blocks run in order and each tests the owner again, so with status set, a block that kills
    // its creature keeps the later ones from firing.
    for (StartAddClass& block : StartAdd) block.Action(server, context, status);
    // Summed afterwards, since a nested trigger may have run this very copy.
    Count = 0;
    for (const StartAddClass& block : StartAdd) Count = Kyth::WrappingAdd(Count, block.Count);
}

// An assignment has no trigger name, conditions or count. Its nodes run in order and pass results
// on through the context's variables.
void CardAssignClass::Action(ServerManager& server, ServerEffectCacheClass& context) const {
    for (const ServerEffectParserNodeClass& node : Required(StartNode, "StartNode in the assignment script", Id)) {
        node.Load(server, context);
    }
}

}  // namespace KythServer::ServerEffectParser

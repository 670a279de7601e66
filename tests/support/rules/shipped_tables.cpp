/*
 * Reads the game's tables and flattens them into lists that tests can walk. ShippedCalls goes
 * through the blocks of six script collections and resolves the literals handed to each call.
 * ShippedEffectUses picks the effect names out of those calls, then adds the attack effects of
 * cards and the effects of stage boards and field schedules. Both lists are built anew on each
 * call from the one shared set of tables.
 */
#include "support/rules/shipped_tables.h"

#include <map>

#include "effect_engine/operation.h"

namespace Testing {

using namespace KythServer::ServerEffectParser;
using Awaits = EffectUse::Awaits;

namespace {

// Literals are known by output name within one block, and trigger nodes go first so that later
// nodes can use their outputs. If "a" holds "spark" and nothing has set "b", a call importing both
// gets "spark" and no value.
void AddCalls(const std::string& script, const StartAddClass& block, std::vector<ScriptCallSite>& calls) {
    std::map<std::string, Value> literals;
    for (const NodeList* nodes : {&block.TriggerNode, &block.StartNode}) {
        for (const ServerEffectParserNodeClass& node : nodes->value()) {
            if (node.Type == "Node") {
                ScriptCallSite& call = calls.emplace_back(ScriptCallSite{script, node.NodeID});
                for (const std::string& name : node.Import) call.Inputs.push_back(literals[name]);
            }
            // A computed output stores no value, which also replaces an earlier literal of the
            // same name, so that a later call is not credited with a stale one.
            if (node.OutputID) literals[*node.OutputID] = node.Literal().value_or(Value());
        }
    }
}

// Which inputs of an action, counted from the last, name effects.
std::vector<std::pair<std::size_t, Awaits>> EffectInputs(const std::string& action) {
    // Script nodes that are not actions name no effects. The special cases below come before the
    // general rule, because that rule looks only at the last input.
    if (!Actions().contains(action)) return {};
    if (action.starts_with("Plays")) return {{3, Awaits::End}};
    if (action == "FieldEffectReplace") return {{3, Awaits::Hit}, {1, Awaits::Nothing}};
    if (action == "FieldEffectRemove") return {{2, Awaits::Hit}, {1, Awaits::Nothing}};
    if (action == "MonsterAttackEffectChange") return {{2, Awaits::Hit}, {1, Awaits::Hit}};
    if (Actions().at(action).Inputs.back() != Kind::Text) return {};
    return {{1, action.starts_with("Summon") || action == "UntiConversion" ? Awaits::End : Awaits::Hit}};
}

void AddStageEffects(const Tables& tables, const KythCore::StageContent& stage, std::vector<EffectUse>& uses) {
    for (const std::string& id : {stage.P1SetBoard, stage.P2SetBoard}) {
        const KythCore::InitBoard board = tables.LoadGameInitBoard(id).value();
        for (const auto& entry : board.List) uses.push_back({entry.EffectId, Awaits::End, "board " + id});
    }
    const KythCore::SetField schedule = tables.LoadGameInitField(stage.BoardEffecdID).value();
    for (const auto& entry : schedule.List) {
        uses.push_back({entry.EffectID, Awaits::Hit, "fields " + schedule.ID});
        uses.push_back({entry.AppearEffectId, Awaits::Nothing, "fields " + schedule.ID});
    }
}

}  // namespace

std::shared_ptr<const KythServer::KythGameManager::TableSource> ShippedTableSource() {
    return std::make_shared<KythServer::KythGameManager::FolderTableSource>(
        KYTH_TABLES_DIR, ResourcesLoadPathManager::JsonResourceHeadPath);
}

std::shared_ptr<Tables> LoadShippedTables(const std::string& language) {
    auto tables = std::make_shared<Tables>(ShippedTableSource(), ResourcesLoadPathManager(language));
    tables->LoadGameConfigurationAtRuntime();
    return tables;
}

// The shared tables are loaded on the first call and are const. A test that needs to change them,
// or wants another language, takes its own copy from LoadShippedTables.
std::shared_ptr<const Tables> ShippedTables() {
    static const std::shared_ptr<const Tables> tables = LoadShippedTables();
    return tables;
}

std::vector<ScriptCallSite> ShippedCalls() {
    const Tables& tables = *ShippedTables();
    std::vector<ScriptCallSite> calls;
    for (const EffectCollection* scripts : {&tables.EffectCollection, &tables.AppendEffectCollection,
                                            &tables.SkillPlayEffectCollection, &tables.AppendSkillPlayEffectCollection,
                                            &tables.FieldEffectCollection, &tables.AppendFieldEffectCollection}) {
        for (const EffectClass& script : scripts->EffectList) {
            for (const StartAddClass& block : script.StartAdd) AddCalls(script.Id, block, calls);
        }
    }
    return calls;
}

std::vector<EffectUse> ShippedEffectUses() {
    const Tables& tables = *ShippedTables();
    std::vector<EffectUse> uses;
    for (const ScriptCallSite& call : ShippedCalls()) {
        for (const auto& [from_last, awaited] : EffectInputs(call.Node)) {
            // With four inputs, a distance of 3 from the last reads index 1. A call with fewer
            // inputs than the distance makes the unsigned subtraction wrap, and at() throws.
            const auto* name = std::get_if<std::string>(&call.Inputs.at(call.Inputs.size() - from_last));
            // An input that is not a literal text still yields an entry, with an empty name, so
            // computed effect names stay visible in the list.
            uses.push_back({name ? *name : "", awaited, call.Script + " " + call.Node});
        }
    }
    for (const KythCore::Card& card : tables.CardCollection.CardList)
        uses.push_back({card.AttackEffectId, Awaits::Hit, card.Id});
    for (const KythCore::StageContent& stage : tables.StageCollection.StageList) AddStageEffects(tables, stage, uses);
    return uses;
}

}  // namespace Testing

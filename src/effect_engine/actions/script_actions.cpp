// The actions that give scripts to fields and creatures, or take them away. Each change is announced after it is made.

#include <algorithm>

#include "effect_engine/actions/action_support.h"

namespace KythServer::ServerEffectParser {
namespace {

using namespace Core;
using namespace MessageProtocol;

constexpr int kSecret = 0, kAttached = 1;  // which of a creature's scripts is meant
// Which collection of the configuration AppendScript searches for the id. MonsterAppendEffect is
// tied to the first, while MonsterAppendEffectFix lets the script choose.
constexpr int kFromCards = 0, kFromSkills = 1, kFromFields = 2;

// One message serves all the fields, since nothing in it depends on the field. Each field gets its
// script first and is sent out with the message afterwards, so that SendFieldEffect is given the
// field in its new state.
void FieldEffectReplace(Run& run, Ints fields, std::string_view script_id, std::string_view effect_id,
                        std::string_view icon_id, std::string_view appear_effect_id) {
    auto message = NewChange<OnFieldEffectInfo>(run, effect_id);
    message.AppendEffectId = script_id;
    message.IconID = icon_id;
    message.AppearEffectId = appear_effect_id;
    for (int id : fields) {
        FieldState& field = run.Server.ServerMainBoard.GetServerField(id);
        // The lookup stays inside the loop because GetTarget makes a new copy each time. A script
        // counts its own firings, so fields that shared one copy would use up each other's blocks
        // that fire only once.
        field.Effect = run.Server.Config().FieldEffectCollection.GetTarget(script_id);
        run.Server.SendFieldEffect(field, message);
    }
}

void FieldEffectRemove(Run& run, Ints fields, std::string_view effect_id, std::string_view appear_effect_id) {
    auto message = NewChange<OnFieldEffectInfo>(run, effect_id);
    // Condition 1 sets a removal apart from FieldEffectReplace, which leaves this member as
    // NewChange made it. The script and icon ids are likewise left alone here.
    message.Condition = 1;
    message.AppearEffectId = appear_effect_id;
    for (int id : fields) {
        FieldState& field = run.Server.ServerMainBoard.GetServerField(id);
        field.Effect = nullptr;
        run.Server.SendFieldEffect(field, message);
    }
}

// Gives a copy that belongs to the caller, or null after logging, be it for an unknown source or
// for an id that the collection lacks. Callers must expect null.
Script AppendScript(const Run& run, int source, std::string_view id) {
    const auto& config = run.Server.Config();
    if (source == kFromCards) return config.AppendEffectCollection.GetTarget(id);
    if (source == kFromSkills) return config.AppendSkillPlayEffectCollection.GetTarget(id);
    if (source == kFromFields) return config.AppendFieldEffectCollection.GetTarget(id);
    // The line can name one action outright: MonsterAppendEffect passes kFromCards, so an unknown
    // source can come only from MonsterAppendEffectFix.
    DebugManager::LogError("MonsterAppendEffectFix: _sourceType有額外參數 {}", source);
    return nullptr;
}

// Does the work of both append actions. The action's name is passed along only for the log line
// about an unknown slot.
void Append(std::string_view action, Run& run, const Guids& creatures, int slot, int source, std::string_view script_id,
            std::string_view effect_id) {
    auto message = NewChange<OnMonsterAppendEffectInfo>(run, effect_id);
    message.Condition = slot;
    message.SourceType = source;
    ForEachCreature(run, creatures, kTargetIsGone, [&](CreatureState& creature) {
        // There is room for one secret, so a new one takes the place of the old, and a lookup that
        // gives null leaves the slot empty. Attached scripts pile up instead, even when one with
        // the same id is already there.
        if (slot == kSecret) {
            creature.SecretEffect = AppendScript(run, source, script_id);
        } else if (slot != kAttached) {
            DebugManager::LogError("{}: condition有額外參數 {}", action, slot);
        } else if (const Script script = AppendScript(run, source, script_id)) {
            // The copy was made for this creature alone and nobody else holds it, so its contents
            // can be moved out.
            creature.AppendEffect.push_back(std::move(*script));
        }
        message.TargetCreatureId = creature.NetId;
        run.Server.SendToEach([&](const PlayerState& viewer) {
            // Only the owner learns which secret was set. The test compares addresses, so the
            // viewer must be the very PlayerState that the creature points to, not a copy of it.
            const bool is_hidden = slot == kSecret && &viewer != creature.ownerPlayerState;
            // The id has to be written for every viewer, because the one message is reused:
            // without the write, the real id meant for the owner would still be in it when the
            // next player's turn comes.
            message.AppendEffectId = is_hidden ? KythCore::kSecretId : script_id;
            return message;
        });
    });
}

void MonsterAppendEffect(Run& run, Guids creatures, int slot, std::string_view script_id, std::string_view effect_id) {
    Append("MonsterAppendEffect", run, creatures, slot, kFromCards, script_id, effect_id);
}

void MonsterAppendEffectFix(Run& run, Guids creatures, int slot, int source, std::string_view script_id,
                            std::string_view effect_id) {
    Append("MonsterAppendEffectFix", run, creatures, slot, source, script_id, effect_id);
}

// Takes off the first script of that id or, without an id, all that the slot holds.
void Strip(CreatureState& creature, int slot, std::optional<std::string_view> script_id) {
    std::vector<EffectClass>& attached = creature.AppendEffect;
    if (slot == kSecret) {
        // With an id given, a different secret stays where it is; without one, whatever secret
        // there is goes.
        if (creature.SecretEffect && (!script_id || creature.SecretEffect->Id == script_id))
            creature.SecretEffect = nullptr;
    } else if (slot != kAttached) {
        DebugManager::LogError("OnMonsterRemoveAppendEffectInfo: condition有額外參數 {}", slot);
    } else if (!script_id) {
        attached.clear();
    } else if (const auto found = std::ranges::find(attached, *script_id, &EffectClass::Id); found != attached.end()) {
        // For attached ids A, B, A, taking off A leaves B, A. Scripts behind the erased one move
        // up, so references into the list do not survive this.
        attached.erase(found);
    }
}

void Remove(Run& run, const Guids& creatures, int slot, std::optional<std::string_view> script_id,
            std::string_view effect_id) {
    auto message = NewChange<OnMonsterRemoveAppendEffectInfo>(run, effect_id);
    // Type 0 takes off one script by its id and type 1 clears the slot; in the second case the id
    // in the message is empty.
    message.RemoveType = script_id ? 0 : 1;
    message.Condition = slot;
    message.AppendEffectId = script_id.value_or("");
    ForEachCreature(run, creatures, kTargetIsGone, [&](CreatureState& creature) {
        Strip(creature, slot, script_id);
        message.TargetCreatureId = creature.NetId;
        run.Server.SendToAll(message);
    });
}

// The id counts as given even when it is empty text, so this action never clears a whole slot.
// Only MonsterRemoveAllAppendEffect passes no id.
void MonsterRemoveAppendEffect(Run& run, Guids creatures, int slot, std::string_view script_id,
                               std::string_view effect_id) {
    Remove(run, creatures, slot, script_id, effect_id);
}

void MonsterRemoveAllAppendEffect(Run& run, Guids creatures, int slot, std::string_view effect_id) {
    Remove(run, creatures, slot, std::nullopt, effect_id);
}

}  // namespace

// The actions above are local to this file, so this table is the way to reach them from outside. A
// new action has to be entered here before a script can call it.
OperationTable ScriptActions() {
    return {
        KYTH_OPERATION(FieldEffectReplace),        KYTH_OPERATION(FieldEffectRemove),
        KYTH_OPERATION(MonsterAppendEffect),       KYTH_OPERATION(MonsterAppendEffectFix),
        KYTH_OPERATION(MonsterRemoveAppendEffect), KYTH_OPERATION(MonsterRemoveAllAppendEffect),
    };
}

}  // namespace KythServer::ServerEffectParser

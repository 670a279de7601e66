/*
 * Applies the rules behind changes to a match's players, creatures and fields. Setters store a
 * clamped or raw value and then act on it: life reaching 0 ends the match, and health reaching 0
 * destroys the creature, both through the server that holds the state. Trigger methods run the
 * attached scripts with the server and the effect context, and a script may change the very object
 * it runs from.
 */
#include "battle_server/state/match_state.h"

#include <algorithm>

#include "battle_server/server_manager.h"
#include "core/wrapping.h"
#include "data/copy_and_shuffle.h"

namespace KythServer::Core {
namespace {

// The script is taken by value, so this copy keeps it alive even if the run replaces the holder's
// member. A null script does nothing.
void RunPinned(Script script, ServerManager& server, ServerEffectCacheClass& context, bool status) {
    if (script) script->Action(server, context, status);
}

}  // namespace

void PlayerState::SetLife(int value) {
    // The loss is measured against the unclamped value: going from 5 to -3 records 8 for the
    // opponent.
    if (value < life_) {
        for (PlayerState* other : Server->Players) {
            if (other != this) other->RecordCollection.Add("record_001", Kyth::WrappingSubtract(life_, value));
        }
    }
    // LifeMax must be set first. While it is still 0, SetLife(30) stores 0 and ends the match.
    life_ = std::min(value, LifeMax);
    if (life_ <= 0) Server->EndGame(*this);
}

void PlayerState::SetMana(int value) { mana_ = std::max(0, std::min(value, ManaMax)); }

void PlayerState::SetSkill(std::string id) {
    skill_ = std::move(id);
    Effect = Server->Config().SkillPlayEffectCollection.GetTarget(skill_);
}

void PlayerState::DeadAdd(const std::string& card_id) {
    // An id missing from the card table is dropped without a message.
    const KythCore::Card* card = Server->Config().CardCollection.Find(card_id);
    if (card && card->DetailType == KythCore::kCreature) Dead.push_back(card_id);
}

void PlayerState::DeadShuffle() { ExpandTools::Tools::Shuffle(Dead); }

void PlayerState::SkillTriggerEffect(ServerManager& server, ServerEffectCacheClass& context, bool status) {
    RunPinned(Effect, server, context, status);
}

void CardState::SetAttack(int value) { Attack = std::max(0, value); }

void CreatureState::SetAttack(int value) { attack_ = std::max(0, value); }

void CreatureState::SetHealth(int value) {
    health_ = value;
    if (value > 0) {
        NearDeath = false;
    } else if (!IsDead) {
        // Set before the destruction, so that a nested call at 0 or below is only logged and does
        // not destroy the creature twice.
        IsDead = true;
        Server->DestroyCreature(*this);
    } else {
        DebugManager::LogError("已經死亡過了，不處理: {} : KythServer.Core.CreatureState", value);
    }
}

void CreatureState::TriggerEffect(ServerManager& server, ServerEffectCacheClass& context, bool status) {
    RunPinned(Effect, server, context, status);
    if (const Script secret = SecretEffect) {
        secret->Action(server, context, status);
        // A secret that has not counted a firing stays, and so does a new secret that the run put
        // in its place.
        if (secret->Count > 0 && SecretEffect == secret) {
            SecretEffect = nullptr;
            DebugManager::Log("秘密發動後清除秘密");
        }
    }
    for (auto& script : DeepCloneTools::DeepClone(AppendEffect)) script.Action(server, context, status);
}

void FieldState::TriggerEffect(ServerManager& server, ServerEffectCacheClass& context, bool status) {
    RunPinned(Effect, server, context, status);
}

}  // namespace KythServer::Core

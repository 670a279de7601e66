/*
 * Runs the scripts that answer an event of the game. OnEffectTrigger looks the name up in
 * kTriggers, and the entry decides whose scripts run and what they learn of the creatures
 * involved. A Raising then makes a new context for each holder of scripts, so nothing written into
 * one context carries over to the next. Where several kinds of holder take part, fields go first,
 * then players, then creatures.
 */
#include "effect_engine/effect_trigger_handler.h"

#include <algorithm>

#include "battle_server/server_manager.h"
#include "effect_engine/run_context.h"

namespace KythServer::ServerEffectParser {
namespace {

using namespace Core;
using Owner = ServerEffectCacheClass::Owner;

// Whose scripts a trigger runs.
enum class Audience {
    PlayedCard,
    UsedSkill,
    TheCreature,  // even when it is dead
    TheLivingCreature,
    Everyone,  // fields, players, then every creature
    Attack,    // fields, players, then the creature
};

// How a context learns of the event's creatures.
enum class Link { None, CreatureIsPassive, OtherIsPassive, OtherIsTarget };

struct Trigger {
    std::string_view Name;
    Audience Runs;
    Link ForAll = Link::None;
    Link ForTheCreature = Link::None;  // only in its own run of an attack
};

// Read an entry as name, audience, link for all and link for the creature. For
// OnCreatureBeforeAttackCreature, fields and players run first with no target linked, and then the
// creature runs with Other as its target.
constexpr Trigger kTriggers[] = {
    {"OnUseSkill", Audience::UsedSkill},
    {"OnAfterUseSkill", Audience::Everyone},
    {"OnUseCard", Audience::PlayedCard},
    {"OnAfterOnUseCard", Audience::Everyone},
    {"OnSummon", Audience::TheCreature},
    {"OnAfterSummonCreature", Audience::Everyone, Link::CreatureIsPassive},
    {"OnStartTurn", Audience::Everyone},
    {"OnEndTurn", Audience::Everyone},
    {"OnBattleTurnEnd", Audience::Everyone},
    {"OnAfterCreatureDead", Audience::Everyone, Link::CreatureIsPassive},
    {"OnDead", Audience::TheCreature},
    {"OnCreaturePenetration", Audience::TheLivingCreature},
    {"OnCreatureReversePenetration", Audience::Everyone, Link::CreatureIsPassive},
    {"OnCreatureBeforeAttack", Audience::Attack},
    {"OnCreatureBeforeAttackCreature", Audience::Attack, Link::None, Link::OtherIsTarget},
    {"OnCreatureBeforeBeAttackCreature", Audience::Attack, Link::None, Link::OtherIsPassive},
    {"OnCreatureBeforeAttackHero", Audience::Attack},
    {"OnPlayerBeforeBeAttackCreature", Audience::Everyone, Link::CreatureIsPassive},
    {"OnCreatureAfterAttack", Audience::Attack},
    {"OnCreatureAfterAttackCreature", Audience::Attack, Link::None, Link::OtherIsTarget},
    {"OnCreatureAfterBeAttackCreature", Audience::Attack, Link::OtherIsPassive},
    {"OnCreatureAfterAttackHero", Audience::Attack},
    {"OnPlayerAfterBeAttackCreature", Audience::Everyone, Link::CreatureIsPassive},
};

// One raising of one trigger.
class Raising {
public:
    // Keeps references only, so it must be used up while the event's arguments are alive, as
    // OnEffectTrigger does by running it at once.
    Raising(ServerManager& server, const Trigger& trigger, const TriggerArguments& event)
        : server_(server), trigger_(trigger), event_(event) {}

    void Run() const {
        switch (trigger_.Runs) {
            case Audience::PlayedCard:
                return RunFresh(Owner::Card, server_.Config().EffectCollection,
                                Required(event_.Card, "card").DefaultCardId);
            case Audience::UsedSkill:
                return RunFresh(Owner::Player, server_.Config().SkillPlayEffectCollection, event_.SkillId);
            case Audience::TheCreature:
                // Neither tests for life nor passes a true status, because OnDead has to run in
                // full for a creature that is already dead.
                return RunCreature(Subject(), false);
            case Audience::TheLivingCreature:
                return RunIfLiving(Subject());
            case Audience::Everyone:
                RunFieldsAndPlayers(nullptr);
                // Life is tested when each creature's turn comes, so one that was killed by an
                // earlier script of this loop no longer answers.
                for (CreatureState* creature : server_.GetAllPlayerCreatureList()) RunIfLiving(*creature);
                return;
            case Audience::Attack:
                // The creature is named in the contexts of fields and players too, so their
                // scripts can tell whom the attack concerns. They may also kill it, which is why
                // its own test comes after them.
                RunFieldsAndPlayers(&Subject());
                return RunIfLiving(Subject());
        }
    }

private:
    CreatureState& Subject() const { return Required(event_.Creature, "creature"); }

    // Writes at most one member; with None both keep what they had. Other is passed on as it is,
    // whereas the event's creature goes through Required.
    void Apply(Link link, ServerEffectCacheClass& context) const {
        if (link == Link::CreatureIsPassive) context.PassiveTriggerCreature = &Subject();
        if (link == Link::OtherIsPassive) context.PassiveTriggerCreature = event_.Other;
        if (link == Link::OtherIsTarget) context.AttackTargetCreature = event_.Other;
    }

    ServerEffectCacheClass NewContext(Owner owner, PlayerState* player, CreatureState* creature) const {
        ServerEffectCacheClass context;
        context.TriggerName = trigger_.Name;
        context.TriggerType = owner;
        context.ActivateEffectPlayer = player;
        context.ActivateEffectCreature = creature;
        context.ActivateEffectCurrentPlayer = event_.CurrentPlayer;
        context.ActivateEffectCard = event_.Card;
        context.ActivateEffectSkillId = event_.SkillId;
        context.AttackTargetPlayer = event_.Hero;
        // A field's context keeps the list it was made with, because RunFieldsAndPlayers adds the
        // field's own id to it. With the event's list in its place, each field would add its id
        // there and the next would see it.
        if (event_.Fields && owner != Owner::Field) context.AssignField = event_.Fields;
        Apply(trigger_.ForAll, context);
        return context;
    }

    // Takes a new copy of the script on each use, so its firing counts start over: a block that
    // fires once can fire again the next time the card is played. The local pointer keeps the copy
    // alive while it runs.
    void RunFresh(Owner owner, const EffectCollection& scripts, const std::string& id) const {
        const Script script = scripts.GetTarget(id);
        ServerEffectCacheClass context = NewContext(owner, event_.CurrentPlayer, nullptr);
        Required(script, "script", id).Action(server_, context, false);
    }

    void RunFieldsAndPlayers(CreatureState* about) const {
        for (FieldState* field : server_.ServerMainBoard.GetAllServerHaveEffectField()) {
            ServerEffectCacheClass context = NewContext(Owner::Field, nullptr, about);
            context.AssignField->push_back(field->FieldId);
            field->TriggerEffect(server_, context, false);
        }
        for (PlayerState* player : server_.Players) {
            ServerEffectCacheClass context = NewContext(Owner::Player, player, about);
            player->SkillTriggerEffect(server_, context, false);
        }
    }

    // The creature's own link is applied after the one for all, so it would win if both wrote the
    // same member.
    void RunCreature(CreatureState& creature, bool status) const {
        ServerEffectCacheClass context = NewContext(Owner::Creature, creature.ownerPlayerState, &creature);
        Apply(trigger_.ForTheCreature, context);
        creature.TriggerEffect(server_, context, status);
    }

    void RunIfLiving(CreatureState& creature) const {
        // NearDeath is set by ChangeHealth for creatures whose announced change will kill them.
        // They still count as alive at that point, so IsAlive alone would let them answer.
        if (creature.IsAlive && !creature.NearDeath) RunCreature(creature, true);
    }

    ServerManager& server_;
    const Trigger& trigger_;
    const TriggerArguments& event_;
};

}  // namespace

// The names follow the order of the table and point to its literals, so they stay valid for the
// whole program.
std::vector<std::string_view> TriggerNames() {
    std::vector<std::string_view> names;
    for (const Trigger& trigger : kTriggers) names.push_back(trigger.Name);
    return names;
}

}  // namespace KythServer::ServerEffectParser

namespace KythServer::Handler {

using namespace ServerEffectParser;

void EffectTriggerHandler::OnEffectTrigger(std::string_view name, const TriggerArguments& arguments) {
    // Guard encloses Enter, so an error in a script, or the one thrown for an unknown name, passes
    // out of Enter before it reaches Guard.
    DebugManager::Guard(name, "OnEffectTrigger", [&] {
        server.ScriptRuns.Enter([&] {
            const auto trigger = std::ranges::find(kTriggers, name, &Trigger::Name);
            if (trigger == std::end(kTriggers)) {
                DebugManager::LogMissingMethod(name);
                throw std::invalid_argument("there is no such trigger");
            }
            Raising(server, *trigger, arguments).Run();
        });
    });
}

}  // namespace KythServer::Handler

// Whose scripts a trigger runs and with what context, and how blocks, secrets and attached scripts fire.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "effect_engine/effect_trigger_handler.h"
#include "support/rules/duel.h"

namespace {

using namespace KythServer;
using namespace KythServer::ServerEffectParser;
using namespace MessageProtocol;
using Testing::Duel;
using testing::ElementsAre;
using testing::IsEmpty;

// These tests put small scripts on creatures, players, fields and config entries, raise a trigger
// and check which scripts ran and in what order. Scripts report by logging a line that starts with
// "said ", and Said collects those lines from the captured error log. Raise sends a trigger
// straight to the server without playing a turn, while some tests use real plays and turn ends
// instead. The fixture shares one started duel, the log capture and a read position, so each call
// of Said returns just what is new. Tests that provoke faults take them out with TakeFaults and
// check them there.
struct Triggers : testing::Test {
    Triggers() { duel.Start(); }

    // The text goes into the JSON unescaped, so it must not contain quotes, nor two spaces in a
    // row, because Said cuts the line at the first double space.
    static Duel::Step Say(const std::string& text) { return {"LogInt", fmt::format(R"(["said {}", 0])", text)}; }

    // What scripts have said since the last call.
    Duel::Lines Said() {
        Duel::Lines said;
        const Duel::Lines lines = log.Texts(Kyth::Log::Level::Error);
        // heard moves past every line, also those that are not from Say, so nothing is read twice.
        // The 5 is the length of "said "; what follows the double space, such as the logged
        // number, is dropped.
        for (; heard < lines.size(); ++heard) {
            if (lines[heard].starts_with("said ")) said.push_back(lines[heard].substr(5, lines[heard].find("  ") - 5));
        }
        return said;
    }

    // A script that says "<who> <trigger>" at every trigger.
    Core::Script Herald(const std::string& who) {
        // One block for each trigger name. MakeScript builds a whole script, of which just the
        // single block is kept. A prefix such as "runner " must bring its own space.
        auto script = std::make_shared<EffectClass>();
        for (std::string_view name : TriggerNames()) {
            script->StartAdd.push_back(
                duel.MakeScript(std::string(name), {Say(fmt::format("{}{}", who, name))})->StartAdd[0]);
        }
        return script;
    }

    // The context holds the current player and no creatures. No turn ends, even with the default
    // name, so the same trigger can be raised repeatedly.
    void Raise(std::string_view name = "OnEndTurn") { duel.Server.OnEffectTrigger(name, {duel.Server.CurrentPlayer}); }

    Duel duel;
    Kyth::Log::Capture log;
    // Index of the first captured line that Said has not looked at yet.
    std::size_t heard = 0;
};

TEST_F(Triggers, ATurnRaisesThemInThisOrder) {
    duel.Summon("@raider", "grunt", 5, 0);
    duel.Summon("@fighter", "archer", 6, 0);
    // The guard at 2 stands right in front of the fighter at 6, while the raider at 5 has a free
    // way to the hero. So one turn shows both kinds of attack. The archer's 3 attack meets the
    // grunt's 3 health and the grunt's 2 meets the archer's 2, so both die, which gives the two
    // OnAfterCreatureDead lines.
    duel.Summon("@guard", "grunt", 2, 1);
    duel.Summon("@runner", "grunt", 11, 0).Effect = Herald("runner ");
    // An empty prefix makes this player's lines the bare trigger names that form most of the
    // expected list.
    duel.Player(1).Effect = Herald("");
    duel.Config->EffectCollection.EffectList[0].StartAdd.push_back(
        duel.MakeScript("OnSummon", {Say("OnSummon")})->StartAdd[0]);
    // Just the blocks are replaced, so the entry stays what it was otherwise and its lines carry
    // the prefix "skill ".
    duel.Config->SkillPlayEffectCollection.EffectList[0].StartAdd = Herald("skill ")->StartAdd;
    duel.Play(0, "grunt", 12);
    duel.Send(0, OnPlayHeroEffectInfo{"poke"});
    duel.EndTurn(0);

    Duel::Lines said = Said();
    // The runner hears many of the same triggers and would clutter the list, so of its lines just
    // the penetration one is kept.
    std::erase_if(said, [](const std::string& line) {
        return line.starts_with("runner") && line != "runner OnCreaturePenetration";
    });
    EXPECT_EQ(said, (Duel::Lines{"OnSummon",
                                 "OnAfterSummonCreature",
                                 "OnAfterOnUseCard",
                                 "skill OnUseSkill",
                                 "OnAfterUseSkill",
                                 "OnEndTurn",
                                 "OnCreatureBeforeAttack",
                                 "OnCreatureBeforeAttackHero",
                                 "OnPlayerBeforeBeAttackCreature",
                                 "OnCreatureAfterAttack",
                                 "OnCreatureAfterAttackHero",
                                 "OnPlayerAfterBeAttackCreature",
                                 "OnCreatureBeforeAttack",
                                 "OnCreatureBeforeAttackCreature",
                                 "OnCreatureBeforeBeAttackCreature",
                                 "OnAfterCreatureDead",
                                 "OnCreatureAfterAttack",
                                 "OnCreatureAfterAttackCreature",
                                 "OnCreatureAfterBeAttackCreature",
                                 "OnAfterCreatureDead",
                                 "runner OnCreaturePenetration",
                                 "OnCreatureReversePenetration",
                                 "OnBattleTurnEnd",
                                 "OnStartTurn"}));
}

TEST_F(Triggers, ABroadcastRunsFieldsThenPlayersThenTheCreaturesThatAreLeft) {
    // Makes seat 1 the current player, whom Raise passes on.
    duel.EndTurn(0);
    duel.Summon("@a", "grunt", 2, 0).Effect = duel.MakeScript("OnEndTurn", {Say("far")});
    duel.Summon("@b", "grunt", 13, 1).Effect = duel.MakeScript("OnEndTurn", {Say("near")});
    duel.Summon("@c", "grunt", 5, 1).Effect = duel.MakeScript("OnEndTurn", {Say("killed")});
    duel.Player(1).Effect = duel.MakeScript("OnEndTurn", {Say("player")});
    // The script on field 5 looks up the creature on its own field and destroys it, each step
    // taking the previous result as "$out". Fields run first, so @c is gone before the creatures'
    // turn and "killed" is never said.
    duel.Server.ServerMainBoard.GetServerField(5).Effect = duel.MakeScript(
        "OnEndTurn",
        {Say("field"), {"GetAssignField"}, {"Field2Monster", R"(["$out"])"}, {"MonsterDestroy", R"(["$out", 0, ""])"}});
    // Drops the events from the setup, since the list below must match exactly.
    duel.Forget();
    Raise();
    // The creature at 13 runs before the one at 2, although the latter was summoned first.
    EXPECT_THAT(Said(), ElementsAre("field", "player", "near", "far"));
    EXPECT_THAT(
        duel.TakeEvents(0),
        ElementsAre("OnCreatureDead TargetCreatureId=@c", "OnCreatureTriggerEffect Type=1 PlayerIndex=1",
                    "OnCreatureTriggerEffect TargetCreatureId=@b", "OnCreatureTriggerEffect TargetCreatureId=@a"));
}

TEST_F(Triggers, TheOtherCreatureOfAnAttackIsKnownToSomeRunsOnly) {
    struct Case {
        std::string Trigger, Getter;
        bool PlayersSeeIt;
    };
    Core::CreatureState &subject = duel.Summon("@a", "grunt", 8, 0), &other = duel.Summon("@b", "wall", 4, 1);
    for (const Case& test : {Case{"OnCreatureBeforeAttackCreature", "GetAttackTargetCreature", false},
                             Case{"OnCreatureAfterAttackCreature", "GetAttackTargetCreature", false},
                             Case{"OnCreatureBeforeBeAttackCreature", "GetPassiveTriggerMonster", false},
                             Case{"OnCreatureAfterBeAttackCreature", "GetPassiveTriggerMonster", true}}) {
        // The creature is reused for all four rows, so its attack goes back to 0 each time and the
        // result counts the runs that found it.
        other.SetAttack(0);
        // Three holders get the same script, which looks up the other creature and adds 1 to its
        // attack. A run that is not told of that creature leaves a fault instead.
        subject.Effect = other.Effect = duel.Player(0).Effect =
            duel.MakeScript(test.Trigger, {{test.Getter}, {"MonsterATK", R"(["$out", 0, 1, ""])"}});
        duel.Server.OnEffectTrigger(test.Trigger, {duel.Server.CurrentPlayer, &subject, &other});
        // 2 means that two runs knew the creature, and then no fault is left. 1 means that a
        // single run knew it and another one faulted.
        EXPECT_EQ(other.Attack(), test.PlayersSeeIt ? 2 : 1) << test.Trigger;
        EXPECT_EQ(Kyth::Log::TakeFaults().empty(), test.PlayersSeeIt) << test.Trigger;
    }
}

TEST_F(Triggers, ABlockFiresWhenEveryConditionHoldsOrFailsWithAnError) {
    Core::CreatureState& creature = duel.Summon("@a", "grunt", 12, 0);
    // Conditions are tried in order and the first that fails ends the list: one of the comparisons
    // fails, so neither the block nor the "asked" behind it says anything.
    creature.Effect = duel.MakeScript("OnEndTurn", {Say("fired")},
                                      {{"IntComparison", "[1, 1, 0]"}, {"IntComparison", "[1, 2, 0]"}, Say("asked")});
    Raise();
    EXPECT_THAT(Said(), IsEmpty());
    EXPECT_THAT(duel.Take(0), IsEmpty());

    // A condition that breaks counts as met. The null array causes one fault and the block still
    // fires. The comparison of 1 with 2 now stands among the steps, where its result does not stop
    // the next step.
    creature.Effect = duel.MakeScript("OnEndTurn", {{"IntComparison", "[1, 2, 0]"}, Say("fired")},
                                      {{"IntArrayComparison", "[null, [1], 0]"}});
    Raise();
    EXPECT_THAT(Said(), ElementsAre("fired"));
    EXPECT_THAT(Kyth::Log::TakeFaults(), testing::SizeIs(1));
}

TEST_F(Triggers, OnceOnlyBlocksFireAgainOnlyInAttachedScriptsAndASecretIsSpent) {
    const auto once = [&](const std::string& text) {
        Core::Script script = duel.MakeScript("OnEndTurn", {Say(text)});
        // 0 marks a block that fires once on its holder.
        script->StartAdd[0].IsContinue = 0;
        return script;
    };
    Core::CreatureState& creature = duel.Summon("@a", "grunt", 12, 0);
    creature.Effect = once("own");
    creature.SecretEffect = duel.MakeScript("OnEndTurn", {Say("secret")});
    // Makes the block a secret. It is not built with once, yet it is gone at the second OnEndTurn,
    // so firing is what spends it.
    creature.SecretEffect->StartAdd[0].AddType = 1;
    // Attached scripts are held by value, so the creature gets its own copy of this one.
    creature.AppendEffect = {*once("attached")};
    // No block answers to this trigger, and it must not use up those that wait for OnEndTurn.
    Raise("OnStartTurn");
    Raise();
    EXPECT_THAT(duel.Take(1),
                testing::Contains("OnCreatureTriggerEffect TargetCreatureId=@a Condition=1 SecretEffectID=made"));
    Raise();
    // The first OnEndTurn runs all three, the second just the attached one, whose once-only mark
    // has no effect there.
    EXPECT_THAT(Said(), ElementsAre("own", "secret", "attached", "attached"));
}

TEST_F(Triggers, AScriptThatReplacesItselfRunsToItsEndAndItsSuccessorStays) {
    Core::CreatureState& creature = duel.Summon("@a", "grunt", 12, 0);
    // The conversion replaces the script that is running it. The server has to keep the old one
    // alive until its last step, or "converted" would not be said.
    creature.Effect =
        duel.MakeScript("OnStartTurn", {{"UntiConversion", R"([["@a"], "wall", 0, ""])"}, Say("converted")});
    Raise("OnStartTurn");
    // The secret puts a new one in its own place while it fires. Spending the secret afterwards
    // must not remove the newcomer, which the check of the id "other" confirms.
    creature.SecretEffect =
        duel.MakeScript("OnEndTurn", {{"MonsterAppendEffect", R"([["@a"], 0, "other", ""])"}, Say("replaced")});
    duel.Server.ServerMainBoard.GetServerField(0).Effect =
        duel.MakeScript("OnEndTurn", {{"FieldEffectRemove", R"([[0], "", ""])"}, Say("removed")});
    Raise();
    EXPECT_THAT(Said(), ElementsAre("converted", "removed", "replaced"));
    EXPECT_EQ(creature.SecretEffect->Id, "other");
}

TEST_F(Triggers, ACreatureThatKillsItselfSkipsItsOtherBlocksButNotItsDeath) {
    Core::CreatureState& creature = duel.Summon("@a", "grunt", 12, 0);
    creature.Effect = Herald("");
    // The killing block goes in front, so the creature is dead before the herald's own OnEndTurn
    // block comes up. That block is skipped, while the OnDead block of the same script still runs.
    creature.Effect->StartAdd.insert(
        creature.Effect->StartAdd.begin(),
        duel.MakeScript("OnEndTurn", {{"MonsterHP", R"([["@a"], 1, 0, ""])"}})->StartAdd[0]);
    Raise();
    EXPECT_THAT(Said(), ElementsAre("OnDead"));
}

TEST_F(Triggers, ACopyOfAScriptHasLiteralsOfItsOwn) {
    // The step removes the second array from the first and changes that literal in place: [1, 2]
    // becomes [2].
    const Core::Script script = duel.MakeScript("OnEndTurn", {{"RemoveFieldInArray", "[[1, 2], [1]]"}});
    // The copy is the one that runs. If copying shared the literal, the original would shrink too,
    // and every later holder made from it would start with the wrong numbers.
    duel.Player(0).Effect = std::make_shared<EffectClass>(*script);
    Raise();
    const auto first_literal = [](const EffectClass& held) {
        return *held.StartAdd[0].StartNode->front().IntArray.Items;
    };
    EXPECT_THAT(first_literal(*duel.Player(0).Effect), ElementsAre(2));
    EXPECT_THAT(first_literal(*script), ElementsAre(1, 2));
}

TEST_F(Triggers, AMalformedScriptEndsItsTriggerAlone) {
    duel.Player(1).Effect = duel.MakeScript("OnEndTurn", {Say("later")});
    for (const char* block :
         {R"({"Triggering": "OnEndTurn", "StartNode": []})",
          R"({"Triggering": "OnEndTurn", "TriggerNode": [{"Type": "IntValue"}], "StartNode": []})"}) {
        duel.Player(0).Effect =
            std::make_shared<EffectClass>(EffectClass{"bad", {Kyth::FromJson<StartAddClass>(block)}});
        Raise();
        // Exactly one fault per raise: the first bad script ends the whole trigger, so the script
        // of seat 1 does not get to say "later".
        EXPECT_THAT(Kyth::Log::TakeFaults(), testing::SizeIs(1));
    }
    EXPECT_THAT(Said(), IsEmpty());
    // A name the server does not know is logged as not found, and the match carries on.
    Raise("OnNothing");
    EXPECT_TRUE(log.Contains("找不到: OnNothing"));
    Kyth::Log::TakeFaults();
}

TEST_F(Triggers, ScriptsThatTriggerEachOtherWithoutEndAreStoppedAndTheMatchGoesOn) {
    const Duel::Step destroy{"MonsterDestroy", R"(["$out", 2, ""])"},
        summon{"SummonMonster", R"([["grunt"], [0], 0, 0, 0])"};
    // Each summon sets off this script again. It destroys the newcomer, which frees field 0, and
    // summons two more, so the runs double at each level: 10 levels would already be about 1000
    // runs.
    duel.Player(0).Effect =
        duel.MakeScript("OnAfterSummonCreature", {{"GetPassiveTriggerMonster"}, destroy, summon, summon});
    duel.Play(0, "grunt", 12);
    // A single fault shows that the stop ends the whole chain and not just its innermost run.
    EXPECT_THAT(Kyth::Log::TakeFaults(), ElementsAre(testing::HasSubstr("without end")));
    EXPECT_EQ(duel.Take(0).back(), "OnPlayCardToClient");

    // A draw in an assignment script works out the assignments again, which draw again.
    std::vector<CardAssignClass>& assignments = duel.Config->CardAssignCollection.AssignList;
    // assignments refers to the live config, so a copy is needed to put the real scripts back.
    const std::vector<CardAssignClass> kept = assignments;
    for (CardAssignClass& assignment : assignments)
        assignment.StartNode = duel.Nodes({{"DrawCard", R"([[0], 0, ""])"}});
    duel.Play(0, "spark", 0);
    EXPECT_THAT(Kyth::Log::TakeFaults(), ElementsAre(testing::HasSubstr("without end")));
    // Restored before the turn ends, so that the last check shows an ordinary turn change after
    // both stops.
    assignments = kept;
    duel.EndTurn(0);
    EXPECT_EQ(duel.Server.CurrentPlayer, &duel.Player(1));
}

}  // namespace

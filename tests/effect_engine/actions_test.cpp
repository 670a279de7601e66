/*
 * Runs effect actions on a small prepared duel and checks both what they announce and what they
 * change. Scene builds the duel and the context of the run, and its Facts method turns the state
 * into sorted lines of text, so the state before a run can be compared with the state after it.
 * The first test takes the rows of kCases through that path, with the events of seat 1 and the
 * logged faults checked as well. The later tests use Scene for what a row cannot express, such as
 * message order, both inboxes, shuffling and deaths in mid-run.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "core/text.h"
#include "effect_engine/operation.h"
#include "support/rules/duel.h"

namespace {

using namespace KythServer;
using namespace KythServer::ServerEffectParser;
using Testing::Duel;
using testing::ElementsAre;

// Seat 0 has the grunt @a on field 12; seat 1 has the archer @b on 1 and the wall @w on 6. @b carries the secret "mark"
// and the attached scripts "mark", "other", "mark". Seat 1's graveyard holds grunt, archer, grunt. The run is seat 1's.
struct Scene {
    Scene() {
        // The order of the summons matters to later tests: @a is found as the first entry of
        // AllCreature and as the only creature of seat 0.
        duel.Start();
        duel.Summon("@a", "grunt", 12, 0);
        duel.Summon("@w", "wall", 6, 1);
        Core::CreatureState& archer = duel.Summon("@b", "archer", 1, 1);
        archer.SecretEffect = std::make_shared<EffectClass>(EffectClass{"mark"});
        // "mark" stands here twice besides being the secret, so a removal by id shows which copy
        // it takes. MonsterRemoveAppendEffect with "mark" leaves "secret mark +other +mark": only
        // the first attached copy goes.
        archer.AppendEffect = {{"mark"}, {"other"}, {"mark"}};
        // Field 3 and the archer share one script object. An action that wrote into the object
        // instead of replacing the pointer would change both, and the MonsterAppendEffect row for
        // @b would then show an unexpected new fact for field 3.
        duel.Server.ServerMainBoard.GetServerField(3).Effect = archer.SecretEffect;
        // Two grunts around an archer make the end of the pile visible. Removing one grunt leaves
        // "archer grunt" if the search starts at the front and "grunt archer" if it starts at the
        // back, and HeroCardStatusChange has a row for each.
        duel.Player(1).Dead = {"grunt", "archer", "grunt"};
        // @card is the first card in seat 1's hand, a grunt, which is why the rows that summon
        // from it expect a creature shown as @grunt.
        duel.Nickname(duel.Player(1).UniqueCardInHand[0], "@card");
        // This seat is where the TriggerPlayerIndex=1 of the announced events comes from. The
        // context only points at the player, which belongs to the duel.
        context.ActivateEffectPlayer = &duel.Player(1);
    }

    // What an action may change, one fact to a line.
    std::set<std::string> Facts() {
        // The set keeps the facts sorted, which the set_difference in the table test requires.
        // Equal facts collapse into one, so each line has to name its seat, creature or field to
        // stay distinct.
        std::set<std::string> facts;
        // A piece reads like "@a 2/3 at 12": attack, health, field. Facts are compared as plain
        // text, so stray blanks around a piece would make an unchanged creature look new.
        for (const std::string& piece : Kyth::Split(duel.Board(), ',')) facts.emplace(Kyth::Trim(piece));
        for (const Core::PlayerState* player : duel.Server.Players) {
            // Life and mana share a line, so a change of one repeats the other: taking 10 mana
            // from seat 0, which has 7, gives "seat 0 life 20 mana 0".
            facts.insert(fmt::format("seat {} life {} mana {}", player->IndexNum, player->Life(), player->Mana()));
            // Each pile becomes one fact with its cards in order, so a reordering counts as a
            // change. An emptied pile leaves just its name, as in "seat 1 deck".
            for (const std::string& pile : Kyth::Split(duel.Piles(player->IndexNum), '|')) {
                facts.insert(fmt::format("seat {} {}", player->IndexNum, Kyth::Trim(pile)));
            }
        }
        for (const Core::CreatureState* creature : duel.Server.GetAllPlayerCreatureList()) {
            const std::string name = duel.Show(Value(creature->NetId));
            // The archer starts as "@b carries secret mark +mark +other +mark". A creature without
            // scripts ends at the word "carries", which is what @b shows after UntiConversion has
            // turned it into a wall.
            std::string scripts = creature->SecretEffect ? " secret " + creature->SecretEffect->Id : "";
            for (const EffectClass& script : creature->AppendEffect) scripts += " +" + script.Id;
            // Only two-character names such as @a pass. A creature summoned by the action itself
            // shows as @grunt or @wall, so its row lists its place on the board but not its
            // scripts or attack type.
            if (name.size() > 2) continue;
            facts.insert(name + " carries" + scripts);
            // The part after the slash is empty for a creature without an attack effect, hence
            // expectations such as "@a attacks IgnoreDistance/".
            facts.insert(fmt::format("{} attacks {}/{}", name, creature->AttackType, creature->AttackEffectId));
        }
        for (const Core::FieldState* field : duel.Server.ServerMainBoard.GetAllServerField()) {
            // A field without a script still gets a line, so taking a script away shows up as the
            // new fact "field 3 plain".
            facts.insert(fmt::format("field {} {}", field->FieldId, field->Effect ? field->Effect->Id : "plain"));
        }
        return facts;
    }

    // The duel is declared ahead of the context because members are destroyed in reverse order:
    // the context, with its pointers into the duel, goes first.
    Duel duel;
    ServerEffectCacheClass context;
};

struct Case {
    // Inputs is a JSON array with the arguments of the action in order. Target lists often include
    // @nobody, an id without a creature: with ["@a", "@nobody", "@b"] MonsterATK handles @a and
    // stops there, without a fault, so @b gets no event.
    std::string Action, Inputs;
    // Parts that are zero or empty are left out of a line. Fields are given from seat 1's side:
    // field f becomes 15 - f, X is that divided by 4 and Y the remainder. So field 5 turns into 10
    // and reads X=2 Y=2, while field 15 turns into 0 and shows neither.
    Duel::Lines Events;         // as seat 1 gets them, less the fields that every change of this run carries
    // Lists only facts that were not there before. When MonsterHP takes 3 from @a and @w, the wall
    // goes from 1/5 to "@w 1/2 at 6", and the dead grunt appears only as "seat 0 dead grunt"; its
    // vanished board line is not mentioned.
    Duel::Lines NewFacts = {};  // in alphabetical order
    // A fault does not rule out earlier effects: FieldEffectReplace on fields 5 and 16 announces
    // and changes field 5 before it fails on 16, which is off the board.
    bool Fails = false;
};

// The first DrawCard row shows several limits at once. Seat 1 holds two cards and draws five from
// a deck of four. Archer and wall fill the hand to four cards; trap and grunt get status 1 and
// stay out of it, the grunt going to the graveyard. The fifth draw has source 1: it takes the
// front grunt of the graveyard for one life, 20 to 19, and that card does not fit either. So
// "grunt archer grunt" ends as "archer grunt grunt grunt".
const Case kCases[] = {
    {"PlaysSpecialEffect",
     R"([2, 1, [], [], [1], ["@a", "@b"], [3], [], "fx", 1, 1])",
     {"OnPlaysSpecialEffectGeneral TypeA=2 TypeB=1 MonsterB=@a FieldXB=3 HeroA=1 Condition=1 IsDelay=true",
      "OnPlaysSpecialEffectGeneral TypeA=2 TypeB=1 MonsterB=@b HeroA=1 Condition=1 IsDelay=true"}},
    {"PlaysSpecialEffectWithCreature",
     R"([["@a", "@nobody", "@b"], "fx", 0, 2])",
     {"OnPlaysSpecialEffect StartCreatureId=@a EndCreatureId=@a"}},
    {"PlaysSpecialEffectWithCreature", R"([null, "fx", 0, 0])", {}},
    {"PlaysEffectWithCreatureOneToMany",
     R"([["@nobody", "@a"], ["@b", "@nobody", "@w"], "fx", 1, 1])",
     {"OnPlaysSpecialEffect StartCreatureId=@nobody EndCreatureId=@b Condition=1 IsDelay=true"}},
    {"PlaysEffectWithCreatureOneToMany", R"([[], ["@b"], "fx", 0, 0])", {}},
    {"PlaysEffectWithCreatureManyToOne",
     R"([["@a", "@nobody", "@w"], ["@b", "@w"], "fx", 0, 0])",
     {"OnPlaysSpecialEffect StartCreatureId=@a EndCreatureId=@b"}},
    {"PlaysEffectWithFieldToCreature",
     R"([[1], ["@a"], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=1 StartFieldX=3 StartFieldY=2 EndCreatureId=@a"}},
    {"PlaysEffectWithHeroToCreature",
     R"([[0, 1], ["@a", "@nobody", "@b"], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=2 EndCreatureId=@a",
      "OnPlaysSpecialEffect Type=2 StartPlayerIndex=1 EndCreatureId=@a"}},
    {"PlaysEffectWithHeroSkillToCreature",
     R"([[1], ["@a"], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=3 StartPlayerIndex=1 EndCreatureId=@a"}},
    {"PlaysEffectWithCreatureToField",
     R"([["@nobody", "@a"], [14], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=4 StartCreatureId=@a EndFieldY=1"}},
    {"PlaysEffectWithFieldOneToMany",
     R"([[15, 0], [5, 6], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=5 EndFieldX=2 EndFieldY=2", "OnPlaysSpecialEffect Type=5 EndFieldX=2 EndFieldY=1"}},
    {"PlaysEffectWithFieldManyToOne",
     R"([[14, 11], [15, 0], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=5 StartFieldY=1", "OnPlaysSpecialEffect Type=5 StartFieldX=1"}},
    {"PlaysEffectWithHeroToField",
     R"([[1], [14], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=6 StartPlayerIndex=1 EndFieldY=1"}},
    {"PlaysEffectWithHeroSkillToField",
     R"([[1], [14], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=7 StartPlayerIndex=1 EndFieldY=1"}},
    {"PlaysSpecialEffectWithCreatureToHero",
     R"([["@a", "@nobody", "@b"], [1], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=8 StartCreatureId=@a EndPlayerIndex=1"}},
    {"PlaysEffectWithFieldToHero",
     R"([[14], [1], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=9 StartFieldY=1 EndPlayerIndex=1"}},
    {"PlaysSpecialEffectWithHeroToHero",
     R"([[0], [1], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=10 EndPlayerIndex=1"}},
    {"PlaysSpecialEffectWithHeroSkillToHero",
     R"([[1], [0], "fx", 0, 0])",
     {"OnPlaysSpecialEffect Type=11 StartPlayerIndex=1"}},

    {"MonsterATK",
     R"([["@a", "@nobody", "@b"], 0, -5, "fx"])",
     {"OnCreatureAtkChange TargetCreatureId=@a AtkChangeValue=-5"},
     {"@a 0/3 at 12"}},
    {"MonsterATK",
     R"([["@a"], 1, 7, null])",
     {"OnCreatureAtkChange TargetCreatureId=@a Condition=1 AtkChangeValue=7"},
     {"@a 7/3 at 12"}},
    {"MonsterHP",
     R"([["@a", "@w", "@nobody", "@b"], 0, -3, "fx"])",
     {"OnCreatureHpChange TargetCreatureId=@a HpChangeValue=-3",
      "OnCreatureHpChange TargetCreatureId=@w HpChangeValue=-3", "OnCreatureDead TargetCreatureId=@a"},
     {"@w 1/2 at 6", "seat 0 dead grunt"}},
    {"MonsterHP", R"([["@a"], 2, 9, "fx"])", {"OnCreatureHpChange TargetCreatureId=@a Condition=2 HpChangeValue=9"}},
    {"MonsterHPATK",
     R"([["@a"], 0, 1, 2, "fx"])",
     {"OnCreatureHpAtkChange TargetCreatureId=@a HpChangeValue=1 ATKChangeValue=2"},
     {"@a 4/4 at 12"}},
    {"MonsterHPATK",
     R"([["@a"], 1, 1, -2, "fx"])",
     {"OnCreatureHpAtkChange TargetCreatureId=@a Condition=1 HpChangeValue=1 ATKChangeValue=-2"},
     {"@a 0/1 at 12"}},
    {"MonsterAttackTypeChange",
     R"([["@a"], 1, "fx"])",
     {"OnCreatureAttackTypeChange TargetCreatureId=@a Condition=1"},
     {"@a attacks IgnoreDistance/"}},
    {"MonsterAttackTypeChange",
     R"([["@b"], 0, "fx"])",
     {"OnCreatureAttackTypeChange TargetCreatureId=@b"},
     {"@b attacks CommonAttack/Arrow"}},
    {"MonsterAttackEffectChange",
     R"([["@b"], "Spear", "fx"])",
     {"OnCreatureAttackEffectChange TargetCreatureId=@b AttackEffectId=Spear"},
     {"@b attacks IgnoreDistance/Spear"}},
    {"HeroHP", R"([[1, 2, 0], 0, 5, "fx"])", {"OnHeroHpChange TargetPlayerIndex=1 HpChangeValue=5"}},
    {"HeroHP",
     R"([[0, 1], 1, -4, "fx"])",
     {"OnHeroHpChange Condition=1 HpChangeValue=-4", "OnEndGame WinnerPlayerIndex=1",
      "OnHeroHpChange TargetPlayerIndex=1 Condition=1 HpChangeValue=-4"},
     {"seat 0 life -4 mana 7", "seat 1 life -4 mana 5"}},
    {"HeroMana", R"([[0], 0, -10, "fx"])", {"OnHeroManaChange ManaChangeValue=-10"}, {"seat 0 life 20 mana 0"}},
    {"HeroMana",
     R"([[0], 1, 99, "fx"])",
     {"OnHeroManaChange Condition=1 ManaChangeValue=99"},
     {"seat 0 life 20 mana 10"}},

    {"DrawCard",
     R"([[1], 5, "fx"])",
     {"OnDrawCard Hand=[@card,#spark,#archer,#wall] DealtSource=[0,0,0,0,1] DealtStatus=[0,0,1,1,1] "
      "DealtDeadCount=[0,0,0,0,1] "
      "DealtCards=[#archer,#wall,#trap,#grunt,#grunt] LifeChange=[20,20,20,20,19]"},
     {"seat 1 dead archer grunt grunt grunt", "seat 1 deck", "seat 1 hand grunt spark archer wall",
      "seat 1 life 19 mana 5"}},
    {"DrawCard", R"([[0], 0, "fx"])", {"OnOpponentDrawCard HandCount=2"}},
    {"GainCardInHand",
     R"([[0, 1], "wall", "fx"])",
     {"OnOpponentGainCard HandCount=3 DealtCardCount=1 DealtStatus=[0]",
      "OnGainCardInHand Hand=[@card,#spark,#wall] DealtCards=[#wall] DealtStatus=[0]"},
     {"seat 0 hand grunt spark wall", "seat 1 hand grunt spark wall"}},
    {"GainCardInHand", R"([[0], "unknown", "fx"])", {}, {}, true},
    {"ThrowCardInHand",
     R"([[0, 1], ["spark", "grunt", "spark"], "fx"])",
     {"OnOpponentThrowCardInHand RemoveCards=[#grunt,#spark]", "OnThrowCardInHand Hand=[@card] RemoveCards=[#spark]"},
     {"seat 0 hand", "seat 1 hand grunt"}},
    {"RemoveDeadCard",
     R"([[1, 0], ["wall", "grunt"], "fx"])",
     {"OnRemoveDeadCard TriggerPlayerIndex=1 RemoveCardArray=[grunt]", "OnRemoveDeadCard"},
     {"seat 1 dead archer grunt"}},
    {"RemoveDeadCard", R"([[2], [], "fx"])", {}, {}, true},
    {"HeroShuffleCard", R"([[1], 2, "fx"])", {}},
    {"HeroCardStatusChange", R"([[1], 0, 0, 0, ["x", "y"], "fx"])", {}, {"seat 1 deck x y archer wall trap grunt"}},
    {"HeroCardStatusChange", R"([[1], 1, 0, 1, ["x", "y"], "fx"])", {}, {"seat 1 dead grunt archer grunt x y"}},
    {"HeroCardStatusChange", R"([[1], 1, 1, 0, ["grunt"], "fx"])", {}, {"seat 1 dead archer grunt"}},
    {"HeroCardStatusChange", R"([[1], 1, 1, 1, ["grunt"], "fx"])", {}, {"seat 1 dead grunt archer"}},

    {"SummonMonster",
     R"([["wall", "ghost", "grunt", "archer"], [12, 14, 15], 1, 0, 1])",
     {"OnSummonCreature CardNetId=@grunt CardId=grunt DefaultId=grunt DeadStatusType=1 CardIndex=2 EffectID=SummonA"},
     {"@grunt 2/3 at 15"}},
    {"SummonMonster", R"([["wall"], [15], 2, 0, 0])", {}, {}, true},
    {"SummonMonster", R"([["unknown"], [15], 0, 0, 0])", {}, {}, true},
    {"SummonMonster", R"([["wall"], [16], 0, 0, 0])", {}, {}, true},
    {"SummonMonsterAddEffect",
     R"([["wall"], [15], 0, 0, 0, "rise"])",
     {"OnSummonCreature CardOwnerIndex=1 CardNetId=@wall CardId=wall DefaultId=wall EffectID=rise"},
     {"@wall 1/5 at 15"}},
    {"SummonMonsterAddEffectFix",
     R"([["wall"], [15], [0], 0, 0, "rise"])",
     {"OnSummonCreature CardNetId=@wall CardId=wall DefaultId=wall CardIndex=2 EffectID=rise"},
     {"@wall 1/5 at 15"}},
    {"SummonMonsterAddEffectFix", R"([["wall"], [15], [], 0, 0, "rise"])", {}},
    {"SummonMonsterWithUniqueCard",
     R"([["@nobody", "@card"], [14, 15], 0, 0])",
     {"OnSummonCreature CardOwnerIndex=1 CardNetId=@grunt CardId=grunt DefaultId=grunt EffectID=SummonA"},
     {"@grunt 2/3 at 15"}},
    {"SummonMonsterWithUniqueCardAddEffect",
     R"([["@card"], [15], 1, 0, "rise"])",
     {"OnSummonCreature CardNetId=@grunt CardId=grunt DefaultId=grunt CardIndex=2 EffectID=rise"},
     {"@grunt 2/3 at 15"}},
    {"SummonMonsterWithUniqueCardAddEffectFix",
     R"([["@card"], [15], [1], 0, "rise"])",
     {"OnSummonCreature CardOwnerIndex=1 CardNetId=@grunt CardId=grunt DefaultId=grunt EffectID=rise"},
     {"@grunt 2/3 at 15"}},
    {"MonsterDestroy",
     R"([["@w", "@a", "@a", "@b"], 0, "fx"])",
     {"OnCreatureDead TargetCreatureId=@w DeadType=1", "OnCreatureDead TargetCreatureId=@a"},
     {"seat 0 dead grunt"}},
    {"MonsterDestroy", R"([["@a"], 2, "fx"])", {"OnCreatureDead TargetCreatureId=@a DeadType=1"}},
    {"MoveMonsterField",
     "[[1, 12, 0], [6, 15, 2], 0]",
     {"OnMoveMonsterField CreatureOneId=@a CreatureOneY=3"},
     {"@a 2/3 at 15"}},
    {"MoveMonsterField",
     "[[12, 1], [15, 6], 1]",
     {"OnMoveMonsterField CreatureOneId=@b CreatureTwoId=@w CreatureOneX=3 CreatureOneY=2 CreatureTwoX=2 "
      "CreatureTwoY=1"},
     {"@b 3/2 at 6", "@w 1/5 at 1"}},
    {"MoveMonsterField", "[[15], [12], 2]", {"OnMoveMonsterField CreatureTwoId=@a CreatureTwoY=3"}, {"@a 2/3 at 15"}},
    {"MoveMonsterField", "[[15], [12], 3]", {}},
    {"UntiConversion",
     R"([["@b"], "wall", 1, "fx"])",
     {"OnUntiConversion UnitId=@b CardId=wall SummonType=1"},
     {"@b 1/5 at 1", "@b attacks /", "@b carries"}},
    {"UntiConversion", R"([["@b"], "ghost", 0, "fx"])", {}},

    {"FieldEffectReplace",
     R"([[5, 16], "other", "fx", "icon", "appear"])",
     {"OnFieldEffect FieldX=2 FieldY=2 AppendEffectId=other IconID=icon AppearEffectId=appear"},
     {"field 5 other"},
     true},
    {"FieldEffectReplace",
     R"([[3], "unknown", "fx", "", ""])",
     {"OnFieldEffect FieldX=3 AppendEffectId=unknown"},
     {"field 3 plain"}},
    {"FieldEffectRemove",
     R"([[3], "fx", "fade"])",
     {"OnFieldEffect Condition=1 FieldX=3 AppearEffectId=fade"},
     {"field 3 plain"}},
    {"MonsterAppendEffect",
     R"([["@a", "@b"], 0, "other", "fx"])",
     {"OnMonsterAppendEffect TargetCreatureId=@a AppendEffectId=secret",
      "OnMonsterAppendEffect TargetCreatureId=@b AppendEffectId=other"},
     {"@a carries secret other", "@b carries secret other +mark +other +mark"}},
    {"MonsterAppendEffectFix",
     R"([["@a"], 1, 2, "mark", "fx"])",
     {"OnMonsterAppendEffect TargetCreatureId=@a Condition=1 SourceType=2 AppendEffectId=mark"},
     {"@a carries +mark"}},
    {"MonsterAppendEffectFix",
     R"([["@b"], 0, 1, "trap", "fx"])",
     {"OnMonsterAppendEffect TargetCreatureId=@b SourceType=1 AppendEffectId=trap"},
     {"@b carries +mark +other +mark"}},
    {"MonsterRemoveAppendEffect",
     R"([["@b"], 0, "other", "fx"])",
     {"OnMonsterRemoveAppendEffect TargetCreatureId=@b AppendEffectId=other"}},
    {"MonsterRemoveAppendEffect",
     R"([["@b"], 1, "mark", "fx"])",
     {"OnMonsterRemoveAppendEffect TargetCreatureId=@b Condition=1 AppendEffectId=mark"},
     {"@b carries secret mark +other +mark"}},
    {"MonsterRemoveAllAppendEffect",
     R"([["@b"], 0, "fx"])",
     {"OnMonsterRemoveAppendEffect TargetCreatureId=@b RemoveType=1"},
     {"@b carries +mark +other +mark"}},
    {"MonsterRemoveAllAppendEffect",
     R"([["@b"], 1, "fx"])",
     {"OnMonsterRemoveAppendEffect TargetCreatureId=@b RemoveType=1 Condition=1"},
     {"@b carries secret mark"}},

    // Outside an assignment run there is nobody to answer.
    {"SingleFieldAssign", "[[0]]", {}, {}, true},
    {"AllFieldAssign", "[0]", {}, {}, true},
    {"NoneAssign", "[0]", {}, {}, true},
};

// Shortens an event line to what is particular to its row. OnRemoveDeadCard keeps its
// TriggerPlayerIndex because there the value follows the seat whose graveyard is searched: the row
// for seats 1 and 0 expects it on the first line and, being zero, not on the second.
std::string WithoutCommonFields(const std::string& line) {
    // The leading blank belongs to the pattern. It keeps AppendEffectId and AttackEffectId from
    // matching and leaves no double blank behind.
    const std::string shorter = Kyth::ReplaceAll(line, " EffectId=fx", "");
    return line.starts_with("OnRemoveDeadCard") ? shorter : Kyth::ReplaceAll(shorter, " TriggerPlayerIndex=1", "");
}

TEST(Actions, EachAnnouncesAndChangesWhatItShouldAndNothingElse) {
    // Holds views, not copies, of the action names. They stay valid because the strings live in
    // kCases; the loop must therefore keep taking its rows by reference.
    std::set<std::string_view> covered;
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.Action + " " + test.Inputs);
        // A fresh scene for each row keeps the rows independent of each other and of their order.
        Scene scene;
        // Has to be taken before the run, since Facts reads the live state of the duel.
        const std::set<std::string> before = scene.Facts();
        scene.duel.Run({{test.Action, test.Inputs}}, scene.context);

        Duel::Lines events, new_facts;
        // The events are those sent to seat 1, so hidden cards of seat 0 appear as counts, as in
        // OnOpponentDrawCard, while seat 1's own cards are named.
        std::ranges::transform(scene.duel.TakeEvents(1), std::back_inserter(events), WithoutCommonFields);
        // Yields what is in the later facts but not in the earlier ones, in sorted order.
        // MonsterHP with condition 2 and value 9 leaves @a at 2/3, so that row has an event but no
        // new fact.
        std::ranges::set_difference(scene.Facts(), before, std::back_inserter(new_facts));
        EXPECT_EQ(events, test.Events);
        EXPECT_EQ(new_facts, test.NewFacts);
        // Checked in both directions: a fault in a row that should pass fails the test, and so
        // does a missing fault in a row marked as failing.
        EXPECT_EQ(!Kyth::Log::TakeFaults().empty(), test.Fails);
        covered.insert(test.Action);
    }
    // Rows repeat names, but the set counts each once. An action added to the registry without a
    // row here makes the two sizes differ.
    EXPECT_EQ(covered.size(), Actions().size());
}

TEST(Actions, AChangeNamesItsRunAndIsFollowedByItsRefreshes) {
    Scene scene;
    scene.context.TriggerName = "OnDead";
    // Seat 0 has a single creature, so the first entry is @a, and its name is expected as
    // TriggerCreatureId below.
    scene.context.ActivateEffectCreature = scene.duel.Server.GetPlayerCreatureList(scene.duel.Player(0))[0];
    // The last step has no targets. It announces nothing, yet a board refresh still follows it,
    // which accounts for the second OnUpdateBoard in a row but one.
    scene.duel.Run({{"MonsterATK", R"([["@w"], 0, 1, "fx"])"},
                    {"HeroMana", R"([[1], 0, 1, "fx"])"},
                    {"MonsterHP", R"([[], 0, 1, "fx"])"}},
                   scene.context);
    const std::string run = " TriggerName=OnDead TriggerPlayerIndex=1 TriggerCreatureId=@a EffectId=fx";
    // Take returns the refreshes too, which the events of the table leave out. This is seat 0's
    // inbox, so the mana change of seat 1 is followed by OnUpdateOpponentAttributes as well as by
    // the board.
    EXPECT_THAT(scene.duel.Take(0),
                ElementsAre("OnCreatureAtkChange" + run + " TargetCreatureId=@w AtkChangeValue=1", "OnUpdateBoard",
                            "OnHeroManaChange" + run + " TargetPlayerIndex=1 ManaChangeValue=1", "OnUpdateBoard",
                            "OnUpdateOpponentAttributes", "OnUpdateBoard"));
}

TEST(Actions, AssignActionsAnswerTheOwnerAloneInItsView) {
    Scene scene;
    KythCore::Skill skill{"poke"};
    // Without this player the three assign actions end in a fault, as the last rows of the table
    // expect.
    scene.context.ComputeAssignPlayer = &scene.duel.Player(1);
    scene.context.ComputeAssignCardUseType = 1;
    // The context keeps a pointer to the local skill, and the run writes its result through it, so
    // the skill has to outlive the run.
    scene.context.ComputeAssignSkill = &skill;
    scene.duel.Run({{"AllFieldAssign", "[0]"}, {"NoneAssign", "[0]"}, {"SingleFieldAssign", "[[0, 5]]"}},
                   scene.context);

    std::vector<KythCore::CardAssignResultClass> answers;
    // Treats whatever lies in seat 1's inbox as an answer, so it relies on the run sending that
    // seat nothing but OnHowUseCardInfo.
    for (const auto& message : scene.duel.Inbox[1])
        answers.push_back(message.As<MessageProtocol::OnHowUseCardInfo>()->ToAssignResult());
    // FieldsAre matches the members by position and needs one matcher for each, so a new or moved
    // member of CardAssignResultClass has to be followed here. The 1 is the card use type set
    // above.
    const auto answer = [](int type, Ints fields) { return testing::FieldsAre(type, 1, Kyth::Guid(), "poke", fields); };
    // Fields are turned to seat 1's side as 15 - f, so 0 and 5 become 15 and 10. The first number
    // tells the answers apart: 0 for all fields, 3 for none, 1 for a single field.
    EXPECT_THAT(answers, ElementsAre(answer(0, {}), answer(3, {}), answer(1, {15, 10})));
    // The skill ends up with the fields of the last answer, already turned to the owner's side.
    EXPECT_THAT(skill.SkillAssignResult->FieldAssignResult, ElementsAre(15, 10));
    EXPECT_THAT(scene.duel.Inbox[0], testing::IsEmpty());
}

TEST(Actions, AnEmptyDeckGivesTheGraveyardBackAndThenNothingAtALifeEach) {
    Scene scene;
    // With no deck and one card in the graveyard, two draws reach both stages: the first gives the
    // archer back, the second finds nothing.
    scene.duel.Player(0).Deck.clear();
    scene.duel.Player(0).Dead = {"archer"};
    scene.duel.Run({{"DrawCard", R"([[0], 2, "fx"])"}}, scene.context);
    // A step without an output name stores under "out". The draw that found nothing still takes a
    // place in the list, shown as a dash.
    EXPECT_EQ(scene.duel.Show(scene.context.GetEffectParserCache("out")), "[#archer,-]");
    // Both draws cost a life, 20 to 19 and then 18. Source 1 is the graveyard and 2 stands for
    // nothing left; the hand grows from two cards to three, not four.
    EXPECT_THAT(scene.duel.TakeEvents(1),
                ElementsAre("OnOpponentDrawCard HandCount=3 DealtCardCount=2 DealtSource=[1,2] DealtStatus=[0,2] "
                            "DealtDeadCount=[1,1] LifeChange=[19,18]"));

    scene.duel.Play(0, "archer", 13);
    // The creature just played is taken to be the last entry of AllCreature. Setting its health to
    // zero kills it, and its card, having come from the graveyard once, must not go there again.
    scene.duel.Server.AllCreature.back().SetHealth(0);
    EXPECT_THAT(scene.duel.Player(0).Dead, testing::IsEmpty()) << "a card returns only once";
}

TEST(Actions, AShuffleReordersTheChosenPileAlone) {
    Scene scene;
    Core::PlayerState& player = scene.duel.Player(1);
    // Both piles start with the same sorted letters, so the untouched deck can serve as the
    // reference for the shuffled graveyard.
    player.Deck = player.Dead = Kyth::Split("a b c d e f g h i j k l", ' ');
    scene.duel.Run({{"HeroShuffleCard", R"([[1], 1, "fx"])"}}, scene.context);
    EXPECT_TRUE(std::ranges::is_sorted(player.Deck));
    // A shuffle may by chance leave the order as it was, but with twelve distinct cards that is
    // one arrangement in 479001600.
    EXPECT_FALSE(std::ranges::is_sorted(player.Dead));
    // Compares contents regardless of order, which shows that no card was lost or doubled.
    EXPECT_THAT(player.Dead, testing::UnorderedElementsAreArray(player.Deck));
}

TEST(Actions, EveryAnnouncedWoundIsDealtEvenWhenADeathTriggerRemovesATarget) {
    // Both actions that wound are tried with the same targets, each on its own scene; the extra
    // zero in the second leaves attack as it is.
    for (const Duel::Step& wounds : {Duel::Step{"MonsterHP", R"([["@a", "@w", "@b"], 0, -3, "fx"])"},
                                     Duel::Step{"MonsterHPATK", R"([["@a", "@w", "@b"], 0, -3, 0, "fx"])"}}) {
        Scene scene;
        // The first creature is @a. Its 3 health is used up by the wound, and its death then
        // destroys @w, the next target on the list.
        scene.duel.Server.AllCreature.front().Effect =
            scene.duel.MakeScript("OnDead", {{"MonsterDestroy", R"([["@w"], 0, "fx"])"}});
        scene.duel.Run({wounds}, scene.context);
        // An empty board needs every stage to work: the wall has 5 health and would survive the
        // wound with 2, so only the trigger can remove it, and @b has to be reached after that
        // removal.
        EXPECT_EQ(scene.duel.Board(), "");
    }
}

}  // namespace

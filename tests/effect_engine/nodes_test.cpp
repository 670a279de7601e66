/*
 * Runs single nodes of the effect engine on one prepared duel and compares the result, as text,
 * with what a table expects. The NodeTest fixture fills the duel and the context; its Outcome
 * method clears the old result, runs the node and turns a stored value, a comparison or a fault
 * into one string. Further tests cover what single rows cannot: a context with nothing in it,
 * lists shared between variables, and two random draws in succession.
 */
#include <gmock/gmock.h>

#include <set>

#include "effect_engine/operation.h"
#include "support/rules/duel.h"

namespace {

using namespace KythServer::ServerEffectParser;
using Testing::Duel;
using testing::ElementsAre;

// Seat 0 has the grunt @a on field 12 and the wall @w on 9; seat 1 has the archer @b on 1, and lost the grunt @dead
// on 6. The run is @b's, in seat 0's turn.
struct NodeTest : testing::Test {
    NodeTest() {
        duel.Start();
        // The context keeps the addresses of creatures as they are summoned, so they must stay
        // valid while later summons add to the duel.
        context.PassiveTriggerCreature = &duel.Summon("@a", "grunt", 12, 0);
        context.AttackTargetCreature = &duel.Summon("@w", "wall", 9, 0);
        context.ActivateEffectCreature = &duel.Summon("@b", "archer", 1, 1);
        // Setting the health to zero kills the grunt but leaves it findable by id: GetAllMonster
        // omits it, while Monster2Field still answers 6 and its health reads 0. Its card is also
        // what seat 1's graveyard holds.
        duel.Summon("@dead", "grunt", 6, 1).SetHealth(0);
        // A life other than 20 makes the seats distinguishable, so [1, 0, 1] has to give
        // [11,20,11].
        duel.Player(1).SetLife(11);
        // Even a script with no content counts as an effect, so FilterNoneEffectFieldWithField
        // drops 3 from [4, 3, 2].
        duel.Server.ServerMainBoard.GetServerField(3).Effect = std::make_shared<EffectClass>();
        duel.Nickname(duel.Player(0).UniqueCardInHand[0], "@grunt card");
        duel.Nickname(duel.Player(0).UniqueCardInHand[1], "@spark card");
        context.ActivateEffectCard = &duel.Server.GetUniqueCardInAllCard(duel.Player(0).UniqueCardInHand[0]);
        // The owner of the run and the player whose turn it is are different seats here. If both
        // were the same, a getter reading the wrong one would still give the expected index.
        context.ActivateEffectPlayer = context.ComputeAssignPlayer = &duel.Player(1);
        context.ActivateEffectCurrentPlayer = context.AttackTargetPlayer = &duel.Player(0);
        *context.AssignField = {7};
    }

    // What the node stored, or "holds", "stops" or "fails".
    std::string Outcome(const std::string& node, const std::string& inputs) {
        // The context lasts through the whole table, so without this reset a node that stores
        // nothing would seem to have given the result of the row before.
        context.SetEffectParserCache("out", {});
        // A comparison that stops the run sets this flag, and it would otherwise still be set for
        // the next comparison.
        context.TriggerInterruption = false;
        duel.Run({{node, inputs}}, context);
        // Faults are looked at first, so a failing comparison is not reported as holding. Taking
        // them also keeps them out of the next row. A node that fails must leave "out" empty; the
        // longer text makes a breach of that visible in the mismatch.
        if (!Kyth::Log::TakeFaults().empty()) return Variable("out") == "nothing" ? "fails" : "fails, yet stores";
        // Comparisons answer through the interruption flag and not through a stored value.
        if (node.ends_with("Comparison")) return context.TriggerInterruption ? "stops" : "holds";
        return Variable("out");
    }
    std::string Variable(const std::string& name) { return duel.Show(context.GetEffectParserCache(name)); }

    Duel duel;
    ServerEffectCacheClass context;
};

struct Case {
    std::string Node, Inputs, Outcome;
    // Part of a log text that has to appear. When it is empty the log is not checked.
    std::string Logs = "";
};

// The NumberOperation rows show two rules. Results wrap at 32 bits: 2147483647 plus 1 gives
// -2147483648, and 65536 times 65536 gives 0. Lists of different length are worked up to the end
// of the shorter: [1, 2, 3] minus [10, 20] gives [-9,-18]. Of the field lists, AddFieldInArray
// sorts and does not add a value already there, though it keeps older duplicates, so [9, 2, 2]
// with [2, 5] becomes [2,2,5,9]. RemoveFieldInArray takes out one match for each value: [4, 3, 4]
// less [4] is [3,4].
const Case kCases[] = {
    {"LogInt", R"(["x", 4])", "4", "x  LogInt: 4"},
    {"LogIntArray", R"(["x", []])", "[]", "x  LogIntArray.count: 0"},
    {"LogStringArray", R"(["x", ["y"]])", "[y]", "x  LogStringArray: y"},
    {"LogGuidArray", R"(["x", ["@a"]])", "[@a]", "x  LogGuidArray.count: 1"},

    {"GetComputeAssignPlayerIndex", "[]", "[1]"},
    {"GetAssignField", "[]", "[7]"},
    {"GetActivateEffectCard", "[]", "[@grunt card]"},
    {"GetPassiveTriggerMonster", "[]", "[@a]"},
    {"GetActivateEffectMonster", "[]", "[@b]"},
    {"GetAttackTargetCreature", "[]", "[@w]"},
    {"GetAttackTargetPlayer", "[]", "[0]"},
    {"GetPassiveTriggerMonsterPlayerIndex", "[]", "[0]"},
    {"GetActivateEffectPlayerIndex", "[]", "[1]"},
    {"GetActivateEffectCurrentPlayerIndex", "[]", "[0]"},

    {"GetAllMonster", "[]", "[@b,@w,@a]"},
    {"GetMonsterWithPlayer", "[[0, 1]]", "[@w,@a,@b]"},
    {"GetMonsterWithPlayer", "[[2]]", "fails"},
    {"GetPlayerStatusInt", "[[1, 0, 1], 0]", "[11,20,11]"},
    {"GetPlayerStatusInt", "[[0, 1], 1]", "[7,5]"},
    {"GetPlayerStatusInt", "[[0], 2]", "[2]"},
    {"GetPlayerStatusInt", "[[0], 3]", "[4]"},
    {"GetPlayerStatusInt", "[[0, 1], 4]", "[0,1]"},
    {"GetPlayerStatusInt", "[[0, 1], 5]", "[1,0]"},
    {"GetPlayerStatusInt", "[[0], 6]", "[]", "GetPlayerStatusInt 意料外的參數: 6"},
    {"GetPlayerStatusStringArray", "[[1, 0], 0]", "[archer,wall,trap,grunt]"},
    {"GetPlayerStatusStringArray", "[[1], 1]", "[grunt]"},
    {"GetPlayerStatusStringArray", "[[1], 2]", "[grunt,spark]"},
    {"GetPlayerStatusStringArray", "[[], 0]", "[]", "playerIndexList.Count 數量為0"},
    {"GetPlayerStatusGuidArray", "[[0], 0]", "[@grunt card,@spark card]"},
    {"GetPlayerStatusGuidArray", "[[0], 1]", "[]", "GetPlayerStatusGuidArray 意料外的參數: 1"},
    {"GetCardInDead", "[[1]]", "[grunt]"},
    {"GetCardInDead", "[[]]", "fails"},
    {"GetCardStatusInt", R"([["grunt", "wall"], 1])", "[3,5]"},
    {"GetCardStatusInt", R"([["grunt"], 3])", "[2147483647]", "GetSingleCardStatusInt 意料外的參數: 3"},
    {"GetCardStatusInt", R"([["unknown"], 0])", "fails"},
    {"GetCardStatusString", R"([["archer"], 3])", "[IgnoreDistance]"},
    {"GetCardDataStatusInt", R"([["@grunt card", "@nobody"], 2])", "[2,0]"},
    {"GetCardDataStatusString", R"([["@spark card", "@nobody"], 1])", "[Sorcery,null]"},
    {"GetCardDataStatusString", R"([["@spark card"], 4])", "[]", "GetCardDataStatusString 意料外的參數: 4"},
    {"GetMonsterStatusInt", R"([["@a", "@dead"], 1])", "[3,0]"},
    {"GetMonsterStatusInt", R"([["@a", "@b"], 4])", "[0,1]"},
    {"GetMonsterStatusInt", R"([["@w"], 5])", "[2]"},
    {"GetMonsterStatusInt", R"([["@nobody"], 0])", "fails"},
    {"GetMonsterStatusString", R"([["@a", "@w"], 0])", "[Creature,Build]"},
    {"GetMonsterStatusString", R"([["@b"], 2])", "[archer]"},

    {"GetField", "[4]", "[3,2,1,0]"},
    {"GetField", "[9]", "[]", "GetField 意料外的參數: 9"},
    {"GetFieldWithPlayer", "[[0], 0]", "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]"},
    {"GetFieldWithPlayer", "[[0], 1]", "[8,9,10,11,12,13,14,15]"},
    {"GetFieldWithPlayer", "[[1], 2]", "[15,14,13,12,11,10,9,8]"},
    {"GetFieldWithPlayer", "[[0], 3]", "[0,1,2,3,12,13,14,15]"},
    {"GetFieldWithPlayer", "[[0], 5]", "[0,1,2,3]"},
    {"GetFieldWithPlayer", "[[0], 6]", "[4,5,6,7,8,9,10,11]"},
    {"GetFieldWithPlayer", "[[0], 7]", "[8,9,10,11]"},
    {"GetFieldWithPlayer", "[[0], 8]", "[4,5,6,7]"},
    {"GetFieldWithField", "[[13], 0, 0]", "[]"},
    {"GetFieldWithField", "[[6], 14, 0]", "[14,10,7,5,4,2]"},
    {"GetFieldWithField", "[[5], 7, 0]", "[10,9,8,6,4,2,1,0]"},
    {"GetFieldWithField", "[[5], 15, 0]", "[]", "GetFieldwithField1"},
    {"GetFieldWithField", "[[5], 0, 2]", "[]", "GetFieldwithField2"},
    {"GetFieldWithFieldWithPlayer", "[[0], [13], 0, 0]", "[9]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [15, 5], 1, 1]", "[9,5]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [0], 2, 1]", "[4,0]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [4, 6], 3, 0]", "[5]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [5, 6], 4, 0]", "[6,7]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [5], 5, 0]", "[4,6]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [5], 6, 0]", "[1,4,6,9]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [5], 7, 1]", "[0,5,1,2,4,6,8,9,10]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [6], 8, 0]", "[4,5,7]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [6], 9, 1]", "[2,6,10,14]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [10], 10, 0]", "[2,6]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [6], 11, 0]", "[10,14]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [6], 12, 0]", "[4,5]"},
    {"GetFieldWithFieldWithPlayer", "[[0], [5], 13, 0]", "[6,7]"},
    {"GetFieldWithFieldWithPlayer", "[[], [5], 0, 0]", "fails"},
    {"Field2Monster", "[[12, 6, 1, 12]]", "[@a,@b,@a]"},
    {"Field2Monster", "[[16]]", "fails"},
    {"Monster2Field", R"([["@w", "@dead", "@nobody"]])", "[9,6,0]"},
    {"FilterEmptyFieldWithField", "[[6, 9, 6]]", "[6,6]"},
    {"FilterNoneEffectFieldWithField", "[[4, 3, 2]]", "[4,2]"},
    {"FilterNoneEffectFieldWithField", "[[-1]]", "fails"},

    {"IntComparison", "[3, 3, 0]", "holds"},
    {"IntComparison", "[3, 3, 1]", "stops"},
    {"IntComparison", "[2, 3, 2]", "holds"},
    {"IntComparison", "[3, 3, 3]", "holds"},
    {"IntComparison", "[4, 3, 4]", "stops"},
    {"IntComparison", "[3, 3, 5]", "stops"},
    {"IntComparison", "[1, 2, 6]", "holds", "意外的參數: IntComparison"},
    {"IntArrayComparison", "[[1, 5, 9], [1, 6], 0]", "stops"},
    {"IntArrayComparison", "[[1, 6, 9], [1, 6], 0]", "holds"},
    {"IntArrayComparison", "[[], [1], 5]", "stops"},
    {"StringComparison", R"([null, "", 0])", "stops"},
    {"StringComparison", R"([null, null, 0])", "holds"},
    {"StringComparison", R"(["a", "A", 1])", "holds"},
    {"StringArrayComparison", R"([["Build"], ["Build", "Creature"], 0])", "holds"},
    {"StringArrayComparison", R"([null, ["Build"], 0])", "fails"},

    {"GetQuantityforIntArray", "[[4, 4]]", "[2]"},
    {"GetQuantityforStringArray", "[[]]", "[0]"},
    {"GetQuantityforMonster", R"([["@a"]])", "[1]"},
    {"IntArrayToInt", "[[7, 8, 9], 2]", "9"},
    {"IntArrayToInt", "[[7], -1]", "fails"},
    {"IntArrayToInt", "[[], 0]", "fails", "Node: IntArrayToInt 輸入陣列數量為0"},
    {"StringArrayToString", R"([["a", "b"], 1])", "b"},
    {"GuidArrayToGuid", R"([["@a"], 0])", "@a"},
    {"IntToIntArray", "[5]", "[5]"},
    {"StringToStringArray", R"(["a"])", "[a]"},
    {"GuidToGuidArray", R"(["@a"])", "[@a]"},
    {"NumberOperation", "[[2147483647], [1], 0]", "[-2147483648]"},
    {"NumberOperation", "[[1, 2, 3], [10, 20], 1]", "[-9,-18]"},
    {"NumberOperation", "[[65536, 3], [65536, -2], 2]", "[0,-6]"},
    {"NumberOperation", "[[1], [1], 7]", "[]", "NumberOperation _condition"},
    {"GetRandomInt", "[[4, 4, 4], 2]", "[4,4]"},
    {"GetRandomInt", "[[4], -1]", "fails"},
    {"GetRandomString", R"([["a"], 5])", "[a]"},
    {"GetRandomMonster", R"([["@a"], 0])", "[]", "GetRandomMonster 亂數的最小值大於等於最大值，請檢查: min: 0  max: 0"},
    {"CreatRandomInt", "[5, 5, 2]", "[5,5]"},
    {"CreatRandomInt", "[5, 6, 3]", "[5,5,5]"},
    {"CreatRandomInt", "[6, 2, 1]", "fails", "min: 6  max: 2"},
    {"CreatRandomInt", "[6, 2, 0]", "[]"},

    {"FilterMonsterWithPlayer", R"([["@a", "@dead", "@b"], [1, 0]])", "[@dead,@b]", "數量超過1"},
    {"FilterMonsterWithPlayer", "[[], []]", "[]"},
    {"FilterMonsterWithPlayer", R"([["@a"], []])", "fails"},
    {"FilterCreature", R"([["@w", "@a"]])", "[@a]"},
    {"FilterBuilding", R"([["@w", "@a"]])", "[@w]"},
    {"FilterCardStatusString", R"([["grunt", "wall"], 0, "Build"])", "[wall]"},
    {"FilterCardStatusInt", R"([["grunt", "wall", "archer"], 2, 3, 2])", "[grunt,archer]"},
    {"FilterUniqueCardStatusString", R"([["@grunt card", "@spark card", "@nobody"], 1, "Goblin"])", "[@grunt card]"},
    {"FilterUniqueCardStatusInt", R"([["@grunt card", "@nobody"], 0, 0, 0])", "[@nobody]"},
    {"FilterUnitStatusString", R"([["@a", "@b"], 1, "Elf"])", "[@b]"},
    {"FilterUnitStatusInt", R"([["@a", "@b", "@w"], 0, 2, 3])", "[@a,@w]"},
    {"FilterUnitStatusInt", R"([["@a"], 9, 1, 5])", "[@a]", "GetSingleMonsterStatusInt 意料外的參數: 9"},
    {"AddMonsterInArray", R"([["@a", "@dead"], ["@b", "@a"]])", "[@b,@a]"},
    {"RemoveMonsterInArray", R"([["@a", "@b", "@a"], ["@a"]])", "[@b,@a]"},
    {"AddFieldInArray", "[[9, 2, 2], [2, 5]]", "[2,2,5,9]"},
    {"RemoveFieldInArray", "[[4, 3, 4], [4]]", "[3,4]"},
    {"SortMonsterArray", R"([["@b", "@w", "@nobody", "@a"], 0, 0])", "[@w,@a,@b]"},
    {"SortMonsterArray", R"([["@b", "@w", "@a"], 1, 1])", "[@w,@a,@b]"},
    {"SortMonsterArray", R"([["@w", "@b", "@a"], 2, 0])", "[@b,@a,@w]"},
    {"SortMonsterArray", R"([["@b", "@w"], 4, 0])", "[@w,@b]", "SortMonsterArray _condition"},

    {"getallmonster", "[]", "fails", "找不到: getallmonster 的方法，請檢查"},
    {"IntToIntArray", "[]", "fails", "EffectParserHandler InvokeMethod"},
    {"IntToIntArray", "[1, 2]", "fails"},
    {"IntToIntArray", R"(["one"])", "fails"},
    {"IntToIntArray", "[null]", "fails"},
    {"HeroHP", R"([5, 0, 1, "Null"])", "fails", "EffectParserHandler InvokeMethod"},
    {"HeroHP", R"([null, 0, 1, "Null"])", "fails", "EffectHandler OnEffectUse"},
};

// All rows run on the same duel and context, so a row must not change the board, the players or
// the assigned field that later rows read.
TEST_F(NodeTest, EveryNodeGivesWhatItsInputsCallFor) {
    std::set<std::string_view> covered;
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.Node + " " + test.Inputs);
        // The capture has to exist before the node runs, and a new one for each row keeps earlier
        // messages from satisfying the check.
        const Kyth::Log::Capture log;
        EXPECT_EQ(Outcome(test.Node, test.Inputs), test.Outcome);
        EXPECT_TRUE(test.Logs.empty() || log.Contains(test.Logs));
        covered.insert(test.Node);
    }
    // Looks for each registered node by name instead of comparing sizes, because the table also
    // uses HeroHP, which is an action, and a name that does not exist.
    for (const auto& [name, node] : Nodes()) EXPECT_TRUE(covered.contains(name)) << name;
    // Pins the total of nodes and actions, so adding or removing either means changing this number
    // too.
    EXPECT_EQ(Nodes().size() + Actions().size(), 113u);
}

TEST_F(NodeTest, GettersFailForWhatTheRunDoesNotHave) {
    // Drops the players, creatures and card that the fixture had set; the duel itself stays as it
    // was.
    context = {};
    for (const char* node : {"GetActivateEffectPlayerIndex", "GetAttackTargetCreature", "GetActivateEffectCard",
                             "GetPassiveTriggerMonsterPlayerIndex"}) {
        EXPECT_EQ(Outcome(node, "[]"), "fails") << node;
    }
    // The same node works in the table, where the context has a player. GetFieldWithField, given
    // no fields to start from, returns an empty list even without one.
    EXPECT_EQ(Outcome("GetField", "[0]"), "fails");
    EXPECT_EQ(Outcome("GetFieldWithField", "[[], 0, 0]"), "[]");
    // The table expects [1,0] for this input, so the value depends on the context. With an empty
    // context the node still answers instead of failing.
    EXPECT_EQ(Outcome("GetPlayerStatusInt", "[[0, 1], 5]"), "[0,1]");
}

TEST_F(NodeTest, ListsAreSharedBetweenVariablesAndChangedInPlace) {
    // The four steps pass one list along under different names. The assigned field starts as [7],
    // adding 2 makes it [2,7], and a request for nine random values out of two hands back the same
    // list. Removing 7 through "all" therefore leaves [2] in AssignField itself.
    duel.Run({{"GetAssignField", "[]", "cells"},
              {"AddFieldInArray", R"(["$cells", [2]])", "more"},
              {"GetRandomInt", R"(["$more", 9])", "all"},
              {"RemoveFieldInArray", R"(["$all", [7]])"}},
             context);
    EXPECT_THAT(*context.AssignField, ElementsAre(2));
    // The list is both the one changed and the one read, so the removal must cope with its second
    // input shrinking under it.
    EXPECT_EQ(Outcome("RemoveFieldInArray", R"(["$cells", "$cells"])"), "[]");

    // The second step stores under "out", yet "mine" shows the added archer, since monster lists
    // are changed in place as well.
    duel.Run({{"GetMonsterWithPlayer", "[[0]]", "mine"}, {"AddMonsterInArray", R"(["$mine", ["@b"]])"}}, context);
    EXPECT_EQ(Variable("mine"), "[@w,@a,@b]");
}

TEST_F(NodeTest, TwoDrawsInOneMomentDiffer) {
    // Four draws over nearly the whole range of int make an equal pair of results practically
    // impossible by chance. A generator seeded anew from the clock at each call could repeat
    // itself within one moment.
    const std::string wide = "[-2147483648, 2147483647, 4]";
    EXPECT_NE(Outcome("CreatRandomInt", wide), Outcome("CreatRandomInt", wide));
}

}  // namespace

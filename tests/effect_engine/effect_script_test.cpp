// Scripts as their files hold them, and their lookup by id.

#include <gmock/gmock.h>

#include "core/json.h"
#include "support/rules/duel.h"

namespace {

using namespace KythServer::ServerEffectParser;
using testing::ElementsAre;

// Two scripts share the id "a", and only the first has an entry in StartAdd, so reading that entry
// from the copy proves which one was found.
TEST(EffectScript, ALookupCopiesTheFirstOfItsIdOrNamesWhatTheListHolds) {
    EffectCollection file;
    for (const char* script : {R"({"Id": "a", "StartAdd": [{"Triggering": "OnDead", "TriggerNode": [],
                                   "StartNode": [{"Type": "IntArray", "OutputID": "x", "IntArray": [1]}], "Count": 2}]})",
                               R"({"Id": "a", "Count": 9})", R"({"Id": "b", "Unknown": 1})"}) {
        file.EffectList.push_back(Kyth::FromJson<EffectClass>(script));
    }
    // The unknown key is passed over and leaves the script with default members.
    EXPECT_THAT(file.EffectList[2].StartAdd, testing::IsEmpty());

    const auto copy = file.GetTarget("a");
    EXPECT_EQ(copy->StartAdd.at(0).Count, 2);
    // These two writes go through the copy at different depths. Both the node list and its items
    // sit behind pointers, so copying only the pointers would let the change reach the stored
    // script.
    copy->StartAdd[0].Count = 0;
    copy->StartAdd[0].StartNode->front().IntArray.Items->push_back(2);
    EXPECT_EQ(file.EffectList[0].StartAdd[0].Count, 2);
    EXPECT_THAT(*file.EffectList[0].StartAdd[0].StartNode->front().IntArray.Items, ElementsAre(1));

    const Kyth::Log::Capture log;
    // Ids are compared with case, so "A" finds nothing. The log then gives the wanted id, the
    // count and the ids in list order.
    EXPECT_EQ(file.GetTarget("A"), nullptr);
    EXPECT_THAT(log.Texts(Kyth::Log::Level::Error),
                ElementsAre("_id: A", "EffectList.count: 3", "a", "a", "b", "效果清單找不到對應ID,請確認錯誤: A"));
}

TEST(EffectScript, ALiteralOfAnUnknownTypeStoresNothing) {
    Testing::Duel duel;
    ServerEffectCacheClass context;
    const Kyth::Log::Capture log;
    // The two nodes differ only in the case of the type name, which must match exactly.
    for (const char* node : {R"({"Type": "intValue", "OutputID": "x", "IntValue": 3})",
                             R"({"Type": "IntValue", "OutputID": "y", "IntValue": 3})"}) {
        Kyth::FromJson<ServerEffectParserNodeClass>(node).Load(duel.Server, context);
    }
    EXPECT_TRUE(std::holds_alternative<std::monostate>(context.GetEffectParserCache("x")));
    EXPECT_EQ(std::get<int>(context.GetEffectParserCache("y")), 3);
    EXPECT_TRUE(log.Contains("Node Type 有額外參數，請檢查: intValue"));
}

}  // namespace

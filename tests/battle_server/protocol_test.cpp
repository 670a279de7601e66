/*
 * Checks the translation between operation codes, their names and their JSON bodies, in both
 * directions. A body that leaves out fields is filled with defaults, while one of the wrong shape
 * must throw and not yield a half-read record.
 */
#include <gmock/gmock.h>

#include "battle_server/protocol/message.h"
#include "core/json.h"

namespace {

using namespace MessageProtocol;

std::string Compact(const std::string& json) { return Kyth::PrintJson(Kyth::ParseJson(json)); }

// The codes run without a gap from 0 to 55. The fixed numbers below catch a shift of the whole
// list, which the round trip alone would not notice.
TEST(Protocol, EveryCodeHasItsNameAndItsRecordSurvivesJson) {
    for (int number = 0; number < 56; ++number) {
        const auto code = static_cast<OperationToClient>(number);
        const ClientMessage message = FromJson(code, "{}");
        EXPECT_EQ(message.Code(), code);
        EXPECT_EQ(FindOperationToClient(message.Name()), code);
        EXPECT_EQ(ToJson(FromJson(code, ToJson(message))), ToJson(message));
    }
    EXPECT_EQ(NameOf(OperationToClient{42}), "OnSummonCreature");
    EXPECT_EQ(NameOf(OperationToClient{56}), "");
    EXPECT_EQ(FindOperationToServer("OnBattleTurnEnd"), OperationToServer{6});
    EXPECT_FALSE(FindOperationToServer("onplaycard"));
}

TEST(Protocol, RecordsTravelAsPlainObjects) {
    EXPECT_EQ(Compact(ToJson(ServerMessage(OnPlayCardInfo{{}, 3, 1, 13}))),
              R"({"CardNetId":"00000000-0000-0000-0000-000000000000","CardSetX":3,"CardSetY":1,"MapIndex":13})");
    EXPECT_THAT(Compact(ToJson(ClientMessage(OnHowUseCardInfo{}))), testing::HasSubstr(R"("FieldAssignResult":null)"));

    // A null leaves the field at its default and an unknown key is ignored. Asking for another
    // record type gives a null pointer.
    const ClientMessage hit = FromJson(OperationToClient::OnHeroHpChange,
                                       R"({"HpChangeValue": -2, "EffectId": "Arrow", "TriggerName": null, "New": 1})");
    EXPECT_EQ(hit.As<OnHeroHpChangeInfo>()->HpChangeValue, -2);
    EXPECT_EQ(hit.As<OnHeroHpChangeInfo>()->EffectId, "Arrow");
    EXPECT_FALSE(hit.As<OnHeroManaChangeInfo>());
    EXPECT_EQ(FromJson(OperationToClient::OnUpdateUniqueCardAttributes, R"({"Cost": 4})")
                  .As<OnUpdateUniqueCardAttributesInfo>()
                  ->Cost,
              4);

    // 4294967296 is 2 to the 32nd and would become 0 if it were cut to 32 bits.
    for (const char* body :
         {"", "null", "[]", R"({"MapIndex": "13"})", R"({"MapIndex": 4294967296})", R"({"CardNetId": "x"})"}) {
        EXPECT_THROW(FromJson(OperationToServer::OnPlayCard, body), Kyth::JsonError) << body;
    }
    EXPECT_THROW(FromJson(OperationToServer{7}, "{}"), Kyth::JsonError);
}

}  // namespace

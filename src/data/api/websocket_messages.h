/*
 * Describes the frames that the client and the API server exchange over the WebSocket. A frame is
 * an envelope naming the API, which AskWith or ResponseWith joins to a payload type; the aliases
 * further down give each API its request and its answer. An API whose answer has nothing to carry
 * uses the bare received envelope. The types hold data only. The describe lists hand the member
 * names to generic code, so a member and its entry in the list must change together.
 */
#pragma once

// The frames of the WebSocket API.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/describe.h"
#include "data/client/server_answers.h"

namespace WebSocketMessageProtocol {

// ---- Envelopes

struct OnWebSocketMessageSendBase {
    std::string api;
    // A double is exact only up to 9007199254740992, which has 16 digits, so a parser that reads
    // numbers as doubles would round such an id.
    std::string pkgid;  // 19 digits, too many for a JSON number
};
BOOST_DESCRIBE_STRUCT(OnWebSocketMessageSendBase, (), (api, pkgid))

struct OnWebSocketMessageReceivedBase {
    std::string api;
    std::string pkgid;
    // Zero until an answer sets it; the special codes in Result below are all above zero.
    int result = 0;
    std::string result_msg;
};
BOOST_DESCRIBE_STRUCT(OnWebSocketMessageReceivedBase, (), (api, pkgid, result, result_msg))

template <class Data>
struct AskWith : OnWebSocketMessageSendBase {
    // The braces value-initialise the payload, so a Data made of plain numbers starts at zero and
    // not with indeterminate contents.
    Data data{};
    // The macro used at namespace scope for the other structs cannot name a class template, so the
    // description sits inside the class. Naming the base is what lets a walk over the members
    // reach api and pkgid as well.
    BOOST_DESCRIBE_CLASS(AskWith, (OnWebSocketMessageSendBase), (data), (), ())
};

// A request without a payload carries the text "{}", not an empty object.
struct EmptyAsk : OnWebSocketMessageSendBase {
    std::string data = "{}";
};
BOOST_DESCRIBE_STRUCT(EmptyAsk, (OnWebSocketMessageSendBase), (data))

template <class Data>
struct ResponseWith : OnWebSocketMessageReceivedBase {
    Data data{};
    BOOST_DESCRIBE_CLASS(ResponseWith, (OnWebSocketMessageReceivedBase), (data), (), ())
};

// ---- Payloads of requests

struct DeckIdContent {
    // Three requests share this type through the aliases below, so a field added for one of them
    // is added to all three.
    std::string deck_id;
};
BOOST_DESCRIBE_STRUCT(DeckIdContent, (), (deck_id))

using GetMyDeckAskContent = DeckIdContent;
using DeleteMyDeckAskContent = DeckIdContent;
using BattlePairAskContent = DeckIdContent;

struct BuyCardAskContent {
    // Has the same name and type as in StorePackage, as package_type does, so both can be copied
    // from the package that the store listed.
    std::string package_id;
    int package_type = 0;
};
BOOST_DESCRIBE_STRUCT(BuyCardAskContent, (), (package_id, package_type))

struct MissionGetRewardAllAskContent {
    int receive_type = 0;           // 0 missions, 1 achievements
    // MissionGetRewardAsk and MissionGetRewardAllAsk both use this payload. The optional lets one
    // struct serve the collecting of a single entry and of all, without giving an empty string a
    // special meaning.
    std::optional<std::string> id;  // none when all are collected
};
BOOST_DESCRIBE_STRUCT(MissionGetRewardAllAskContent, (), (receive_type, id))

struct DeleteMissionAskContent {
    std::string mission_id;
};
BOOST_DESCRIBE_STRUCT(DeleteMissionAskContent, (), (mission_id))

struct SetPassChapterAskContent {
    // These fields do not go out in this form: SetPassChapterAsk carries a string, so they must be
    // turned into text and enciphered first.
    std::string chapter_id;
    int difficulty = 0;
    std::string type;
    // A count above 2147483647 would not fit in an int.
    std::int64_t timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(SetPassChapterAskContent, (), (chapter_id, difficulty, type, timestamp))

// ---- Payloads of answers

struct ProcessTitleInfoResponseContent {
    std::string user_character_id;
    std::string user_name;
    int user_gold = 0;
    int user_diamond = 0;
    int user_arena_ticket = 0;
    // A string here but an int in ServerTitleInfoClass, so taking the profile over needs a
    // conversion and not a plain assignment.
    std::string user_is_device_binding;
};
BOOST_DESCRIBE_STRUCT(ProcessTitleInfoResponseContent, (),
                      (user_character_id, user_name, user_gold, user_diamond, user_arena_ticket,
                       user_is_device_binding))

struct GetMyDeckLimitResponseContent {
    // Zero is a possible real count, so GetMyDeckLimitResponse wraps this struct in an optional to
    // tell it from missing data.
    int deck_now_count = 0;
    int deck_limit_count = 0;
};
BOOST_DESCRIBE_STRUCT(GetMyDeckLimitResponseContent, (), (deck_now_count, deck_limit_count))

// A mission that was collected.
struct MissionGetRewardAllResponseContentContent {
    std::string id;
};
BOOST_DESCRIBE_STRUCT(MissionGetRewardAllResponseContentContent, (), (id))

// A reward that was given.
struct MissionGetRewardAllResponseContentContent2 {
    int reward_type = 0;
    int reward_amount = 0;
};
BOOST_DESCRIBE_STRUCT(MissionGetRewardAllResponseContentContent2, (), (reward_type, reward_amount))

struct MissionGetRewardAllResponseContent {
    int receive_type = 0;
    // Nothing ties an entry of idlist to one of rewardlist, so the two must not be walked by a
    // common index.
    std::vector<MissionGetRewardAllResponseContentContent> idlist;
    std::vector<MissionGetRewardAllResponseContentContent2> rewardlist;
};
BOOST_DESCRIBE_STRUCT(MissionGetRewardAllResponseContent, (), (receive_type, idlist, rewardlist))

struct BattlePairResponseContent {
    std::string battle_type;
    std::string room_id;
};
BOOST_DESCRIBE_STRUCT(BattlePairResponseContent, (), (battle_type, room_id))

// ---- Requests

// The one request that has no id and gets no answer.
struct SetAESKeyAsk {
    // Filled in here, while the other requests leave api empty until the sender sets it. The
    // struct stands apart from OnWebSocketMessageSendBase because that base would add a pkgid to
    // the frame.
    std::string api = "setAESKey";
    std::string data;
};
BOOST_DESCRIBE_STRUCT(SetAESKeyAsk, (), (api, data))

using SystemNewsAsk = EmptyAsk;
using ProcessTitleInfoAsk = EmptyAsk;
using GetMyAllCardAsk = EmptyAsk;
using GetMyDeckAsk = AskWith<GetMyDeckAskContent>;
using GetMyDeckListAsk = EmptyAsk;
using SetMyDeckAsk = AskWith<JsonCollection::GetMyDeckClass>;
using DeleteMyDeckAsk = AskWith<DeleteMyDeckAskContent>;
using GetMyDeckLimitAsk = EmptyAsk;
using GetMapChapterAsk = EmptyAsk;
using SetPassChapterAsk = AskWith<std::string>;  // the enciphered SetPassChapterAskContent
using GetPackageAsk = EmptyAsk;
using BuyCardAsk = AskWith<BuyCardAskContent>;
using MissionGetRewardAsk = AskWith<MissionGetRewardAllAskContent>;
using MissionGetRewardAllAsk = AskWith<MissionGetRewardAllAskContent>;
using DeleteMissionAsk = AskWith<DeleteMissionAskContent>;
using GetMissionAsk = EmptyAsk;
using GetAchievementAsk = EmptyAsk;
using BattlePairAsk = AskWith<BattlePairAskContent>;
using BattleUnpairAsk = EmptyAsk;
using GetBattleInfoAsk = EmptyAsk;
using GetBattleRewardInfoAsk = EmptyAsk;

// ---- Answers. The data is optional where its absence must not read as zeros.

using SystemNewsResponse = ResponseWith<JsonCollection::News>;
using ProcessTitleInfoResponse = ResponseWith<std::optional<ProcessTitleInfoResponseContent>>;
using GetMyAllCardResponse = ResponseWith<JsonCollection::GetMyAllCardClass>;
using GetMyDeckResponse = ResponseWith<JsonCollection::GetMyDeckClass>;
using GetMyDeckListResponse = ResponseWith<JsonCollection::GetMyDeckArrayClass>;
using SetMyDeckResponse = OnWebSocketMessageReceivedBase;
using DeleteMyDeckResponse = OnWebSocketMessageReceivedBase;
using GetMyDeckLimitResponse = ResponseWith<std::optional<GetMyDeckLimitResponseContent>>;
using GetMapChapterResponse = ResponseWith<JsonCollection::ServerChapterSectionCollection>;
using SetPassChapterResponse = OnWebSocketMessageReceivedBase;
using GetPackageResponse = ResponseWith<JsonCollection::GetPackagData>;
using BuyCardResponse = ResponseWith<JsonCollection::BuyCardDatas>;
using MissionGetRewardResponse = ResponseWith<MissionGetRewardAllResponseContent>;
using MissionGetRewardAllResponse = ResponseWith<MissionGetRewardAllResponseContent>;
using DeleteMissionResponse = OnWebSocketMessageReceivedBase;
using GetMissionResponse = ResponseWith<JsonCollection::ServerMissionListClass>;
using GetAchievementResponse = ResponseWith<JsonCollection::ServerMissionListClass>;
using BattlePairResponse = ResponseWith<BattlePairResponseContent>;
using BattleUnpairResponse = OnWebSocketMessageReceivedBase;
using GetBattleInfoResponse = ResponseWith<JsonCollection::BattleMydata>;
using GetBattleRewardInfoResponse = ResponseWith<JsonCollection::BattleReward>;

// The codes of `result` that belong to single APIs.
namespace Result {
// The numbers overlap between APIs: 2 means too little money for Store.BuyCard, an unreached goal
// for Mission.GetReward and an empty collection for Mission.GetRewardAll. A result can therefore
// be read only together with the api of its answer.
inline constexpr int kForbiddenDeckName = 99;  // Card.SetMyDeck
inline constexpr int kCannotAfford = 2;        // Store.BuyCard
inline constexpr int kGoalNotReached = 2;      // Mission.GetReward
inline constexpr int kAlreadyCollected = 3;    // Mission.GetReward
inline constexpr int kStillProcessing = 4;     // Mission.GetReward
inline constexpr int kNothingToCollect = 2;    // Mission.GetRewardAll
}  // namespace Result

}  // namespace WebSocketMessageProtocol

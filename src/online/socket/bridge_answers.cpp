// The half of WebSocketBridge that receives.

#include "data/api/http_messages.h"
#include "online/common.h"
#include "online/socket/bridge_state.h"
#include "online/socket/pending_requests.h"
#include "online/websocket_bridge.h"
#include "shell/game.h"

namespace {

using namespace WebSocketMessageProtocol;
using Kyth::JsonValue;
using Outcome = BridgeState::Outcome;
using Bridge = WebSocketBridge;

// Indexing creates an empty pair for an API that was never asked, so callers need no check for a
// missing entry.
BridgeState::ActionSlots& SlotsOf(const std::string& api) { return BridgeState::Get().Slots[api]; }

// The slot is emptied before its action runs. The action therefore runs once per ask, and if it
// asks the same API again, the new slots are not wiped afterwards.
void RunNoAction(const std::string& api) { Engine::Invoke(std::exchange(SlotsOf(api).NoAction, nullptr)); }

// ---- What a successful answer stores and asks for next

void Ignore(const OnWebSocketMessageReceivedBase&) {}
// Nothing is kept, but the answer is still read as its record and the success action still runs.
void DropNews(const SystemNewsResponse&) {}
void StoreCards(const GetMyAllCardResponse& answer) { AppConfig().ServerGetAllCard.get_card = answer.data; }
void StoreDeck(const GetMyDeckResponse& answer) { AppConfig().ServerGetMyDeck.get_my_deck = answer.data; }
void StoreDecks(const GetMyDeckListResponse& answer) {
    AppConfig().ServerGetMyDeckArray.get_my_deck_Array = answer.data;
}
void StorePackages(const GetPackageResponse& answer) { AppConfig().StoreGetPackage.getpackage.data = answer.data; }
void StoreProgress(const GetMapChapterResponse& answer) { AppConfig().ServerChapterSection = answer.data; }
void StoreMissions(const GetMissionResponse& answer) { AppConfig().ServerMissionListArray.data = answer.data; }
void StoreAchievements(const GetAchievementResponse& answer) {
    AppConfig().ServerAchievementListArray.data = answer.data;
}
void StoreStanding(const GetBattleInfoResponse& answer) { AppConfig().BattleMydata.data = answer.data; }
void StoreLeagues(const GetBattleRewardInfoResponse& answer) { AppConfig().BattleReward.data = answer.data; }
// The answer brings no progress that is stored here, so the chapters are asked for again and
// arrive through StoreProgress.
void RefreshProgress(const SetPassChapterResponse&) { Bridge::GetMapChapterAsk(); }

void StoreDeckCounts(const GetMyDeckLimitResponse& answer) {
    // An answer without data leaves the earlier counts standing.
    if (!answer.data) return;
    MySingleton::Instance().user_deck_nowCount = answer.data->deck_now_count;
    MySingleton::Instance().user_deck_limitCount = answer.data->deck_limit_count;
}

void StoreCurrencies(const ProcessTitleInfoResponse& answer) {
    if (!answer.data) return;
    MySingleton::Instance().Set_user_gold(answer.data->user_gold);
    MySingleton::Instance().Set_user_diamond(answer.data->user_diamond);
}

void RefreshDecks(const SetMyDeckResponse&) {
    Bridge::GetMyDeckLimitAsk();
    Bridge::GetMyDeckListAsk();
}

// The deck list redraws itself in the success action, so that waits for the new list.
void RefreshDecksAndHandOnAction(const DeleteMyDeckResponse& answer) {
    // The refresh has to come first: asking for the list registers new slots under
    // "Card.GetMyDeckList", which would overwrite an action handed on before it.
    RefreshDecks(answer);
    // Taking the action out of the delete's own slot also keeps Dispatch from running it when this
    // handler returns. It runs once, after the new list is stored.
    SlotsOf("Card.GetMyDeckList").YesAction = std::exchange(SlotsOf(answer.api).YesAction, nullptr);
}

// Cards and currencies are only asked for here; their answers come as separate messages, so the
// purchase's success action cannot count on the new values yet.
void StorePurchase(const BuyCardResponse& answer) {
    Bridge::GetMyAllCardAsk();
    Bridge::ProcessTitleInfoAsk();
    AppConfig().StoreBuyCard.buycard.data = answer.data;
}

// Serves both reward APIs. Amounts of 100 and 50 give a RewardSum of 150, which the Summing
// wrapper passes to the caller's action.
Outcome SumRewards(const MissionGetRewardResponse& answer) {
    Bridge::ProcessTitleInfoAsk();
    std::uint32_t sum = 0;  // the server's numbers must not be able to overflow a signed one
    for (const auto& reward : answer.data.rewardlist) sum += static_cast<std::uint32_t>(reward.reward_amount);
    // The conversion back can turn a huge total negative: 2147483647 plus 1 comes out as
    // -2147483648.
    return {.RewardSum = static_cast<int>(sum)};
}

// Stores nothing: the battle type and room reach the success action through the Outcome alone.
Outcome NameRoom(const BattlePairResponse& answer) {
    return {.BattleType = answer.data.battle_type, .RoomId = answer.data.room_id};
}

// Reads the frame as the record that the function takes.
using Handler = std::function<Outcome(const JsonValue&)>;

// Both template arguments are deduced from the function pointer, so a table entry names just the
// function, and its parameter type decides which record the frame is read as.
template <class Result, class Response>
Handler Reading(Result (*accept)(const Response&)) {
    return [accept](const JsonValue& frame) {
        const auto answer = Kyth::FromJsonValue<Response>(frame);
        // A void function has nothing to hand on, so its success action gets the default Outcome:
        // sum 0 and empty strings.
        if constexpr (std::is_void_v<Result>) {
            accept(answer);
            return Outcome{};
        } else {
            return accept(answer);
        }
    };
}

// Keyed by the exact API name, including case. A new ask needs an entry here, because an answer
// whose name is not found ends in HandleUnknownApi, which drops all pending requests and alerts
// the player.
const std::map<std::string, Handler> kHandlers = {
    {"Card.GetMyAllCard", Reading(StoreCards)},
    {"Card.GetMyDeckLimit", Reading(StoreDeckCounts)},
    {"Card.GetMyDeckList", Reading(StoreDecks)},
    {"Card.GetMyDeck", Reading(StoreDeck)},
    {"Card.SetMyDeck", Reading(RefreshDecks)},
    {"Card.DeleteMyDeck", Reading(RefreshDecksAndHandOnAction)},
    {"Store.GetPackage", Reading(StorePackages)},
    {"Store.BuyCard", Reading(StorePurchase)},
    {"Process.MapChapter", Reading(StoreProgress)},
    {"Process.TitleInfo", Reading(StoreCurrencies)},
    {"Process.SetPassChapter", Reading(RefreshProgress)},
    {"Mission.GetMission", Reading(StoreMissions)},
    {"Mission.GetAchievement", Reading(StoreAchievements)},
    {"Mission.GetReward", Reading(SumRewards)},
    {"Mission.GetRewardAll", Reading(SumRewards)},
    {"Mission.DeleteMission", Reading(Ignore)},
    {"System.News", Reading(DropNews)},
    {"Online.battlePair", Reading(NameRoom)},
    {"Online.battleUnpair", Reading(Ignore)},
    {"Battle.GetBattleInfo", Reading(StoreStanding)},
    {"Battle.GetBattleRewardInfo", Reading(StoreLeagues)},
};

// ---- Failures

// A result code of one API, and its alert. The content is a UI text when there is a key, else the fixed text.
struct SpecialFailure {
    std::string_view Api;
    int Result;
    std::string_view TitleKey;
    std::string_view ContentKey;
    std::string_view FixedContent;
};

// HandleFailure searches this after the two general codes, and the first entry that matches both
// API and code wins. "Store.BuyCard" with kCannotAfford, for instance, has a ContentKey, so it
// shows the UI text "Warring_Message_17"; "Card.SetMyDeck" has none and shows its fixed text.
constexpr SpecialFailure kSpecialFailures[] = {
    {"Card.SetMyDeck", Result::kForbiddenDeckName, "Box_UI_01", "", "输入名称出现违禁字"},
    {"Store.BuyCard", Result::kCannotAfford, "Box_UI_01", "Warring_Message_17", ""},
    {"Mission.GetReward", Result::kGoalNotReached, "Loading_UI_14", "", "目标数量尚未达成，无法领取"},
    {"Mission.GetReward", Result::kAlreadyCollected, "Loading_UI_14", "", "奖励已领取"},
    {"Mission.GetReward", Result::kStillProcessing, "Box_UI_01", "", "资料处理中"},
    {"Mission.GetRewardAll", Result::kNothingToCollect, "Box_UI_01", "Warring_Message_22", ""},
};

void HandleFailure(const OnWebSocketMessageReceivedBase& answer) {
    const std::string& api = answer.api;
    // Captures the name by value, since the alert may run this after the answer is gone.
    const Engine::Action no_action = [api] { RunNoAction(api); };
    if (answer.result == ApiResult::kFailure) {
        // This API's general failure opens no alert; the failure action runs at once.
        if (api == "Mission.GetRewardAll") return no_action();
        return Online::Alert(api + " api 收到失敗", answer.result_msg, no_action);
    }
    if (answer.result == ApiResult::kSystemError) {
        return Online::Alert(api + " api 收到系統錯誤", answer.result_msg, no_action);
    }
    for (const SpecialFailure& special : kSpecialFailures) {
        if (special.Api != api || special.Result != answer.result) continue;
        const std::string content =
            special.ContentKey.empty() ? std::string(special.FixedContent) : UiText(special.ContentKey);
        return Online::Alert(UiText(special.TitleKey), content, no_action);
    }
    // A code that matched nothing reaches only the log: no alert opens and neither action runs.
    Log::Error("{} api result 收到額外參數: {} :response.result_msg: {}", api, answer.result, answer.result_msg);
}

void HandleUnknownApi(const std::string& api) {
    Log::Error("OnMessageReceived api 有預期外的參數，請檢查: {}", api);
    // Used for its cleanup: the unknown name was never settled, so the whole table is emptied and
    // the overlay hidden. The socket itself is not closed here.
    Bridge::OnConnectionLost();
    Bridge::AlertAndRestart();
}

void Dispatch(const std::string& text) {
    // The request is settled by its name and id alone, so that an answer that fits no record cannot leave it waiting.
    const JsonValue frame = Kyth::ParseJson(text);
    // The two names bind to the record's members by position, so they depend on the order in which
    // it declares them.
    const auto [api, pkgid] = Kyth::FromJsonValue<OnWebSocketMessageSendBase>(frame);
    // Returns ahead of the table lookup, where a push would count as an unknown API and raise the
    // restart alert.
    if (api == "System.Push") return Log::Error("System.Push: 尚未實作");
    const auto handler = kHandlers.find(api);
    if (handler == kHandlers.end()) return HandleUnknownApi(api);
    // Set before the result is examined, so a refused or unreadable mission list can still be
    // asked for again.
    if (api == "Mission.GetMission") BridgeState::Get().GetMissionAskFinish = true;
    if (api != "Online.battlePair") WebsocketWaitLoadingDialogSingleton::Instance().ReceivedEvent(pkgid, text, api);

    // Reads just the common part first; a failure therefore never has to fit the full record of
    // its API.
    const auto answer = Kyth::FromJsonValue<OnWebSocketMessageReceivedBase>(frame);
    if (answer.result != ApiResult::kSuccess) return HandleFailure(answer);
    Log::Info("{} api收到成功", api);
    const Outcome outcome = handler->second(frame);
    // The slot is read only after the handler, which may have moved the action elsewhere, as
    // deleting a deck does. It is emptied before the call so that an action may ask the same API
    // again.
    if (const auto yes_action = std::exchange(SlotsOf(api).YesAction, nullptr)) yes_action(outcome);
}

}  // namespace

// Stops at unreadable JSON and logs it; other exceptions pass on to the caller. If the record
// fails to parse after the request was settled, neither action runs.
void WebSocketBridge::OnMessageReceived(const std::string& text) {
    try {
        Dispatch(text);
    } catch (const Kyth::JsonError& error) {
        Log::Error("An answer of the API server cannot be read: {}", error.what());
    }
}

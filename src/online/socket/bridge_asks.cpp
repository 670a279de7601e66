// The half of WebSocketBridge that sends.

#include <chrono>

#include "data/api/server_settings.h"
#include "online/common.h"
#include "online/socket/bridge_state.h"
#include "online/socket/pending_requests.h"
#include "online/socket/web_socket_singleton.h"
#include "online/websocket_bridge.h"
#include "shell/game.h"

namespace {

namespace Protocol = WebSocketMessageProtocol;
using ActionSlots = BridgeState::ActionSlots;

// Shared by GetMissionAsk and Register, because the guard against double asking works only if both
// use the same name.
constexpr std::string_view kGetMission = "Mission.GetMission";

// Adapts an action without parameters to a slot that takes an Outcome. The wrapper is never null,
// even around a null action, so that case is left to Engine::Invoke.
ActionSlots Plain(Action yes, Action no) {
    return {[yes = std::move(yes)](const BridgeState::Outcome&) { Engine::Invoke(yes); }, std::move(no)};
}

// Like Plain, but hands the reward total on. The null check sits inside because Dispatch sees only
// the wrapper, which is never empty.
ActionSlots Summing(WebSocketBridge::RewardAction yes, Action no) {
    const auto with_sum = [yes = std::move(yes)](const BridgeState::Outcome& outcome) {
        if (yes) yes(outcome.RewardSum);
    };
    return {with_sum, std::move(no)};
}

// Called for a first send and again by OnResend, so a repeated request returns to the pending
// table under its old id and blocks a second mission ask again.
void Register(const Protocol::OnWebSocketMessageSendBase& request, const std::string& text) {
    WebsocketWaitLoadingDialogSingleton::Instance().SendEvent(request.pkgid, text, request.api);
    if (request.api == kGetMission) BridgeState::Get().GetMissionAskFinish = false;
}

// Stamps the request with name and id, sends it, then files its text by id and its actions by API
// name. Actions are thus shared per API: if "Card.GetMyDeck" is asked twice before an answer, the
// second pair replaces the first, the first answer runs it and the second answer finds the slot
// empty.
template <class Request>
void Ask(std::string_view api, Request request, ActionSlots slots) {
    request.api = api;
    request.pkgid = WebSocketBridge::PkgID();
    const std::string text = WebSocketBridge::JsonToString(request);
    // False means there is no socket, so nothing is registered and neither action runs. A text
    // that is merely queued returns true and counts as pending.
    if (!WebSocketSingleton::Instance().Send(text)) return;
    Register(request, text);
    BridgeState::Get().Slots[request.api] = std::move(slots);
}

ServerSettings Settings() { return ServerSettings::Load(Engine::Options().HomeFolder); }

// Tries the key exchange on the key of the settings.
bool PublicKeyIsUsable() {
    try {
        const ServerSettings settings = Settings();
        // The result is dropped; what matters is whether the call throws.
        UEncrypt::Encript(settings.StringA, settings.PublicKey);
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

}  // namespace

void WebSocketBridge::ToConnect(Action action) {
    // Stored before connecting, because OnOpen takes it from here. Another call before then
    // replaces it.
    BridgeState::Get()._onOpenAction = std::move(action);
    WebSocketSingleton::Instance().Connect();
}

void WebSocketBridge::ToDisconnect() { WebSocketSingleton::Instance().Close(); }

void WebSocketBridge::GetMyAllCardAsk(Action yesAction, Action noAction) {
    Ask("Card.GetMyAllCard", Protocol::GetMyAllCardAsk{}, Plain(yesAction, noAction));
}

void WebSocketBridge::GetMyDeckLimitAsk(Action yesAction, Action noAction) {
    Ask("Card.GetMyDeckLimit", Protocol::GetMyDeckLimitAsk{}, Plain(yesAction, noAction));
}

void WebSocketBridge::GetMyDeckListAsk(Action yesAction, Action noAction) {
    Ask("Card.GetMyDeckList", Protocol::GetMyDeckListAsk{}, Plain(yesAction, noAction));
}

void WebSocketBridge::GetMyDeckAsk(const std::string& deckID, Action yesAction, Action noAction) {
    Ask("Card.GetMyDeck", Protocol::GetMyDeckAsk{.data = {deckID}}, Plain(yesAction, noAction));
}

void WebSocketBridge::SetMyDeckAsk(const JsonCollection::GetMyDeckClass& data, Action yesAction, Action noAction) {
    Ask("Card.SetMyDeck", Protocol::SetMyDeckAsk{.data = data}, Plain(yesAction, noAction));
}

void WebSocketBridge::DeleteMyDeckAsk(const Protocol::DeleteMyDeckAskContent& data, Action yesAction, Action noAction) {
    Ask("Card.DeleteMyDeck", Protocol::DeleteMyDeckAsk{.data = data}, Plain(yesAction, noAction));
}

void WebSocketBridge::GetPackageAsk(Action yesAction, Action noAction) {
    Ask("Store.GetPackage", Protocol::GetPackageAsk{}, Plain(yesAction, noAction));
}

void WebSocketBridge::BuyCardAsk(const Protocol::BuyCardAskContent& content, Action yesAction, Action noAction) {
    Ask("Store.BuyCard", Protocol::BuyCardAsk{.data = content}, Plain(yesAction, noAction));
}

void WebSocketBridge::GetMapChapterAsk(Action yesAction, Action noAction) {
    Ask("Process.MapChapter", Protocol::GetMapChapterAsk{}, Plain(yesAction, noAction));
}

void WebSocketBridge::ProcessTitleInfoAsk(Action yesAction, Action noAction) {
    Ask("Process.TitleInfo", Protocol::ProcessTitleInfoAsk{}, Plain(yesAction, noAction));
}

void WebSocketBridge::GetAchievementAsk(Action yesAction, Action noAction) {
    Ask("Mission.GetAchievement", Protocol::GetAchievementAsk{}, Plain(yesAction, noAction));
}

void WebSocketBridge::MissionGetRewardAsk(const RewardContent& content, RewardAction yesAction, Action noAction) {
    Ask("Mission.GetReward", Protocol::MissionGetRewardAsk{.data = content}, Summing(yesAction, noAction));
}

void WebSocketBridge::MissionGetRewardAllAsk(const RewardContent& content, RewardAction yesAction, Action noAction) {
    Ask("Mission.GetRewardAll", Protocol::MissionGetRewardAllAsk{.data = content}, Summing(yesAction, noAction));
}

void WebSocketBridge::DeleteMissionAsk(const Protocol::DeleteMissionAskContent& content, Action yesAction,
                                       Action noAction) {
    Ask("Mission.DeleteMission", Protocol::DeleteMissionAsk{.data = content}, Plain(yesAction, noAction));
}

void WebSocketBridge::SystemNewsAsk(Action yesAction, Action noAction) {
    Ask("System.News", Protocol::SystemNewsAsk{}, Plain(yesAction, noAction));
}

void WebSocketBridge::GetMissionAsk(Action yesAction, Action noAction) {
    const bool finished = BridgeState::Get().GetMissionAskFinish;
    Log::Info("GetMissionAskFinish: {}", finished ? "True" : "False");
    // The refused ask's actions are dropped, and those of the running ask stay in place. The flag
    // rises again with the answer or in OnConnectionLost.
    if (!finished) return Log::Error("GetMissionAsk api 在還沒回覆時又再詢問一次,先擋住");
    Ask(kGetMission, Protocol::GetMissionAsk{}, Plain(yesAction, noAction));
}

void WebSocketBridge::SetPassChapterAsk(const Protocol::SetPassChapterAskContent& data, Action yesAction,
                                        Action noAction) {
    // Story wins are reported offline too, where there may be no key material.
    if (!WebSocketSingleton::Instance().HasSocket()) return;
    // Only the content goes through the cipher. Ask then wraps the result as the data of a plain
    // JSON request, so name and id stay readable.
    const std::string payload = PayloadCipher::EncipherChapterPass(JsonToString(data), Settings().ChapterPassSecret());
    Ask("Process.SetPassChapter", Protocol::SetPassChapterAsk{.data = payload}, Plain(yesAction, noAction));
}

// Goes around Ask: no id is set here, no slots are filled and nothing enters the pending table, so
// the overlay does not wait for an answer.
void WebSocketBridge::SetAESKeyAsk() {
    const ServerSettings settings = Settings();
    const Protocol::SetAESKeyAsk request{.data = UEncrypt::Encript(settings.StringA, settings.PublicKey)};
    WebSocketSingleton::Instance().Send(JsonToString(request));
}

// Looks through both the queued and the sent texts, reading the API name out of each. Offline mode
// answers false whatever they hold.
bool WebSocketBridge::IsPending(std::string_view api) {
    if (MySingleton::Instance().IsNetAPIOfflineMode) return false;
    return std::ranges::any_of(WebSocketSingleton::Instance().UnansweredTexts(), [api](const std::string& text) {
        return LoadJSONString<Protocol::OnWebSocketMessageSendBase>(text).api == api;
    });
}

// Both names count because the answer to a passed chapter asks for the map again; progress is up
// to date only after the second answer.
bool WebSocketBridge::IsStoryProgressPending() {
    return IsPending("Process.MapChapter") || IsPending("Process.SetPassChapter");
}

std::string WebSocketBridge::PkgID() {
    using namespace std::chrono;
    using FileTime = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The distance between the two epochs, 134774 days, moves the clock's 1970 count to one that
    // starts in 1601.
    constexpr auto kSince1601 = sys_days(1970y / January / 1) - sys_days(1601y / January / 1);
    int& digit = BridgeState::Get().pkgNum;
    // Cycles through 0 to 9, starting at 1, so up to ten ids made within one clock tick stay
    // distinct.
    digit = (digit + 1) % 10;
    const FileTime now = duration_cast<FileTime>(system_clock::now().time_since_epoch()) + kSince1601;
    // At the start of 1970 with digit 1 this would give "1164447360000000001". The count keeps 18
    // digits for many centuries, so ids compare as text in the order of their ticks.
    return fmt::format("{}{}", now.count(), digit);
}

std::int64_t WebSocketBridge::GetTimeStamp() {
    using namespace std::chrono;
    // Shifts the clock by 28800000 ms, so the result reads as UTC+8 wall time and is not a plain
    // Unix timestamp. It rounds to the nearest millisecond.
    return round<milliseconds>(system_clock::now().time_since_epoch() + 8h).count();
}

void WebSocketBridge::OnOpen() {
    if (!PublicKeyIsUsable()) {
        // Dropped here, or the next successful opening would run the action of this failed one.
        BridgeState::Get()._onOpenAction = nullptr;
        WebSocketSingleton::Instance().Close();
        return AlertAndRestart();
    }
    // Taken out before it runs, so a later reconnection does not repeat it.
    Engine::Invoke(std::exchange(BridgeState::Get()._onOpenAction, nullptr));
    OnOpenDo();
}

void WebSocketBridge::OnOpenDo() {
    MySingleton::Instance().IsNetAPIOfflineMode = false;
    SetAESKeyAsk();
    // After a reconnection an open mission tab may still be waiting for its list, which these asks now bring.
    auto waiting = BridgeState::Get().Slots;
    // Called through pointers, where default arguments do not apply, hence the two explicit nulls.
    // The list compiles only while all these functions share one signature.
    for (const auto ask : {GetMyAllCardAsk, GetMyDeckLimitAsk, GetMyDeckListAsk, GetMapChapterAsk, GetPackageAsk,
                           ProcessTitleInfoAsk, GetMissionAsk, GetAchievementAsk}) {
        ask(nullptr, nullptr);
    }
    // The asks above have just replaced the slots with actionless ones, so these two APIs get back
    // what was copied beforehand. With nothing waiting, the lookup yields an empty pair.
    for (const char* api : {"Mission.GetMission", "Mission.GetAchievement"}) {
        BridgeState::Get().Slots[api] = std::move(waiting[api]);
    }
}

// The slots by API name are deliberately left alone, since OnOpenDo and resent requests still use
// them. The mission flag must rise here because the answer that would raise it is not coming.
void WebSocketBridge::OnConnectionLost() {
    WebsocketWaitLoadingDialogSingleton::Instance().Clear();
    BridgeState::Get().GetMissionAskFinish = true;
}

void WebSocketBridge::AlertAndRestart() {
    Online::Alert(UiText("Loading_UI_14"), UiText("Warring_Message_20"),
                  [] { WindowUtils::ChangeScreen("EmptyBlack"); });
}

void WebSocketBridge::OnResend(const std::string& text) {
    const auto request = LoadJSONString<Protocol::OnWebSocketMessageSendBase>(text);
    // The actions are still in their slots, so only the pending entry has to be renewed. A text
    // without an id is resent untracked.
    if (!request.pkgid.empty()) Register(request, text);
}

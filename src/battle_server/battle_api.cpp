/*
 * Asks the account service for a deck and reports mission counters to it, over HTTP with JSON
 * bodies. Each call goes through Post, which blocks until the answer is there, and then through
 * Settle, which reads the result code and runs the matching action of Outcomes. There are two ways
 * to fail: a failed transfer throws from Post before any action runs, while a refusal by the
 * service arrives as an answer and runs OnFail. Callers have to be ready for both.
 */
#include "battle_server/battle_api.h"

#include <stdexcept>

#include "battle_server/debug_manager.h"
#include "core/json.h"

namespace KythServer::BattleApi {
namespace {

// The game stands still while it waits.
constexpr std::chrono::seconds kTimeout(3);
// 1 << 20 is 1,048,576 bytes.
constexpr std::size_t kMaxAnswerBytes = 1 << 20;
constexpr int kSuccess = 1, kFailure = 0, kSystemError = -1;

template <class Answer, class Ask>
Answer Post(const ServerEnvironment& environment, std::string_view path, const Ask& ask) {
    // The path is relative to the api root, so "Card/GetMyDeck" is requested as
    // /api/Card/GetMyDeck.
    auto request = Net::HttpRequest::PostJson(fmt::format("http://{}:7876/api/{}", environment.ApiServerIP, path),
                                              Kyth::ToJson(ask, Kyth::JsonStyle::Pretty));
    request.Timeout = kTimeout;
    request.MaxAnswerBytes = kMaxAnswerBytes;
    const Net::HttpResponse response = environment.Fetch(request);
    // An HTTP error status throws as well, so its body is never parsed as an Answer.
    if (response.IsNetworkError() || response.IsHttpError()) {
        throw std::runtime_error(fmt::format("{}: {}", path, response.Error));
    }
    DebugManager::Log("result: {}", response.Body);
    return Kyth::FromJson<Answer>(response.Body);
}

// Logs a failure and runs the action that belongs to the result. True for a success.
template <class Answer>
bool Settle(const Answer& answer, std::string_view name, std::string_view success_line, const Outcomes& outcomes) {
    // Both 0 and -1 run OnFail and differ only in the logged word. A code other than these and 1,
    // such as 2, returns false with no log line and no action.
    if (answer.result == kFailure || answer.result == kSystemError) {
        DebugManager::LogError("{} {}: {}", name, answer.result == kFailure ? "失敗" : "系統錯誤", answer.result_msg);
        if (outcomes.OnFail) outcomes.OnFail();
    }
    if (answer.result != kSuccess) return false;
    if (!success_line.empty()) DebugManager::Log(success_line);
    if (outcomes.OnSuccess) outcomes.OnSuccess();
    return true;
}

KythCore::UserDeck ChangeUserDeck(const Handler::APIGetMyDeckResponse& answer) {
    KythCore::UserDeck deck{answer.data.deck_id, answer.data.deck_name, answer.data.hero_id};
    for (const auto& entry : answer.data.deck_content) deck.SetCardCount(entry.id, entry.card_count);
    return deck;
}

}  // namespace

std::optional<KythCore::UserDeck> getAPIDeck(const ServerEnvironment& environment, const std::string& deck_id,
                                             const std::string& token, const Outcomes& outcomes) {
    const auto answer =
        Post<Handler::APIGetMyDeckResponse>(environment, "Card/GetMyDeck", Handler::APIGetMyDeckAsk{deck_id, token});
    // OnSuccess runs inside Settle, before the deck is converted and returned, so that action
    // cannot count on the caller having the deck yet. The empty line means that success is not
    // logged here.
    if (!Settle(answer, "APIGetMyDeckResponse", "", outcomes)) return std::nullopt;
    return ChangeUserDeck(answer);
}

void SendSetRecordlistCountAll(const ServerEnvironment& environment, const std::string& token,
                               const std::vector<KythCore::SetRecordlistCountAllAskContent>& counters,
                               const Outcomes& outcomes) {
    using Ask = KythCore::SetRecordlistCountAllAsk;
    // The token stays out of the log.
    DebugManager::LogError("message: {}", Kyth::ToJson(Ask{"", counters}, Kyth::JsonStyle::Pretty));
    const auto answer =
        Post<KythCore::SetRecordlistCountResponse>(environment, "Mission/SetRecordlistCountAll", Ask{token, counters});
    // The result is dropped, so a caller learns how the service answered only through the actions
    // in outcomes.
    Settle(answer, "SendSetRecordlistCountAll", "紀錄成功  SendSetRecordlistCountAll", outcomes);
}

void SendSetRecordlistCount(const ServerEnvironment& environment, const std::string& token, const std::string& id,
                            int count, const Outcomes& outcomes) {
    const auto answer = Post<KythCore::SetRecordlistCountResponse>(environment, "Mission/SetRecordlistCount",
                                                                   KythCore::SetRecordlistCountAsk{token, id, count});
    // The joined text is a temporary that lives until Settle returns, which is long enough for its
    // string_view. For the id "7" the line starts with "7 ".
    Settle(answer, "SendSetRecordlistCount", id + " 紀錄成功  SendSetRecordlistCount", outcomes);
}

}  // namespace KythServer::BattleApi

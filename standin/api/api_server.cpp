/*
 * Carries a request from its port to a service and back. An HTTP request goes through AnswerHttp
 * to a handler in its port's route table; a WebSocket is opened by Upgrade, which ties a Session
 * to it, and its frames then go through AnswerFrame and RunSocketRequest. Work on the store runs
 * inside InTransaction, which holds one mutex, so requests from different ports take turns.
 * Handlers report trouble by throwing, which skips the commit, and DescribeFailure turns the
 * exception into the answer. AccountOfToken, CheckToken and PassChapter take no lock and count on
 * a caller that already has the transaction.
 */
#include "standin/api/api_server.h"

#include "battle_server/battle_api.h"
#include "core/log.h"
#include "core/text.h"
#include "data/tables/player_records.h"
#include "net/url.h"
#include "standin/api/refusal.h"

namespace StandIn {
namespace {

using Kyth::JsonObject;
using Kyth::JsonValue;
using namespace WebSocketMessageProtocol;

// How a request that threw is answered.
struct Failure {
    int Result;
    std::string Message;
    int HttpStatus;
};

// To be called while an exception is being handled.
Failure DescribeFailure() {
    // Throws the current exception again so that the clauses can sort it by type. With none being
    // handled this would end the program.
    try {
        throw;
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary answer: the HTTP status stays 200 and the result code tells of
        // it.
        return {refusal.Result, refusal.what(), 200};
    } catch (const Kyth::JsonError& error) {
        return {ApiResult::kSystemError, std::string("Malformed request: ") + error.what(), 400};
    } catch (const std::exception& error) {
        Kyth::Log::Fault("API request: {}", error.what());
        return {ApiResult::kSystemError, "服务器发生错误。\nThe server ran into an error.", 500};
    }
}

WebResponse ToResponse(const Failure& failure) {
    return {failure.HttpStatus, Kyth::ToJson(HttpApiResponse{failure.Result, failure.Message})};
}

// An HTTP route that reads its body as the method's argument.
template <class Answer, class Ask>
auto Post(LoginService& service, Answer (LoginService::*method)(const Ask&)) {
    // Holds the service by reference, so the service must outlive the route table. A body that
    // does not parse throws JsonError, which is answered with 400.
    return [&service, method](const std::string& body) {
        return Kyth::ToJsonValue((service.*method)(Kyth::FromJson<Ask>(body)));
    };
}

// A WebSocket route that reads `data` as the method's second argument, if it has one.
template <class Service, class Answer, class... Ask>
auto Call(const Service& service, Answer (Service::*method)(Account&, const Ask&...) const) {
    return [&service, method](auto& session, [[maybe_unused]] const JsonValue& data) {
        // The pack is empty or holds one type. With one, a request without `data` gives it a JSON
        // null to read.
        const auto run = [&] { return (service.*method)(session.Player, Kyth::FromJsonValue<Ask>(data)...); };
        if constexpr (std::is_void_v<Answer>) {
            run();
            // The null makes RunSocketRequest leave `data` out of the answer.
            return JsonValue();
        } else {
            return Kyth::ToJsonValue(run());
        }
    };
}

}  // namespace

template <class Work>
auto ApiServer::InTransaction(Work work) {
    // The lock is taken first and so released last, after the transaction has ended. The mutex is
    // not recursive: work must not call InTransaction again.
    const std::scoped_lock lock(store_mutex_);
    Database::Transaction transaction = store_.Begin();
    // Work has to return a value, even a bare true, since a void result could not be stored here.
    // If it throws, Commit is not reached.
    auto result = work();
    transaction.Commit();
    return result;
}

// The keys are held by reference and must outlive the server. The services and the socket routes
// are built by the member initializers in the header, in order of declaration, each from members
// declared above it.
ApiServer::ApiServer(const std::string& address, const std::filesystem::path& database_file, const ServerKeys& keys,
                     Catalog catalog, GameFacts facts)
    : keys_(keys), catalog_(std::move(catalog)), facts_(std::move(facts)), store_(database_file), web_(address) {
    ServeHttp(ServerPorts::kLogin, LoginRoutes());
    ServeHttp(ServerPorts::kMatchData, MatchDataRoutes());
    ServeHttp(ServerPorts::kSystem, SystemRoutes());
    web_.ServeWebSocket(ServerPorts::kWebSocket, [this](const WebRequest& request) { return Upgrade(request); });
}

// A bad token and an unplayable deck both arrive as a Refusal and mean no. Other failures, such as
// one of the database, pass on to the caller.
bool ApiServer::MayPlay(const std::string& token, const std::string& deck_id) {
    try {
        return InTransaction([&] {
            Account account = AccountOfToken(token);
            collection_.CheckPlayable(account, deck_id);
            return true;
        });
    } catch (const Refusal&) {
        return false;
    }
}

ApiServer::HttpRoutes ApiServer::SystemRoutes() {
    return {{"/api/System/SystemPost", Post(login_, &LoginService::SystemPost)},
            {"/api/System/Version", Post(login_, &LoginService::Version)}};
}

ApiServer::HttpRoutes ApiServer::LoginRoutes() {
    // This route takes a form, not JSON. An amount that is missing or is no number counts as 0.
    const auto add_gold = [this](const std::string& form) {
        Account account = AccountOfToken(Net::FormField(form, "user_token_id").value_or(""));
        const std::optional<int> amount = Kyth::ParseInt(Net::FormField(form, "user_gold_add").value_or(""));
        return Kyth::ToJsonValue(collection_.AddGold(account, amount.value_or(0)));
    };
    return {{"/api/Login/GetRegister", Post(login_, &LoginService::GetRegister)},
            {"/api/Login/GetRegisterWithRemember", Post(login_, &LoginService::GetRegisterWithRemember)},
            {"/api/Login/SetUserName", Post(login_, &LoginService::SetUserName)},
            {"/api/Login/GetLogin", Post(login_, &LoginService::GetLogin)},
            {"/api/Shop/AddGold", add_gold}};
}

ApiServer::HttpRoutes ApiServer::MatchDataRoutes() {
    const auto get_deck = [this](const std::string& body) {
        const auto ask = Kyth::FromJson<KythServer::Handler::APIGetMyDeckAsk>(body);
        Account account = AccountOfToken(ask.user_token_id);
        return JsonValue(JsonObject{{"data", Kyth::ToJsonValue(collection_.GetMyDeck(account, {ask.deck_id}))}});
    };
    const auto count_all = [this](const std::string& body) {
        const auto ask = Kyth::FromJson<KythCore::SetRecordlistCountAllAsk>(body);
        Account account = AccountOfToken(ask.user_token_id);
        // One transaction covers the whole list, so if one record throws, none of the counts is
        // committed.
        for (const auto& record : ask.recordlist) progress_.AddRecordCount(account, record.record_id, record.count);
        // An empty object and not a null, as AnswerHttp adds its fields to it.
        return JsonValue(JsonObject());
    };
    const auto count_one = [this](const std::string& body) {
        const auto ask = Kyth::FromJson<KythCore::SetRecordlistCountAsk>(body);
        Account account = AccountOfToken(ask.user_token_id);
        progress_.AddRecordCount(account, ask.record_id, ask.count);
        return JsonValue(JsonObject());
    };
    return {{"/api/Card/GetMyDeck", get_deck},
            {"/api/Mission/SetRecordlistCountAll", count_all},
            {"/api/Mission/SetRecordlistCount", count_one}};
}

std::map<std::string, ApiServer::SocketRoute> ApiServer::SocketRoutes() {
    // Marks the routes whose answers are kept as receipts and replayed; a route without it runs
    // anew each time.
    constexpr bool kChanges = true;
    const auto pass_chapter = [this](Session& session, const JsonValue& data) {
        PassChapter(session, Kyth::FromJsonValue<std::string>(data));
        return JsonValue();
    };
    const auto news = [](Session&, const JsonValue&) { return Kyth::ToJsonValue(JsonCollection::News{}); };
    return {{"Card.GetMyAllCard", {Call(collection_, &CollectionService::GetMyAllCard)}},
            {"Card.GetMyDeckLimit", {Call(collection_, &CollectionService::GetMyDeckLimit)}},
            {"Card.GetMyDeckList", {Call(collection_, &CollectionService::GetMyDeckList)}},
            {"Card.GetMyDeck", {Call(collection_, &CollectionService::GetMyDeck)}},
            {"Card.SetMyDeck", {Call(collection_, &CollectionService::SetMyDeck), kChanges}},
            {"Card.DeleteMyDeck", {Call(collection_, &CollectionService::DeleteMyDeck), kChanges}},
            {"Store.GetPackage", {Call(collection_, &CollectionService::GetPackage)}},
            {"Store.BuyCard", {Call(collection_, &CollectionService::BuyCard), kChanges}},
            {"Process.TitleInfo", {Call(collection_, &CollectionService::TitleInfo)}},
            {"Process.MapChapter", {Call(progress_, &ProgressService::MapChapter)}},
            {"Process.SetPassChapter", {pass_chapter}},
            {"Mission.GetMission", {Call(progress_, &ProgressService::GetMission)}},
            {"Mission.GetAchievement", {Call(progress_, &ProgressService::GetAchievement)}},
            {"Mission.GetReward", {Call(progress_, &ProgressService::GetReward), kChanges}},
            {"Mission.GetRewardAll", {Call(progress_, &ProgressService::GetRewardAll), kChanges}},
            {"Mission.DeleteMission", {Call(progress_, &ProgressService::DeleteMission), kChanges}},
            {"System.News", {news}}};
}

void ApiServer::ServeHttp(int port, HttpRoutes routes) {
    web_.ServeHttp(
        port, [this, routes = std::move(routes)](const WebRequest& request) { return AnswerHttp(routes, request); });
}

WebResponse ApiServer::AnswerHttp(const HttpRoutes& routes, const WebRequest& request) {
    const auto route = routes.find(request.Path);
    if (route == routes.end()) return ToResponse({ApiResult::kSystemError, "There is no such API.", 404});
    if (request.Method != "POST") return ToResponse({ApiResult::kSystemError, "The API takes POST only.", 405});
    try {
        JsonValue answer = InTransaction([&] { return route->second(request.Body); });
        // Added after the commit, at the top level beside the handler's own fields, so a handler
        // must return an object.
        answer.as_object()["result"] = ApiResult::kSuccess;
        answer.as_object()["result_msg"] = "";
        Kyth::Log::Info("{} succeeded", route->first);
        return {200, Kyth::PrintJson(answer)};
    } catch (const std::exception&) {
        const Failure failure = DescribeFailure();
        Kyth::Log::Info("{} answered {}", route->first, failure.Result);
        return ToResponse(failure);
    }
}

WebServer::Conversation ApiServer::Upgrade(const WebRequest& request) {
    const std::string token = Net::FormField(request.Query, "token").value_or("");
    const std::optional<Account> account = InTransaction([&] { return store_.Find(Credential::Token, token); });
    if (!account) return nullptr;
    // The session lives in this closure, one for each connection, and mutable lets the frames
    // change it.
    return [this, session = Session{*account, token}](const std::string& text) mutable {
        return AnswerFrame(session, text);
    };
}

WebServer::Reply ApiServer::AnswerFrame(Session& session, const std::string& text) {
    WebServer::Reply reply;
    // Declared outside the try so that a failure can still name the request's api and pkgid; they
    // stay at their defaults if the text did not parse.
    OnWebSocketMessageSendBase envelope;
    try {
        const JsonValue request = Kyth::ParseJson(text);
        Kyth::FromJsonValue(request, envelope);
        if (envelope.api != "setAESKey") {
            const OnWebSocketMessageReceivedBase success{envelope.api, envelope.pkgid, ApiResult::kSuccess};
            reply.Answer = RunSocketRequest(session, text, request, Kyth::AsObject(Kyth::ToJsonValue(success)));
        } else {
            // The key exchange has no route, so the token is checked here. Success sends no
            // answer.
            InTransaction([&] {
                CheckToken(session);
                return true;
            });
            session.KeyText = keys_.DecipherKeyText(Kyth::FromJsonValue<SetAESKeyAsk>(request).data);
        }
    } catch (const std::exception&) {
        const Failure failure = DescribeFailure();
        // The client would take any answer to "setAESKey" for an unknown API.
        if (envelope.api != "setAESKey") {
            reply.Answer = Kyth::ToJson(
                OnWebSocketMessageReceivedBase{envelope.api, envelope.pkgid, failure.Result, failure.Message});
        }
    }
    if (session.SignedOut) reply.CloseReason = "Please sign in again.";
    return reply;
}

// An account keeps only its latest tokens, and one that it has dropped ends the connections opened with it, as a
// token that it never had would have been refused at the upgrade.
void ApiServer::CheckToken(Session& session) {
    // The account itself is not needed, as the session already has it. Only a Refusal means that
    // the token is gone; a database error does not sign the session out.
    try {
        AccountOfToken(session.Token);
    } catch (const Refusal&) {
        session.SignedOut = true;
        throw;
    }
}

// A client that lost its connection sends its unanswered requests again. One that had already been carried out gets
// the answer it missed, and is not carried out twice.
std::string ApiServer::RunSocketRequest(Session& session, const std::string& text, const JsonValue& request,
                                        JsonObject answer) {
    const auto route = socket_routes_.find(std::string(Kyth::AsText(answer["api"])));
    // Thrown before the transaction, so an unknown API is answered without a look at the token.
    if (route == socket_routes_.end()) throw Refusal("There is no such API.", ApiResult::kSystemError);
    const JsonValue* data = Kyth::AsObject(request).if_contains("data");
    return InTransaction([&] {
        // Comes before the receipt, so a connection whose token is gone gets no replay either.
        CheckToken(session);
        // The receipt is found by the whole text of the frame. Two equal purchases meant as two
        // must therefore differ somewhere, as in their pkgid, or the second gets the first one's
        // answer.
        if (auto missed = route->second.Changes ? session.Player.FindReceipt(text) : std::nullopt) return *missed;
        JsonValue result = route->second.Handle(session, data != nullptr ? *data : JsonValue());
        if (!result.is_null()) answer["data"] = std::move(result);
        std::string printed = Kyth::PrintJson(answer);
        // Written in the same transaction as the change, so one is not stored without the other. A
        // request that threw does not get here, and is carried out anew when it is sent again.
        if (route->second.Changes) session.Player.KeepReceipt(text, printed);
        return printed;
    });
}

void ApiServer::PassChapter(Session& session, const std::string& enciphered) {
    if (!session.KeyText) throw Refusal("No key has been exchanged.");
    PayloadCipher::ChapterPassSecret secret = keys_.Settings().ChapterPassSecret();
    // The settings give the rest of the secret; the key text is the one this connection sent with
    // setAESKey.
    secret.KeyText = *session.KeyText;
    std::string json;
    try {
        json = PayloadCipher::DecipherChapterPass(enciphered, secret);
    } catch (const std::invalid_argument&) {
        // Turned into a Refusal, since DescribeFailure would otherwise log it as a server error.
        throw Refusal("The payload cannot be deciphered.");
    }
    // Outside the try, so that deciphered text that is not valid JSON is reported as a malformed
    // request.
    progress_.SetPassChapter(session.Player, Kyth::FromJson<SetPassChapterAskContent>(json));
}

Account ApiServer::AccountOfToken(const std::string& token) {
    std::optional<Account> account = store_.Find(Credential::Token, token);
    if (!account) throw Refusal("请重新登录。\nPlease sign in again.");
    return *account;
}

}  // namespace StandIn

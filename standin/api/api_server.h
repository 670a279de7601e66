#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/json.h"
#include "standin/api/account_store.h"
#include "standin/api/catalog.h"
#include "standin/api/collection_service.h"
#include "standin/api/login_service.h"
#include "standin/api/progress_service.h"
#include "standin/server/web_server.h"
#include "standin/server_keys.h"

namespace StandIn {

// The API server: routes the requests of the three HTTP ports and of the WebSocket to the services.
// Each request is one transaction, committed before its answer leaves.
class ApiServer {
public:
    // Throws std::runtime_error when a port or the database cannot be had.
    ApiServer(const std::string& address, const std::filesystem::path& database_file, const ServerKeys& keys,
              Catalog catalog, GameFacts facts);

    // For the arena, from any thread: whether the token is good and names an account that may play that deck.
    bool MayPlay(const std::string& token, const std::string& deck_id);

private:
    // What one WebSocket connection has been told.
    struct Session {
        Account Player;
        std::string Token;  // the one it was opened with, which later sign-ins may push out of the account
        std::optional<std::string> KeyText;
        bool SignedOut = false;  // the token has gone: the connection is closed after this answer
    };

    // Takes a request's body and gives the answer record.
    using HttpRoutes = std::map<std::string, std::function<Kyth::JsonValue(const std::string&)>>;

    struct SocketRoute {
        // Takes the request's `data` and gives the answer's.
        std::function<Kyth::JsonValue(Session&, const Kyth::JsonValue&)> Handle;
        bool Changes = false;  // repeating it would do it twice
    };

    HttpRoutes SystemRoutes();
    HttpRoutes LoginRoutes();
    HttpRoutes MatchDataRoutes();
    std::map<std::string, SocketRoute> SocketRoutes();

    void ServeHttp(int port, HttpRoutes routes);
    WebResponse AnswerHttp(const HttpRoutes& routes, const WebRequest& request);
    WebServer::Conversation Upgrade(const WebRequest& request);
    WebServer::Reply AnswerFrame(Session& session, const std::string& text);
    void CheckToken(Session& session);
    std::string RunSocketRequest(Session& session, const std::string& text, const Kyth::JsonValue& request,
                                 Kyth::JsonObject answer);
    void PassChapter(Session& session, const std::string& enciphered);
    Account AccountOfToken(const std::string& token);

    template <class Work>
    auto InTransaction(Work work);

    const ServerKeys& keys_;
    const Catalog catalog_;
    const GameFacts facts_;
    std::mutex store_mutex_;
    AccountStore store_;
    const CollectionService collection_{catalog_, facts_};
    const ProgressService progress_{catalog_, facts_};
    LoginService login_{store_, catalog_, collection_, keys_.Settings().PublisherKey};
    const std::map<std::string, SocketRoute> socket_routes_ = SocketRoutes();
    WebServer web_;  // last, so that its thread ends first
};

}  // namespace StandIn

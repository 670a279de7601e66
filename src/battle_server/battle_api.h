#pragma once

// The requests that the battle server makes to the API server. They block, for a few seconds at most.

#include <functional>
#include <optional>

#include "battle_server/server_environment.h"

namespace KythServer::Handler {

struct APIGetMyDeckAsk {
    std::string deck_id;
    std::string user_token_id;
};
BOOST_DESCRIBE_STRUCT(APIGetMyDeckAsk, (), (deck_id, user_token_id))

struct APIGetMyDeckResponseContentContent {
    std::string id;
    int card_count = 0;
};
BOOST_DESCRIBE_STRUCT(APIGetMyDeckResponseContentContent, (), (id, card_count))

struct APIGetMyDeckResponseContent {
    std::string deck_id;
    std::string deck_name;
    std::string hero_id;
    std::vector<APIGetMyDeckResponseContentContent> deck_content;
};
BOOST_DESCRIBE_STRUCT(APIGetMyDeckResponseContent, (), (deck_id, deck_name, hero_id, deck_content))

struct APIGetMyDeckResponse {
    int result = 0;  // 1 success, 0 failure, -1 system error
    std::string result_msg;
    APIGetMyDeckResponseContent data;
};
BOOST_DESCRIBE_STRUCT(APIGetMyDeckResponse, (), (result, result_msg, data))

}  // namespace KythServer::Handler

namespace KythServer::BattleApi {

// What to do when the API server has answered with success, or with a failure or system error. Either may be empty.
struct Outcomes {
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;
};

// Each throws when no readable answer comes.
std::optional<KythCore::UserDeck> getAPIDeck(const ServerEnvironment& environment, const std::string& deck_id,
                                             const std::string& token, const Outcomes& outcomes = {});
void SendSetRecordlistCountAll(const ServerEnvironment& environment, const std::string& token,
                               const std::vector<KythCore::SetRecordlistCountAllAskContent>& counters,
                               const Outcomes& outcomes = {});
void SendSetRecordlistCount(const ServerEnvironment& environment, const std::string& token, const std::string& id,
                            int count, const Outcomes& outcomes = {});

}  // namespace KythServer::BattleApi

#pragma once

#include <functional>
#include <string>

#include "data/api/http_messages.h"
#include "engine/scene/routine.h"

// The HTTP API. Each call is a routine for the caller to start on one of its components, and runs exactly one of its
// two actions unless that component ends first. What an answer's `result` means is for the caller to decide.
class NetAPI {
public:
    template <class Response>
    using Success = std::function<void(const Response&)>;
    // For a transport failure, or an answer that cannot be read.
    using Failure = std::function<void(const std::string& error)>;

    // Both are fixed at the first use of either.
    static const std::string& baseURL();
    static const std::string& baseURL2();

    static Engine::Routine SystemPost(Success<SystemPostResponse> success, Failure failure);
    static Engine::Routine Version(Success<VersionResponse> success, Failure failure);
    static Engine::Routine GetRegister(int register_type, std::string token_id, std::string loginUserID,
                                       std::string loginTimestamp, std::string loginSign,
                                       Success<GetRegisterResponse> success, Failure failure);
    static Engine::Routine GetRegisterWithRemember(std::string user_remember_guid, Success<GetRegisterResponse> success,
                                                   Failure failure);
    static Engine::Routine SetUserName(std::string user_name, Success<SetUserNameResponse> success, Failure failure);
    static Engine::Routine GetLogin(Success<GetLoginResponse> success, Failure failure);
    static Engine::Routine Old_AddGold(int user_gold_add, Success<AddGoldResponse> success, Failure failure);
};

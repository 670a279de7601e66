#pragma once

// The bodies of the HTTP API's requests and answers.

#include <string>
#include <vector>

#include "core/describe.h"
#include "data/client/server_answers.h"

// The values of `result` that all APIs share. Some have further codes of their own.
namespace ApiResult {
inline constexpr int kSuccess = 1;
inline constexpr int kFailure = 0;
inline constexpr int kSystemError = -1;
}  // namespace ApiResult

// What every HTTP answer begins with.
struct HttpApiResponse {
    int result = 0;
    std::string result_msg;
};
BOOST_DESCRIBE_STRUCT(HttpApiResponse, (), (result, result_msg))

struct SystemPostAsk {
    std::string user_language;
    std::string user_guid;
};
BOOST_DESCRIBE_STRUCT(SystemPostAsk, (), (user_language, user_guid))

struct SystemPostResponse : HttpApiResponse {
    std::vector<JsonCollection::SystemData> system_array;
};
BOOST_DESCRIBE_STRUCT(SystemPostResponse, (HttpApiResponse), (system_array))

struct VersionAsk {
    std::string device_type = "A";
};
BOOST_DESCRIBE_STRUCT(VersionAsk, (), (device_type))

struct VersionResponse : HttpApiResponse {
    std::string version;
    std::string link_url;  // where a newer client is found
};
BOOST_DESCRIBE_STRUCT(VersionResponse, (HttpApiResponse), (version, link_url))

// A guest leaves the last three fields empty; the publisher's login fills them.
struct GetRegisterAsk {
    int register_type = 0;
    std::string token_id;
    std::string userid;
    double timestamp = 0;
    std::string sign;
};
BOOST_DESCRIBE_STRUCT(GetRegisterAsk, (), (register_type, token_id, userid, timestamp, sign))

struct GetRegisterWithRememberAsk {
    std::string user_remember_guid;
};
BOOST_DESCRIBE_STRUCT(GetRegisterWithRememberAsk, (), (user_remember_guid))

struct GetRegisterResponse : HttpApiResponse {
    std::string user_guid;
    std::string user_remember_guid;
};
BOOST_DESCRIBE_STRUCT(GetRegisterResponse, (HttpApiResponse), (user_guid, user_remember_guid))

struct SetUserNameAsk {
    std::string user_guid;
    std::string user_name;
};
BOOST_DESCRIBE_STRUCT(SetUserNameAsk, (), (user_guid, user_name))

using SetUserNameResponse = HttpApiResponse;

struct GetLoginAsk {
    std::string user_guid;
    std::string device_type = "A";
    std::string device_model;
    std::string device_version;
    std::string proxy;  // the language code once more
    std::string user_language;
};
BOOST_DESCRIBE_STRUCT(GetLoginAsk, (), (user_guid, device_type, device_model, device_version, proxy, user_language))

struct GetLoginResponse : HttpApiResponse {
    std::string user_token_id;
    std::string user_id;
    std::string user_name;
    int user_gold = 0;
    int user_diamond = 0;
    int user_is_device_binding = 0;
};
BOOST_DESCRIBE_STRUCT(GetLoginResponse, (HttpApiResponse),
                      (user_token_id, user_id, user_name, user_gold, user_diamond, user_is_device_binding))

struct AddGoldResponse : HttpApiResponse {
    int user_gold = 0;
};
BOOST_DESCRIBE_STRUCT(AddGoldResponse, (HttpApiResponse), (user_gold))

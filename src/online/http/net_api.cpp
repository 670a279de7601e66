/*
 * Puts together the requests to the login and system servers, which share a host and differ in
 * port. Most calls fill a record, post it as JSON and wait for RequestRecord to call success or
 * failure; Old_AddGold posts a form instead. User data comes from MySingleton, so the calls that
 * send a guid or token need it to be set before they start.
 */
#include "online/net_api.h"

#include <charconv>
#include <cmath>

#include "data/api/server_settings.h"
#include "online/http/device.h"
#include "online/http/http_routine.h"
#include "shell/game.h"

namespace {

// Both addresses are put together when the object is built and cannot change afterwards, so
// ApiServerIP has to be set before the first request.
struct BaseUrls {
    static std::string For(int port) {
        return fmt::format("http://{}:{}/api/", MySingleton::Instance().ApiServerIP, port);
    }

    const std::string Login = For(ServerPorts::kLogin);
    const std::string System = For(ServerPorts::kSystem);
};

template <class Ask, class Response>
Routine Post(const std::string& url, const Ask& ask, NetAPI::Success<Response> success, NetAPI::Failure failure) {
    // The record is turned into JSON before the routine is returned, so the routine keeps no
    // reference to ask.
    return Online::RequestRecord(Net::HttpRequest::PostJson(url, Kyth::ToJson(ask)), std::move(success),
                                 std::move(failure));
}

double ReadTimestamp(std::string_view text) {
    // from_chars does not skip leading blanks, and trailing ones would fail the test for the end.
    text = Kyth::Trim(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one finite number. "12x" stops early, and "inf" and "nan" are parsed
    // but turned down by isfinite. Such texts give 0, and the login goes on with that.
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(number)) return number;
    Kyth::Log::Info("The timestamp could not be converted, as expected of any login but the publisher's");
    return 0;
}

std::string Language() { return ApplicationManager::Instance().Set_Language(); }

}  // namespace

const std::string& NetAPI::baseURL() { return Engine::Shared<BaseUrls>().Login; }

const std::string& NetAPI::baseURL2() { return Engine::Shared<BaseUrls>().System; }

// The calls are coroutines themselves so that they read the user's state when they are started.

Routine NetAPI::SystemPost(Success<SystemPostResponse> success, Failure failure) {
    const SystemPostAsk ask{Language(), MySingleton::Instance().user_guid};
    co_await Post(baseURL2() + "System/SystemPost", ask, success, failure);
}

Routine NetAPI::Version(Success<VersionResponse> success, Failure failure) {
    const VersionAsk ask;
    co_await Post(baseURL2() + "System/Version", ask, success, failure);
}

// The strings are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller has moved on.
Routine NetAPI::GetRegister(int register_type, std::string token_id, std::string loginUserID,
                            std::string loginTimestamp, std::string loginSign, Success<GetRegisterResponse> success,
                            Failure failure) {
    // The record is filled by position, so the values must keep the order of its fields. Two
    // strings that changed places would still compile.
    const GetRegisterAsk ask{register_type, token_id, loginUserID, ReadTimestamp(loginTimestamp), loginSign};
    co_await Post(baseURL() + "Login/GetRegister", ask, success, failure);
}

Routine NetAPI::GetRegisterWithRemember(std::string user_remember_guid, Success<GetRegisterResponse> success,
                                        Failure failure) {
    const GetRegisterWithRememberAsk ask{user_remember_guid};
    co_await Post(baseURL() + "Login/GetRegisterWithRemember", ask, success, failure);
}

Routine NetAPI::SetUserName(std::string user_name, Success<SetUserNameResponse> success, Failure failure) {
    const SetUserNameAsk ask{MySingleton::Instance().user_guid, user_name};
    co_await Post(baseURL() + "Login/SetUserName", ask, success, failure);
}

Routine NetAPI::GetLogin(Success<GetLoginResponse> success, Failure failure) {
    // Designated initializers must follow the order in which the record declares its fields. The
    // same language goes out as both proxy and user_language.
    const GetLoginAsk ask{.user_guid = MySingleton::Instance().user_guid,
                          .device_model = Online::Device::Model(),
                          .device_version = Online::Device::OperatingSystem(),
                          .proxy = Language(),
                          .user_language = Language()};
    co_await Post(baseURL() + "Login/GetLogin", ask, success, failure);
}

Routine NetAPI::Old_AddGold(int user_gold_add, Success<AddGoldResponse> success, Failure failure) {
    // This call names the user by token, where the JSON calls send a guid, and the amount travels
    // as decimal text.
    const Net::HttpRequest::Form form = {{"user_token_id", MySingleton::Instance().user_token_id},
                                         {"user_gold_add", std::to_string(user_gold_add)}};
    const Net::HttpRequest request = Net::HttpRequest::PostForm(baseURL() + "Shop/AddGold", form);
    co_await Online::RequestRecord(request, success, failure);
}

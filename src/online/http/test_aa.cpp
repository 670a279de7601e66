/*
 * Posts one guest registration as JSON and logs whichever outcome comes back; GetRegister leaves
 * both to the two callbacks that it is given.
 */
#include "online/http/test_aa.h"

#include "data/api/server_settings.h"
#include "online/http/http_routine.h"
#include "shell/game.h"

BOOST_DESCRIBE_STRUCT(TestAA::ToGetRegisterResponse, (), (register_type, token_id))

namespace {

// The address is put together once, when a ProbeAddress is built, so ApiServerIP has to be set by
// then: a later change does not reach the const string.
struct ProbeAddress {
    const std::string Url = fmt::format("http://{}:{}/api/", MySingleton::Instance().ApiServerIP, ServerPorts::kLogin);
};

}  // namespace

const std::string& TestAA::baseURL() { return Engine::Shared<ProbeAddress>().Url; }

Engine::Routine TestAA::GetRegister(std::function<void(const GetRegisterResponse&)> success,
                                    std::function<void(const std::string&)> failure) {
    // The defaults make this a guest's request: register_type 0 and an empty token_id.
    const std::string json = Kyth::ToJson(ToGetRegisterResponse{});
    Kyth::Log::Info("jsonData: {}", json);
    return Online::RequestRecord(Net::HttpRequest::PostJson(baseURL() + "Login/GetRegister", json), std::move(success),
                                 std::move(failure));
}

void TestAA::Success(const GetRegisterResponse& response) {
    Kyth::Log::Info("response.result: {}", response.result);
    Kyth::Log::Info("response.result_msg: {}", response.result_msg);
}

void TestAA::error(const std::string& text) { Kyth::Log::Error(text); }

#pragma once

#include <functional>
#include <string>

#include "data/api/http_messages.h"
#include "engine/scene/component.h"

// A developer's probe of the HTTP API: registers one guest when it starts, logs the answer and keeps nothing.
class TestAA : public Engine::Component {
public:
    struct ToGetRegisterResponse {
        int register_type = 0;
        std::string token_id;
    };
    using GetRegisterResponse = ::GetRegisterResponse;

    static const std::string& baseURL();

    Engine::Routine GetRegister(std::function<void(const GetRegisterResponse&)> success,
                                std::function<void(const std::string&)> failure);
    static void Success(const GetRegisterResponse& response);
    static void error(const std::string& text);

protected:
    void OnStart() override { StartRoutine(GetRegister(Success, error)); }
};

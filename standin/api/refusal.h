#pragma once

#include <stdexcept>
#include <string>

#include "data/api/http_messages.h"

namespace StandIn {

// Ends a request: what it had changed is rolled back, and the client gets this message and result code.
// Messages that a player can meet are in Chinese and English, since not every request tells its language.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message, int result = ApiResult::kFailure)
        : std::runtime_error(message), Result(result) {}

    int Result;
};

}  // namespace StandIn

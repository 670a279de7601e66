#pragma once

#include <deque>
#include <string>

#include "core/json.h"
#include "data/api/server_settings.h"
#include "net/web_socket.h"

namespace Testing {

// A blocking client of the WebSocket API, without the game around it.
class SocketApi {
public:
    // Connects and, when that succeeds, exchanges the key.
    SocketApi(ServerSettings settings, const std::string& token);

    bool IsOpen() const { return socket_.IsOpen(); }
    int RefusalStatus() const { return refusal_status_; }

    // Each gives the next answer, or null when the connection ends first.
    Kyth::JsonValue Ask(const std::string& api, const Kyth::JsonValue& data = "{}");
    Kyth::JsonValue PassChapter(const std::string& chapter_id, int difficulty);
    Kyth::JsonValue SendText(std::string text);

private:
    ServerSettings settings_;
    std::deque<std::string> answers_;
    int refusal_status_ = 0;
    Net::WebSocket socket_;
};

}  // namespace Testing

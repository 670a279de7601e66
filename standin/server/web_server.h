#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace StandIn {

struct WebRequest {
    std::string Method;
    std::string Path;   // still percent-encoded
    std::string Query;  // what follows the "?"
    std::string Body;
};

struct WebResponse {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
};

// Serves HTTP and WebSocket ports on one thread of its own, on which all handlers run, one at a time.
// Requests are bounded in size and time, and a slow client holds up only itself.
class WebServer {
public:
    static constexpr std::size_t kMaxRequestBytes = 64 * 1024;

    // A HEAD request is handled like a GET; the body is then left out.
    using Handler = std::function<WebResponse(const WebRequest&)>;
    // What a conversation gives for one text frame.
    struct Reply {
        std::optional<std::string> Answer;
        std::string CloseReason;  // when not empty, the server closes the connection after the answer
    };
    // Takes each text frame of one connection and gives its reply.
    using Conversation = std::function<Reply(const std::string& text)>;
    // Decides on an upgrade request; an empty conversation refuses it as unauthorised.
    using Upgrader = std::function<Conversation(const WebRequest&)>;

    explicit WebServer(std::string address);
    ~WebServer();

    // Both throw std::runtime_error when the port cannot be had.
    void ServeHttp(int port, Handler handler);
    void ServeWebSocket(int port, Upgrader upgrader);

private:
    struct Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace StandIn

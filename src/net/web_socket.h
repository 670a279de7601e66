#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Net {

// A WebSocket client for one connection attempt to a "ws://host:port/target" address.
// It has no thread: its events are raised only inside Poll, one at a time, and a handler may destroy the socket.
// After Open, the last event is either OnError or OnClosed. Destroying the socket cuts the connection silently.
class WebSocket {
public:
    struct Failure {
        int HttpStatus = 0;   // of a refused upgrade; 0 when the server gave no HTTP answer
        std::string Message;  // the status text, or else what went wrong
    };

    struct Handlers {
        std::function<void()> OnOpen;
        std::function<void(const std::string& text)> OnMessage;
        std::function<void(const Failure& failure)> OnError;       // could not connect, or the connection broke
        std::function<void(const std::string& message)> OnClosed;  // either side closed it in good order
    };

    WebSocket(std::string url, Handlers handlers);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    // Starts connecting. Only the first call counts.
    void Open();
    // True from the open event until Close or the last event.
    bool IsOpen() const;
    // True from Open until the first event.
    bool IsConnecting() const;
    // Queues one text frame; dropped unless the socket is open.
    void Send(std::string text);
    // Closes an open socket once the queued frames have gone out.
    void Close();
    // Does the pending network work without blocking and raises the events that it brought.
    void Poll();

private:
    class Connection;
    std::shared_ptr<Connection> connection_;
};

}  // namespace Net

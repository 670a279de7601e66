#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "net/web_socket.h"

// Owns the one connection to the API server and hands its events to WebSocketBridge.
//
// Requests that cannot be sent, and those that were unanswered when the connection broke, wait here until the player
// accepts the reconnect alert. They then go out unchanged, so that the server can tell a repeat from a new request.
class WebSocketSingleton : public Engine::Component {
public:
    static WebSocketSingleton& Instance();

    // Starts afresh: the old socket is closed and its requests are forgotten.
    void Connect();
    void Close();
    // False when there is no login token; otherwise the text is sent or waits.
    bool Send(const std::string& text);

    // Builds a socket if there is none. False when there is no login token to build it from.
    bool HasSocket();
    // The requests that were sent or wait to be, oldest first.
    std::vector<std::string> UnansweredTexts() const;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void initSet();
    void antiInit();
    void Reopen();
    void AskToReconnect();
    void OnReconnectAccepted();
    void SendWaitingTexts();

    void OnOpen();
    void OnMessageReceived(const std::string& text);
    void OnError(const Net::WebSocket::Failure& failure);
    void OnClosed(const std::string& message);

    std::string host_;  // up to the token; fixed at first use
    std::unique_ptr<Net::WebSocket> web_socket_;
    std::vector<std::string> waiting_texts_;
    bool awaiting_accept_ = false;
};

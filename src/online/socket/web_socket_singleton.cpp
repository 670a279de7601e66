/*
 * Owns the socket to the API server, polls it every frame and passes its events to
 * WebSocketBridge. A text sent while the socket is not open joins waiting_texts_, and an error
 * moves the unanswered requests there too. The queue goes out once the player has accepted the
 * reconnect alert and the socket is open, in whichever order these happen.
 */
#include "online/socket/web_socket_singleton.h"

#include <algorithm>

#include "data/api/server_settings.h"
#include "net/url.h"
#include "online/common.h"
#include "online/socket/pending_requests.h"
#include "online/websocket_bridge.h"
#include "shell/game.h"

namespace {

Engine::Ref<WebSocketSingleton> instance;

}  // namespace

WebSocketSingleton& WebSocketSingleton::Instance() {
    if (!instance) Log::Warning("No singleton exists! Creating new WebSocketSingleton.");
    return Engine::PersistentSingleton(instance, "WebSocketSingleton");
}

void WebSocketSingleton::OnWake() {
    if (!Online::BecomeInstance(instance, *this, "WebSocketSingleton")) return;
    // Built once on waking, so the server's IP must be set by then. The token is added later, when
    // a socket is made.
    host_ = fmt::format("ws://{}:{}/?token=", MySingleton::Instance().ApiServerIP, ServerPorts::kWebSocket);
}

void WebSocketSingleton::OnUpdate() {
    if (web_socket_) web_socket_->Poll();
    // An alert is dropped while another is open, and this one must not be lost.
    if (awaiting_accept_ && !Online::IsAlertOpen()) AskToReconnect();
}

void WebSocketSingleton::OnDestroy() {
    Log::Info("WebSocket OnDestroy");
    antiInit();
}

void WebSocketSingleton::Connect() {
    // A requested connection starts afresh: queued texts are dropped and the pending table is
    // emptied.
    waiting_texts_.clear();
    WebSocketBridge::OnConnectionLost();
    Reopen();
    if (web_socket_) Log::Info("WebSocket Connect");
}

void WebSocketSingleton::Close() {
    if (web_socket_) web_socket_->Close();
}

bool WebSocketSingleton::Send(const std::string& text) {
    Log::Info("WebSocket Send: {}", text);
    if (!HasSocket()) return false;
    if (web_socket_->IsOpen()) {
        web_socket_->Send(text);
        return true;
    }
    // Queued first, and the socket is reopened without waiting for the player; acceptance only
    // decides when the queue is sent.
    waiting_texts_.push_back(text);
    if (!web_socket_->IsConnecting()) Reopen();
    Log::Error("Websocket not open");
    AskToReconnect();
    return true;
}

// Creates the socket when there is none, which fails without a user token. True does not mean that
// it is open.
bool WebSocketSingleton::HasSocket() {
    if (!web_socket_) initSet();
    return web_socket_ != nullptr;
}

std::vector<std::string> WebSocketSingleton::UnansweredTexts() const {
    std::vector<std::string> texts = waiting_texts_;
    for (const auto& [pkgid, text] : WebsocketWaitLoadingDialogSingleton::Instance().WebsocketSendEventDictionary) {
        // OnResend files queued texts in the table as well, so those are skipped to list each
        // once.
        if (std::ranges::count(waiting_texts_, text) == 0) texts.push_back(text);
    }
    return texts;
}

void WebSocketSingleton::initSet() {
    const std::string& token = MySingleton::Instance().user_token_id;
    if (token.empty()) return Log::Error("WebSocketSingleton init tokenID為空，請確認");
    Net::WebSocket::Handlers handlers{.OnOpen = std::bind_front(&WebSocketSingleton::OnOpen, this),
                                      .OnMessage = std::bind_front(&WebSocketSingleton::OnMessageReceived, this),
                                      .OnError = std::bind_front(&WebSocketSingleton::OnError, this),
                                      .OnClosed = std::bind_front(&WebSocketSingleton::OnClosed, this)};
    web_socket_ = std::make_unique<Net::WebSocket>(host_ + Net::PercentEncode(token), std::move(handlers));
}

void WebSocketSingleton::antiInit() {
    Close();
    web_socket_.reset();
}

void WebSocketSingleton::Reopen() {
    // Discarding the old socket makes HasSocket build a new one with the current token.
    antiInit();
    if (HasSocket()) web_socket_->Open();
}

void WebSocketSingleton::AskToReconnect() {
    // Stays set until the player accepts, so OnUpdate can raise the alert again if this one is
    // dropped.
    awaiting_accept_ = true;
    Online::Alert(
        "重新连线", UiText("Warring_Message_13"), [] { Instance().OnReconnectAccepted(); }, UiText("Button_UI_04"));
}

void WebSocketSingleton::OnReconnectAccepted() {
    awaiting_accept_ = false;
    if (!HasSocket()) return;
    // Puts the requests back in the pending table before they are sent, so the overlay covers the
    // reconnection too.
    for (const std::string& text : waiting_texts_) WebSocketBridge::OnResend(text);
    if (web_socket_->IsOpen()) return SendWaitingTexts();
    Reopen();
    Log::Info("WebSocket Connect");
}

void WebSocketSingleton::SendWaitingTexts() {
    // The queue is swapped out first because Send may append to it during the loop.
    for (const std::string& text : std::exchange(waiting_texts_, {})) Send(text);
}

void WebSocketSingleton::OnOpen() {
    Log::Info("WebSocket OnOpen: is Connected");
    WebSocketBridge::OnOpen();
    // The bridge goes first, so its key message precedes the queue. It may also have closed the
    // socket over an unusable key, hence the new check.
    if (!awaiting_accept_ && web_socket_ && web_socket_->IsOpen()) SendWaitingTexts();
}

void WebSocketSingleton::OnMessageReceived(const std::string& text) {
    Log::Info("OnMessageReceived: {}", text);
    WebSocketBridge::OnMessageReceived(text);
}

void WebSocketSingleton::OnError(const Net::WebSocket::Failure& failure) {
    const std::string detail = failure.HttpStatus == 0 ? ""
                                                       : fmt::format("Status Code from Server: {0} and Message: {1}",
                                                                     failure.HttpStatus, failure.Message);
    Log::Error("OnError: {}", detail);
    // Must precede OnConnectionLost, which empties the table these texts come from.
    waiting_texts_ = UnansweredTexts();
    WebSocketBridge::OnConnectionLost();
    AskToReconnect();
}

void WebSocketSingleton::OnClosed(const std::string& message) {
    Log::Info("WebSocket OnClosed: {}", message);
    WebSocketBridge::OnConnectionLost();
    antiInit();
    // The new socket is left unopened; the next Send finds it so, queues its text and reopens.
    initSet();
}

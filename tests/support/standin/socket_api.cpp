#include "support/standin/socket_api.h"

#include <fmt/core.h>

#include "data/api/websocket_messages.h"
#include "support/standin/loopback.h"

namespace Testing {

using namespace WebSocketMessageProtocol;

SocketApi::SocketApi(ServerSettings settings, const std::string& token)
    : settings_(std::move(settings)),
      socket_(fmt::format("ws://{}:{}/?token={}", settings_.ApiServerIP, ServerPorts::kWebSocket, token),
              {.OnMessage = [this](const std::string& text) { answers_.push_back(text); },
               .OnError = [this](const Net::WebSocket::Failure& failure) { refusal_status_ = failure.HttpStatus; }}) {
    socket_.Open();
    WaitUntil([this] {
        socket_.Poll();
        return !socket_.IsConnecting();
    });
    socket_.Send(Kyth::ToJson(SetAESKeyAsk{.data = UEncrypt::Encript(settings_.StringA, settings_.PublicKey)}));
}

Kyth::JsonValue SocketApi::Ask(const std::string& api, const Kyth::JsonValue& data) {
    return SendText(Kyth::ToJson(AskWith<Kyth::JsonValue>{{api, Kyth::Guid::New().ToString()}, data}));
}

Kyth::JsonValue SocketApi::PassChapter(const std::string& chapter_id, int difficulty) {
    const std::string json = Kyth::ToJson(SetPassChapterAskContent{chapter_id, difficulty, "story"});
    return Ask("Process.SetPassChapter",
               Kyth::ToJsonValue(PayloadCipher::EncipherChapterPass(json, settings_.ChapterPassSecret())));
}

Kyth::JsonValue SocketApi::SendText(std::string text) {
    socket_.Send(std::move(text));
    WaitUntil([this] {
        socket_.Poll();
        return !answers_.empty() || !socket_.IsOpen();
    });
    if (answers_.empty()) return nullptr;
    Kyth::JsonValue answer = Kyth::ParseJson(answers_.front());
    answers_.pop_front();
    return answer;
}

}  // namespace Testing

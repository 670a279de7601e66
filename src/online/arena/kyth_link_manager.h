#pragma once

#include <string>

#include "battle_server/protocol/message.h"
#include "engine/prelude.h"

// The battle scene's end of the arena link: pumps the peer every frame, sends operations as JSON and hands on the
// messages that arrive. It is made at first use in the active scene, and disconnects when that is unloaded.
class KythLinkManager : public Component {
public:
    static KythLinkManager& Instance();

    bool IsConnect = false;  // the encrypted connection is up
    // The battle client's intake. Raised for every message, in the order of arrival.
    Event<const MessageProtocol::ClientMessage&> OnMessage;

    void ServerConnect();
    void SendToServer(const MessageProtocol::ServerMessage& message);
    // A message that cannot be read is logged and dropped.
    void ReceiveFromServer(MessageProtocol::OperationToClient code, const std::string& json);

    // Logs the text too.
    static std::string JsonToString(const MessageProtocol::ServerMessage& message);
    static MessageProtocol::ClientMessage StringToJson(const std::string& json,
                                                       MessageProtocol::OperationToClient code);
    // An operation's JSON as it may be logged.
    static std::string WithoutToken(const std::string& json);
    // In the battle scene, tells the player and leaves for the home screen. Behind another alert, it waits its turn,
    // since an alert is dropped while another is open: when the whole server dies, the API's alert comes first.
    // Lost between the registration and the start of the match, the link may have been closed by the arena, which
    // does so when it does not take the chosen deck: the player is told so and goes back to the choice instead.
    static void AlertLostConnection();

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OnConnectChange(bool connected);

    bool alert_waiting_ = false;
    bool awaiting_start_ = false;  // registered, and the match has not started
};

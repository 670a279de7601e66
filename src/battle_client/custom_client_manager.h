#pragma once

#include <string_view>

#include "battle_server/protocol/message.h"
#include "engine/prelude.h"

namespace ClientCore {

class Player;

// The battle scene's one door for battle traffic. It passes each message on to the local player, and sends the
// player's operations over the link of the play mode.
class CustomClientManager : public Component, public MessageProtocol::IMessageToClient {
public:
    static inline Ref<CustomClientManager> Instance;

    Ref<Player> localPlayer;  // from its registration on

    Ref<Player> GetLocalPlayer() const { return localPlayer; }
    void AddLocalPlayer(Ref<Player> player) { localPlayer = player; }

    // Calls the handler of that name. A message that has none, or whose handler fails, is logged and dropped.
    void InvokeMethod(std::string_view methodName, const MessageProtocol::ClientMessage& message);
    // In the story, everything that the operation causes has arrived when this returns.
    void SendToServer(const MessageProtocol::ServerMessage& message);

#define KYTH_HANDLER(name, code) void name(const MessageProtocol::name##Info& message) override;
    KYTH_OPERATIONS_TO_CLIENT(KYTH_HANDLER)
#undef KYTH_HANDLER

protected:
    void OnWake() override;

private:
    template <class Info>
    void Forward(void (Player::*handler)(const Info&), const Info& message);
};

}  // namespace ClientCore

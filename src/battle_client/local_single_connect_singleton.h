#pragma once

#include <memory>

#include "battle_server/protocol/message.h"
#include "engine/prelude.h"

namespace KythServer {
class ServerManager;
}

// The story's connection to its battle server, which it owns, and which in turn owns the computer opponent. It is
// made at first use in the active scene and ends with it, so every match has a new one.
class LocalSingleConnectSingleton : public Component {
public:
    static LocalSingleConnectSingleton& Instance();

    const Kyth::Guid Guid = Kyth::Guid::New();
    std::shared_ptr<KythServer::ServerManager> Server;

    void SendToServerMessage(const MessageProtocol::ServerMessage& message);
    // Whether the server has taken this connection's registration, which it has handled when the send returns.
    bool IsRegistered() const;
    static void ReceiveFromServer(const MessageProtocol::ClientMessage& message);

protected:
    void OnWake() override;

private:
    static inline Ref<LocalSingleConnectSingleton> instance_;
};

#pragma once

#include <optional>
#include <string>

#include "battle_server/protocol/operations.h"
#include "engine/scene/event.h"
#include "net/peer.h"

// Owns the real-time peer for the whole run, and turns its statuses into "connected" and "not connected".
class KythService : private Net::PeerListener {
public:
    static constexpr const char* serverName = "KythServer";
    static constexpr std::uint8_t linkSendKey = 0;  // the parameter that holds a record's JSON

    static KythService& Instance();
    KythService();

    // Connected means encrypted too.
    bool ServerConnected() const { return server_connected_; }
    void SetServerConnected(bool connected);
    Engine::Event<bool> OnConnectChange;

    void Connect();
    void Service() { peer_.Service(); }
    void Disconnect() { peer_.Disconnect(); }
    // Does nothing while not connected. Alerts and throws when the peer rejects the operation.
    void SendMessage(MessageProtocol::OperationToServer code, const std::string& json);

private:
    void DebugReturn(Net::PeerDebugLevel level, const std::string& message) override;
    void OnStatusChanged(Net::PeerStatus status) override;
    void OnOperationResponse(const Net::OperationResponse& response) override;
    void ReceiveMessage(MessageProtocol::OperationToClient code, const std::optional<std::string>& json);

    Net::Peer peer_;
    bool server_connected_ = false;
};

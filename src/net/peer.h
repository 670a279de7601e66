#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "net/peer_frame.h"

namespace Net {

enum class PeerStatus { Connected = 1024, Disconnected = 1025, EncryptionEstablished = 1048 };

enum class PeerDebugLevel { Error, Info };

enum class PeerState { Disconnected, Connecting, Connected, Encrypted };

std::string_view ToString(PeerDebugLevel level);
std::string_view ToString(PeerState state);

struct OperationResponse {
    std::uint8_t OperationCode = 0;
    PeerParameters Parameters;
};

// Receives what a Peer reports, and only inside Peer::Service. It may call back into the peer.
class PeerListener {
public:
    virtual ~PeerListener() = default;

    virtual void DebugReturn(PeerDebugLevel level, const std::string& message) = 0;
    virtual void OnStatusChanged(PeerStatus status) = 0;
    virtual void OnOperationResponse(const OperationResponse& response) = 0;
};

// The client end of the real-time link to a game server: operations out, responses in, reliable, ordered and
// encrypted. It has no thread. Every connection that fails or is lost, at whatever step, reports Disconnected once.
class Peer {
public:
    // The server has to present exactly the certificate in the given PEM file.
    Peer(PeerListener& listener, std::filesystem::path server_certificate);
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer();

    // Starts connecting to "host:port", dropping any earlier connection and whatever it had yet to report.
    // Returns false, and reports nothing, when the address is malformed.
    bool Connect(const std::string& address, const std::string& application);

    // To be called on the status Connected; leads to EncryptionEstablished.
    void EstablishEncryption();

    // Closes at once and reports nothing further.
    void Disconnect();

    // Returns false when there is no encrypted connection to send it on. Throws for an oversized operation.
    bool SendOperation(std::uint8_t code, PeerParameters parameters);

    // Does the pending network work without blocking and calls the listener. If the listener throws, the
    // reports behind that one wait for the next call.
    void Service();

    PeerState State() const;

private:
    class Connection;

    PeerListener& listener_;
    std::filesystem::path server_certificate_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace Net

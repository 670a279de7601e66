#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "net/peer_frame.h"

namespace StandIn {

// The server's end of one encrypted peer connection. Any thread may use it while its server lives;
// once the connection has ended, both calls do nothing.
class PeerLink {
public:
    virtual ~PeerLink() = default;

    virtual void SendResponse(std::uint8_t code, Net::PeerParameters parameters) = 0;
    // Closes after the responses that were sent before.
    virtual void Close() = 0;
};

// What the application does with one connection. It lives as long as the connection, on the server's thread.
class PeerSession {
public:
    virtual ~PeerSession() = default;

    virtual void OnOperation(std::uint8_t code, Net::PeerParameters parameters) = 0;
    // The connection was closed, broke or went silent. Not called when the server itself stops.
    virtual void OnDisconnected() = 0;
};

// The listening end of the real-time link (net/peer.h), on one thread of its own.
// It drops a connection that breaks the wire format, goes silent or stops reading.
class PeerServer {
public:
    static constexpr std::size_t kMaxOperationBytes = 16 * 1024;

    struct Options {
        std::string Address;
        int Port = 0;
        std::string Application;
        std::filesystem::path Certificate;
        std::filesystem::path PrivateKey;
    };
    using SessionFactory = std::function<std::unique_ptr<PeerSession>(std::shared_ptr<PeerLink>)>;

    // Throws std::runtime_error when the port or the keys cannot be had.
    PeerServer(const Options& options, SessionFactory make_session);
    ~PeerServer();

    // No session is called after this. Links stay safe to use until the server is destroyed.
    void Stop();

private:
    struct Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace StandIn

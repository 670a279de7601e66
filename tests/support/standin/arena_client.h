#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/api/server_settings.h"
#include "support/rules/random_player.h"
#include "support/standin/recording_peer.h"

namespace Testing {

// A random player on the real-time link, without the game around it. It connects at construction.
class ArenaClient {
public:
    ArenaClient(const std::filesystem::path& home, std::uint64_t seed);

    // Waits for the encryption first.
    void Register(const std::string& token, const std::string& deck_id = "0");
    void Send(const MessageProtocol::ServerMessage& operation);

    // Takes in what has arrived.
    void Receive();
    // Receives, and sends the player's next operation if it has one.
    void Play();

    bool IsDisconnected() const { return Peer.Link.State() == Net::PeerState::Disconnected; }
    int Count(MessageProtocol::OperationToClient code) const { return received_[static_cast<std::size_t>(code)]; }

    RecordingPeer Peer;
    RandomPlayer Player;
    std::function<void(const MessageProtocol::ClientMessage&)> Observer;

private:
    std::array<int, 256> received_{};
};

}  // namespace Testing

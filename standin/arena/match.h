#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "battle_server/protocol/message.h"
#include "data/game_configuration.h"
#include "standin/arena/referee.h"
#include "standin/server/peer_server.h"

namespace KythServer {
class ServerManager;
}

namespace StandIn {

// A connection whose registration the arena has accepted.
struct Contestant {
    Kyth::Guid Id;
    std::shared_ptr<PeerLink> Link;
    MessageProtocol::OnRegisterPlayerInfo Registration;
};

// One room and its two players. The rules block on requests to the API server, so each match has a thread of its own.
class Match {
public:
    struct Options {
        std::shared_ptr<const KythServer::KythGameManager::GameConfiguration> Tables;
        std::string ApiServerIP;
        // Called on the match's thread for a player whose opponent could not be seated.
        std::function<void(const Contestant&)> OnUnpaired;
    };

    Match(Options options, std::array<Contestant, 2> players);

    // Queues an operation. False when the player has sent far more than anyone could play.
    bool Post(Kyth::Guid sender, MessageProtocol::ServerMessage operation);
    void PostDisconnect(Kyth::Guid sender);

    bool HasEnded() const { return ended_; }

private:
    struct Mail {
        int Seat;
        MessageProtocol::ServerMessage Operation;
    };

    int SeatOf(Kyth::Guid player) const { return player == players_[0].Id ? 0 : 1; }
    void Run(std::stop_token stop);
    bool SeatPlayers(KythServer::ServerManager& server);
    std::optional<Mail> NextMail(std::stop_token stop);
    void Deliver(Kyth::Guid player, const MessageProtocol::ClientMessage& message);

    const Options options_;
    const std::array<Contestant, 2> players_;
    Referee referee_;
    std::mutex mutex_;
    std::condition_variable_any mail_arrived_;
    std::deque<Mail> mailbox_;
    std::atomic<bool> ended_ = false;
    std::jthread thread_;  // last, so that it ends first
};

}  // namespace StandIn

#pragma once

#include <functional>

#include "battle_server/server_manager.h"
#include "support/rules/random_player.h"

namespace Testing {

// A whole offline match on the shipped tables, decided by its seed: a random player against the computer or, on
// "vs_stage", against a second random player. Chosen decks are built-in ones, picked by the seed.
class RandomMatch {
public:
    RandomMatch(std::string stage, std::uint64_t seed);

    void Register();
    // Sends one operation; false when no player has one to send.
    bool Step();
    // Registers and steps until the match ends or stalls.
    void Play();

    struct Seat {
        Kyth::Guid Id;
        RandomPlayer Player;
    };

    KythServer::ServerManager Server;
    std::vector<Seat> Seats;  // of the random players
    // Sees each message for a random player before that player does.
    std::function<void(int seat, const MessageProtocol::ClientMessage&)> Observer;

private:
    void Deliver(Kyth::Guid player, const MessageProtocol::ClientMessage& message);

    std::string stage_;
    Kyth::Random random_;
};

}  // namespace Testing

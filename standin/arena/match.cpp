/*
 * Plays one match on a thread of its own. The arena posts operations into a mailbox; the thread
 * takes them out one at a time, lets the referee pass, change or drop each, and hands the rest to
 * the rules. Their answers come back through Deliver, which shows them to the referee and then
 * sends them. The mutex guards the mailbox alone, so the referee must be used only on the match's
 * thread, Deliver included.
 */
#include "standin/arena/match.h"

#include <algorithm>

#include "battle_server/server_manager.h"
#include "core/log.h"

namespace StandIn {
namespace {

using namespace MessageProtocol;

constexpr int kMaxQueuedOperations = 64;  // of one player

}  // namespace

Match::Match(Options options, std::array<Contestant, 2> players)
    : options_(std::move(options)), players_(std::move(players)), thread_([this](std::stop_token stop) {
          if (!Kyth::Log::Guard("arena match", [&] { Run(stop); })) {
              for (const Contestant& player : players_) player.Link->Close();
          }
          // The arena destroys a match, and so joins this thread, once it reads true here.
          ended_ = true;
      }) {}

bool Match::Post(Kyth::Guid sender, ServerMessage operation) {
    // Only the arena may say that a player has left.
    if (ended_ || operation.As<OnRegisterPlayerDisconnectInfo>()) return true;
    const std::scoped_lock lock(mutex_);
    // Counted for each player, so that one cannot use up the other's room: with 64 operations of
    // seat 0 waiting, its next is refused while seat 1 can still post.
    if (std::ranges::count(mailbox_, SeatOf(sender), &Mail::Seat) >= kMaxQueuedOperations) return false;
    mailbox_.push_back({SeatOf(sender), std::move(operation)});
    mail_arrived_.notify_one();
    return true;
}

void Match::PostDisconnect(Kyth::Guid sender) {
    const std::scoped_lock lock(mutex_);
    // The limit does not apply, so a departure gets through even when the player's queue is full.
    // It still waits behind earlier mail.
    mailbox_.push_back({SeatOf(sender), OnRegisterPlayerDisconnectInfo{}});
    mail_arrived_.notify_one();
}

// Nothing reaches the rules once the match is over, so leaving afterwards posts no counters a second time.
void Match::Run(std::stop_token stop) {
    KythServer::RoomClass room(
        {.Config = options_.Tables,
         .Mode = GameMode::Arena,
         .ApiServerIP = options_.ApiServerIP,
         .Deliver = [this](Kyth::Guid player, const ClientMessage& message) { Deliver(player, message); }});
    KythServer::ServerManager& server = room.Server;
    if (!SeatPlayers(server)) return;
    while (!referee_.IsOver()) {
        const std::optional<Mail> mail = NextMail(stop);
        if (!mail) return;
        const bool left = mail->Operation.As<OnRegisterPlayerDisconnectInfo>() != nullptr;
        // A departure goes around the referee, which would drop it.
        if (const auto admitted = left ? mail->Operation : referee_.Admit(mail->Seat, mail->Operation)) {
            server.InvokeMethod(players_.at(mail->Seat).Id, *admitted);
        }
    }
}

bool Match::SeatPlayers(KythServer::ServerManager& server) {
    for (std::size_t seat = 0; seat < players_.size(); ++seat) {
        server.InvokeMethod(players_[seat].Id, players_[seat].Registration);
        // The room must have grown: to at least 1 player after seat 0, and 2 after seat 1. If it
        // has not, the registration was turned down, and the other player goes back to the arena.
        if (server.Players.size() > seat) continue;
        players_[seat].Link->Close();
        options_.OnUnpaired(players_[1 - seat]);
        return false;
    }
    return true;
}

std::optional<Match::Mail> Match::NextMail(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // This wait returns the predicate's last value, so mail that is queued when the stop comes is
    // still handled; only an empty mailbox then ends the match.
    if (!mail_arrived_.wait(lock, stop, [this] { return !mailbox_.empty(); })) return std::nullopt;
    Mail mail = std::move(mailbox_.front());
    mailbox_.pop_front();
    return mail;
}

void Match::Deliver(Kyth::Guid player, const ClientMessage& message) {
    referee_.Observe(SeatOf(player), message);
    players_.at(SeatOf(player)).Link->SendResponse(static_cast<std::uint8_t>(message.Code()), {{0, ToJson(message)}});
}

}  // namespace StandIn

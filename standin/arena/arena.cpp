/*
 * Turns connections into matches. A session's first operation must be a registration; once
 * accepted, the contestant either waits or is paired with the one who waits, and later operations
 * go to the mailbox of that match. Sessions call in from the network thread and Requeue from a
 * match's thread, so the mutex guards waiting_, present_ and matches_.
 */
#include "standin/arena/arena.h"

#include "core/json.h"
#include "core/log.h"

namespace StandIn {

using namespace MessageProtocol;

// One connection: a registration, and then the operations of one match. What breaks the protocol closes it.
class Arena::Session : public PeerSession {
public:
    Session(Arena& arena, std::shared_ptr<PeerLink> link) : arena_(arena), link_(std::move(link)) {}

    void OnOperation(std::uint8_t code, Net::PeerParameters parameters) override {
        // Close is only posted to the network thread, so frames that were already read can still
        // arrive after a refusal.
        if (refused_) return;
        try {
            ServerMessage operation = FromJson(static_cast<OperationToServer>(code), parameters[0]);
            // A second registration is routed like any other operation, and the referee then drops
            // it.
            if (!registered_) {
                Register(operation.As<OnRegisterPlayerInfo>());
            } else if (!arena_.Route(id_, std::move(operation))) {
                Refuse("too many operations");
            }
        } catch (const Kyth::JsonError&) {
            Refuse("a malformed operation");
        }
    }

    void OnDisconnected() override { arena_.Leave(id_); }

private:
    void Register(const OnRegisterPlayerInfo* registration) {
        if (registration == nullptr) return Refuse("an operation before the registration");
        if (!arena_.may_play_(registration->tokenID, registration->SelectDeckID)) return Refuse("a bad token or deck");
        Contestant contestant{id_, link_, *registration};
        // These two flags came from the client, so they are overwritten: whoever registers here
        // counts as a human.
        contestant.Registration.IsHuman = true;
        contestant.Registration.IsBattleAI = false;
        registered_ = true;
        arena_.Enter(contestant);
    }

    void Refuse(std::string_view reason) {
        Kyth::Log::Warning("The arena closes a connection for {}", reason);
        refused_ = true;
        link_->Close();
    }

    Arena& arena_;
    const std::shared_ptr<PeerLink> link_;
    const Kyth::Guid id_ = Kyth::Guid::New();
    bool registered_ = false;
    bool refused_ = false;
};

Arena::Arena(const std::string& address, const ServerKeys& keys,
             std::shared_ptr<const KythServer::KythGameManager::GameConfiguration> tables, Admission may_play)
    : match_options_{std::move(tables), address, [this](const Contestant& contestant) { Requeue(contestant); }},
      may_play_(std::move(may_play)),
      peers_({address, ServerPorts::kArena, "KythServer", keys.ArenaCertificateFile(), keys.ArenaKeyFile()},
             [this](std::shared_ptr<PeerLink> link) { return std::make_unique<Session>(*this, std::move(link)); }) {}

// Links must go before their server does, and a match that is being joined may still call Requeue.
Arena::~Arena() {
    peers_.Stop();
    std::unique_lock lock(mutex_);
    // With nobody present, a late Requeue pairs no one.
    present_.clear();
    waiting_.reset();
    // The local list is destroyed after the unlock. Joining a match's thread under the mutex would
    // deadlock if that thread were waiting for it in Requeue.
    const auto ending = std::move(matches_);
    lock.unlock();
}

void Arena::Enter(const Contestant& contestant) {
    const std::scoped_lock lock(mutex_);
    // A match reports its end as its thread's last step, after any Requeue, so joining it under
    // the mutex cannot deadlock.
    std::erase_if(matches_, [](const auto& match) { return match->HasEnded(); });
    Pair(contestant);
}

void Arena::Requeue(const Contestant& contestant) {
    const std::scoped_lock lock(mutex_);
    // The player may have left while the match was still trying to seat the two.
    if (present_.contains(contestant.Id)) Pair(contestant);
}

bool Arena::Route(Kyth::Guid sender, ServerMessage operation) {
    const std::scoped_lock lock(mutex_);
    // A registered player has an entry until Leave removes it. The pointer is empty while the
    // player waits or once the match is gone; the operation is then dropped, and true keeps the
    // connection open.
    const std::shared_ptr<Match> match = present_.at(sender).lock();
    return !match || match->Post(sender, std::move(operation));
}

void Arena::Leave(Kyth::Guid player) {
    const std::scoped_lock lock(mutex_);
    if (waiting_ && waiting_->Id == player) waiting_.reset();
    // A connection that never registered has no entry, and nothing happens.
    const auto entry = present_.extract(player);
    if (const auto match = entry ? entry.mapped().lock() : nullptr) match->PostDisconnect(player);
    std::erase_if(matches_, [](const auto& match) { return match->HasEnded(); });
}

void Arena::Pair(const Contestant& contestant) {
    // Creates the entry or, after a requeue, lets go of the old match, so that nothing is routed
    // there.
    present_[contestant.Id].reset();
    if (!waiting_) {
        waiting_ = contestant;
        return;
    }
    // The one who waited gets seat 0. If A, B and C arrive in turn, A waits, B starts the match
    // {A, B} and C waits.
    const Contestant first = *std::exchange(waiting_, std::nullopt);
    matches_.push_back(std::make_shared<Match>(match_options_, std::array{first, contestant}));
    present_[first.Id] = present_[contestant.Id] = matches_.back();
}

}  // namespace StandIn

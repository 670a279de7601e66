#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "standin/arena/match.h"
#include "standin/server/peer_server.h"
#include "standin/server_keys.h"

namespace StandIn {

// The arena server: checks registrations, pairs them in the order of arrival and routes operations to their match.
class Arena {
public:
    // Whether the token's account may play that deck.
    using Admission = std::function<bool(const std::string& token, const std::string& deck_id)>;

    // The API server is expected at the same address. Throws std::runtime_error when the port cannot be had.
    Arena(const std::string& address, const ServerKeys& keys,
          std::shared_ptr<const KythServer::KythGameManager::GameConfiguration> tables, Admission may_play);
    ~Arena();

private:
    class Session;

    void Enter(const Contestant& contestant);
    void Requeue(const Contestant& contestant);
    bool Route(Kyth::Guid sender, MessageProtocol::ServerMessage operation);
    void Leave(Kyth::Guid player);
    void Pair(const Contestant& contestant);

    const Match::Options match_options_;
    const Admission may_play_;
    std::mutex mutex_;
    std::optional<Contestant> waiting_;
    std::map<Kyth::Guid, std::weak_ptr<Match>> present_;  // every contestant still connected, with its match
    std::list<std::shared_ptr<Match>> matches_;
    PeerServer peers_;
};

}  // namespace StandIn

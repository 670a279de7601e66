#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/game_configuration.h"
#include "standin/api/api_server.h"
#include "standin/arena/arena.h"
#include "standin/packs/pack_server.h"
#include "standin/server_keys.h"

namespace StandIn {

// The API, arena and resource servers together. They listen from construction to destruction.
class Servers {
public:
    struct Options {
        std::string Address;
        std::filesystem::path Home;  // holds the settings; the keys and the database go to standin/ in it
        std::filesystem::path PackFolder;
        Catalog Offer;
        std::shared_ptr<const KythServer::KythGameManager::GameConfiguration> Tables;
    };

    // Throws, with a message of one line, when a port or a file cannot be had.
    explicit Servers(const Options& options);

    // The battle tables of a table source. Throws when one cannot be read.
    static std::shared_ptr<const KythServer::KythGameManager::GameConfiguration> LoadTables(
        std::shared_ptr<const KythServer::KythGameManager::TableSource> source);

    const PackServer& Packs() const { return packs_; }

private:
    ServerKeys keys_;
    ApiServer api_;
    Arena arena_;  // after the API server, which its last matches still need
    PackServer packs_;
};

}  // namespace StandIn

/*
 * Starts the servers on one shared set of keys and game tables.
 */
#include "standin/servers.h"

namespace StandIn {

using namespace KythServer::KythGameManager;

// Tables must not be null, since it is dereferenced here. The arena's callback holds the address
// of api_, so this object must stay where it was built.
Servers::Servers(const Options& options)
    : keys_(options.Home, options.Address),
      api_(options.Address, options.Home / "standin" / "accounts.db", keys_, options.Offer,
           GameFacts::From(*options.Tables)),
      arena_(options.Address, keys_, options.Tables, std::bind_front(&ApiServer::MayPlay, &api_)),
      packs_(options.Address, options.PackFolder) {}

std::shared_ptr<const GameConfiguration> Servers::LoadTables(std::shared_ptr<const TableSource> source) {
    auto tables = std::make_shared<GameConfigurationEngine>(std::move(source), ResourcesLoadPathManager());
    tables->LoadGameConfigurationAtRuntime();
    return tables;
}

}  // namespace StandIn

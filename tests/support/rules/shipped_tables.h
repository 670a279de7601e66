#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/game_configuration.h"

namespace Testing {

using Tables = KythServer::KythGameManager::GameConfigurationEngine;

// The game's own tables, read from the source tree so that no content build is needed.
std::shared_ptr<const KythServer::KythGameManager::TableSource> ShippedTableSource();
std::shared_ptr<Tables> LoadShippedTables(const std::string& language = "en");
// Loaded once for the process.
std::shared_ptr<const Tables> ShippedTables();

// A call of a node in a script, with the literals of its block that it is handed.
struct ScriptCallSite {
    std::string Script;
    std::string Node;
    std::vector<KythServer::ServerEffectParser::Value> Inputs;  // "no value" where an input is computed
};
// Every call in every shipped effect script.
std::vector<ScriptCallSite> ShippedCalls();

// A visual effect that the shipped tables name, and the callback without which the playback would stall.
struct EffectUse {
    enum class Awaits { Nothing, Hit, End };

    std::string Name;
    Awaits Awaited;
    std::string Where;
};
std::vector<EffectUse> ShippedEffectUses();

}  // namespace Testing

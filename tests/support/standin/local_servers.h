#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/json.h"
#include "data/api/server_settings.h"
#include "standin/servers.h"
#include "support/temp_folder.h"

namespace Testing {

// An account on the stand-in, and a token of its own for acting behind the game's back.
struct TestAccount {
    std::string Guid;
    std::string RememberCode;
    std::string Token;
};

// Talks to a stand-in over its HTTP API, wherever it runs.
class HttpApi {
public:
    explicit HttpApi(std::string address) : address_(std::move(address)) {}

    // Posts to a path below "/api/" and gives the answer, whatever its status.
    Kyth::JsonValue Post(int port, const std::string& path, const Kyth::JsonValue& body) const;

    TestAccount NewAccount(const std::string& language = "en") const;
    // Moves a match counter, and with it the missions that watch it.
    void AddRecord(const TestAccount& account, const std::string& record_id, int count) const;

    const std::string& Address() const { return address_; }

private:
    std::string address_;
};

// The stand-in servers, running inside the test process on its own loopback address. The settings of the home folder
// are pointed at them, so make this before the game that shares that home.
class LocalServers : public HttpApi {
public:
    // Without a home folder, it makes a temporary one.
    explicit LocalServers(std::optional<std::filesystem::path> home = std::nullopt);

    // Stopping cuts every connection. Accounts and keys survive; a start takes up changes to Options.
    void Stop() { servers_.reset(); }
    void Restart();

    ServerSettings Settings() const { return ServerSettings::Load(Options.Home); }
    int PackDownloads() const { return servers_.value().Packs().Downloads(); }

    // Wins the next `count` stages on that difficulty. Three on easy end the practice; all eight open normal.
    void PassStages(const TestAccount& account, int count, int difficulty = 0) const;
    // Keeps only the first card of every deck, once, as the editor may save a deck: the account has no full deck then.
    void CutEveryDeckToOneCard(const TestAccount& account) const;
    // A match counter, as the achievement that watches it reports it.
    int Counter(const TestAccount& account, const std::string& record_id) const;

    StandIn::Servers::Options Options;

private:
    TempFolder temporary_home_;
    std::optional<StandIn::Servers> servers_;
};

}  // namespace Testing

/*
 * Carries the server settings between the struct and the key-value file of a home folder. Loading
 * and saving walk the same described fields, so they agree on the keys.
 */
#include "data/api/server_settings.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/describe.h"
#include "core/key_value_file.h"

BOOST_DESCRIBE_STRUCT(ServerSettings, (),
                      (ApiServerIP, GameServerIP, AssetBundlePath, ArenaCertificate, PublicKey, StringA, StringB, Salt,
                       Counter, PublisherKey, PublisherUserID, PublisherProductID))

ServerSettings ServerSettings::Load(const std::filesystem::path& home) {
    const Kyth::Settings file(home);
    ServerSettings settings;
    // Each field goes in with its default as the fallback value.
    Kyth::ForEachField<ServerSettings>(
        [&](std::string_view key, auto field) { settings.*field = file.GetString(key, settings.*field); });
    return settings;
}

void ServerSettings::Save(const std::filesystem::path& home) const {
    Kyth::Settings file(home);
    Kyth::ForEachField<ServerSettings>(
        [&](std::string_view key, auto field) { file.SetString(std::string(key), this->*field); });
    if (!file.Save()) throw std::runtime_error("cannot write the settings in " + home.string());
}

void ServerSettings::UseAddress(const std::string& address) {
    ApiServerIP = address;
    GameServerIP = address;
    // The port is added here, so the address must be a bare host without one.
    AssetBundlePath = fmt::format("http://{}:{}/packs/", address, ServerPorts::kPacks);
}

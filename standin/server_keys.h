#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/api/server_settings.h"

namespace StandIn {

// The stand-in's key material. Whatever is missing is generated at construction: the private keys go to files that
// only the owner can read, and what the client needs goes to the settings. Throws std::runtime_error.
class ServerKeys {
public:
    // `address` tells whether the settings are about this server or another.
    ServerKeys(const std::filesystem::path& home, const std::string& address);

    const ServerSettings& Settings() const { return settings_; }
    std::filesystem::path ApiKeyFile() const { return folder_ / "api_key.pem"; }
    std::filesystem::path ArenaKeyFile() const { return folder_ / "arena_key.pem"; }
    std::filesystem::path ArenaCertificateFile() const { return folder_ / "arena_certificate.pem"; }

    // The key text inside a "setAESKey" payload; nothing when it does not decipher.
    std::optional<std::string> DecipherKeyText(const std::string& base64) const;

private:
    std::filesystem::path folder_;
    std::string api_key_pem_;
    ServerSettings settings_;
};

}  // namespace StandIn

#pragma once

#include <filesystem>
#include <string>

#include "data/api/payload_cipher.h"

// The fixed ports of the game's servers.
namespace ServerPorts {
inline constexpr int kLogin = 7875;
inline constexpr int kMatchData = 7876;
inline constexpr int kSystem = 7877;
inline constexpr int kWebSocket = 7879;
inline constexpr int kPacks = 7880;
inline constexpr int kArena = 4529;
}  // namespace ServerPorts

// Where the servers are and what the client shares with them, as the settings file of a home folder gives it.
// The key material is empty until the stand-in has generated it, or someone has entered a real server's.
struct ServerSettings {
    std::string ApiServerIP = "127.0.0.1";
    std::string GameServerIP = "127.0.0.1";
    std::string AssetBundlePath = "http://127.0.0.1:7880/packs/";
    std::string ArenaCertificate = "standin/arena_certificate.pem";  // absolute, or relative to the home folder

    std::string PublicKey;
    std::string StringA;
    std::string StringB;
    std::string Salt;
    std::string Counter;  // 32 hexadecimal digits

    std::string PublisherKey;
    std::string PublisherUserID;  // whom the desktop host signs in
    std::string PublisherProductID = "kyth.coins";

    static ServerSettings Load(const std::filesystem::path& home);
    // Keeps whatever else the file holds. Throws std::runtime_error when it cannot be written.
    void Save(const std::filesystem::path& home) const;

    bool operator==(const ServerSettings&) const = default;

    // Points all three addresses at one machine.
    void UseAddress(const std::string& address);

    PayloadCipher::ChapterPassSecret ChapterPassSecret() const { return {StringB, StringA, Salt, Counter}; }
};

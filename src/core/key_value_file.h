#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Kyth {

// Texts, integers and floats by key, kept in one owner-only JSON file. A key that is absent or holds another kind
// reads as the fallback. A corrupt file is set aside as "<name>.corrupt" with one error line, and reads as empty.
// Opening one removes what a save that was killed left beside the file.
class KeyValueFile {
public:
    explicit KeyValueFile(std::filesystem::path path);

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    void SetInt(std::string key, int value) { values_[std::move(key)] = value; }
    void SetFloat(std::string key, float value) { values_[std::move(key)] = value; }
    void DeleteAll() { values_.clear(); }

    // Replaces the file in one step. Logs and returns false when it cannot be written.
    bool Save() const;

private:
    using Value = std::variant<std::string, int, float>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Read(std::string_view text);

    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
};

// What the player's game remembers; one file for each profile.
class Preferences : public KeyValueFile {
public:
    explicit Preferences(const std::filesystem::path& profile_folder)
        : KeyValueFile(profile_folder / "preferences.json") {}
};

// Server addresses and key material, shared by all profiles and the stand-in servers, and meant to be edited by hand.
class Settings : public KeyValueFile {
public:
    explicit Settings(const std::filesystem::path& home) : KeyValueFile(home / "settings.json") {}
};

}  // namespace Kyth

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

// A resource pack in memory: a zip file of assets, which are data only and are never written out under their names.
class ResourcePack {
public:
    static constexpr std::size_t kMaxAssetBytes = std::size_t{64} << 20;

    // Throws std::runtime_error for what is not a zip file, or announces an asset above kMaxAssetBytes.
    ResourcePack(std::string name, std::string file);
    ResourcePack(const ResourcePack&) = delete;
    ResourcePack& operator=(const ResourcePack&) = delete;

    // The file of a pack with these assets, by name. The same assets always give the same bytes.
    static std::string Write(const std::map<std::string, std::string>& assets);

    // The name in the manifest, such as "card/img/c_001".
    const std::string& Name() const { return name_; }
    bool Contains(std::string_view asset_name) const { return assets_.contains(asset_name); }
    std::vector<std::string> AssetNames() const;
    // Nothing when the pack lacks the asset. Throws std::runtime_error when it is damaged.
    std::optional<std::string> Read(std::string_view asset_name) const;

private:
    struct Entry {
        std::uint64_t Index;
        std::size_t Size;
    };

    std::string name_;
    std::string file_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::map<std::string, Entry, std::less<>> assets_;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/describe.h"
#include "core/guid.h"

// The manifest's entry for one resource pack.
struct AssetBundleLoadData {
    std::string Name;
    std::string Hash;  // 32 hexadecimal digits
    std::uint32_t CRC = 0;

    // The entry that describes this pack file.
    static AssetBundleLoadData Describe(std::string name, std::string_view file);

    // All-zero when `Hash` is malformed.
    Kyth::Guid Hash128() const { return Kyth::Guid::Parse(Hash).value_or(Kyth::Guid{}); }
    void SetHash128(const Kyth::Guid& hash);

    bool MatchesCrc(std::string_view file) const;
};
BOOST_DESCRIBE_STRUCT(AssetBundleLoadData, (), (Name, Hash, CRC))

// The manifest, "configs.json".
struct AssetBundleLoadDataCollection {
    std::vector<AssetBundleLoadData> AssetBundles;

    std::optional<AssetBundleLoadData> GetTarget(std::string_view name) const;
};
BOOST_DESCRIBE_STRUCT(AssetBundleLoadDataCollection, (), (AssetBundles))

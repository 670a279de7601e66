/*
 * Builds and checks manifest entries: a pack's bytes give a hash, which tells versions apart, and
 * a CRC-32, against which received bytes are compared later.
 */
#include "data/packs/pack_manifest.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

const unsigned char* BytesOf(std::string_view file) { return reinterpret_cast<const unsigned char*>(file.data()); }

std::uint32_t Crc32(std::string_view file) {
    return static_cast<std::uint32_t>(crc32_z(0, BytesOf(file), file.size()));
}

}  // namespace

AssetBundleLoadData AssetBundleLoadData::Describe(std::string name, std::string_view file) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(BytesOf(file), file.size(), digest.data());
    // Only the first 16 of the digest's 32 bytes are kept, two digits each, which gives the 32
    // digits of Hash.
    return {std::move(name), fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, "")), Crc32(file)};
}

void AssetBundleLoadData::SetHash128(const Kyth::Guid& hash) {
    // Padding keeps leading zeros: a High of 1 becomes fifteen zeros and a 1.
    Hash = fmt::format("{:016x}{:016x}", hash.High, hash.Low);
}

bool AssetBundleLoadData::MatchesCrc(std::string_view file) const { return Crc32(file) == CRC; }

std::optional<AssetBundleLoadData> AssetBundleLoadDataCollection::GetTarget(std::string_view name) const {
    // The first of several entries with the same name wins.
    const auto entry = std::ranges::find(AssetBundles, name, &AssetBundleLoadData::Name);
    return entry == AssetBundles.end() ? std::nullopt : std::optional(*entry);
}

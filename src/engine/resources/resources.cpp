/*
 * Finds an asset's file, decodes it and caches the result under its path with extension. What the
 * own reader lacks is fetched, decoded and cached by the fallback, so nested assets are then
 * looked up there too.
 */
#include "engine/resources/resources.h"

#include "core/files.h"
#include "engine/resources/object_file.h"

namespace Engine {

Resources::Reader Resources::FolderReader(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& path) { return Kyth::ReadFile(folder / path); };
}

std::optional<std::string> Resources::ReadFile(const std::string& path) const {
    if (!Kyth::IsSafeRelativePath(path)) return std::nullopt;
    auto bytes = reader_(path);
    return bytes || !fallback_ ? bytes : fallback_->ReadFile(path);
}

Resources::Entry Resources::FetchFile(std::string_view path, std::string_view extension, Decoder decode) {
    const std::string file = std::string(path).append(extension);
    if (const auto cached = cache_.find(file); cached != cache_.end()) return cached->second;
    if (!Kyth::IsSafeRelativePath(path)) return {};

    auto bytes = reader_(file);
    if (!bytes) return fallback_ ? fallback_->FetchFile(path, extension, decode) : Entry{};

    // Decoding a prefab can come back here for the assets that it names. If A holds B and B holds
    // A, the second request for A finds it still marked and throws instead of recursing forever.
    if (!loading_.insert(file).second) throw std::runtime_error(file + " includes itself");
    try {
        const Entry entry = decode({*this, std::string(path), std::move(*bytes)});
        loading_.erase(file);
        return cache_[file] = entry;
    } catch (const std::exception& error) {
        loading_.erase(file);
        throw std::runtime_error(file + ": " + error.what());
    }
}

Resources::Entry Resources::DecodePrefab(const AssetFile& file) { return {.Template = ReadPrefab(file)}; }

void Resources::UnloadUnused() {
    // A count of 1 is the cache's own hold. A prefab's entry has no Shared and counts 0, so
    // templates stay.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.Shared.use_count() == 1; });
}

}  // namespace Engine

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace Engine {

// How a loaded T is held: a prefab (T = Object) as a Ref to its template, everything else shared.
template <class T>
using Asset = std::conditional_t<std::is_same_v<T, Object>, Ref<Object>, std::shared_ptr<T>>;

// Loads assets by path without extension, and keeps them. An asset class T declares
//
//     static constexpr std::array kExtensions{".png"};
//     static std::shared_ptr<T> Decode(const AssetFile&);   // throws when the content is bad
//
// A path that is absolute or holds ".." or NUL is never found: ids come from servers too.
class Resources {
public:
    // Gives the content of a file by its relative path, or nothing.
    using Reader = std::function<std::optional<std::string>(const std::string&)>;
    static Reader FolderReader(std::filesystem::path folder);

    // What `reader` lacks is taken from `fallback`, which must outlive this.
    explicit Resources(Reader reader, Resources* fallback = nullptr)
        : reader_(std::move(reader)), fallback_(fallback) {}

    // Empty when there is no such asset. A broken file is a fault.
    template <class T>
    Asset<T> Find(std::string_view path) {
        Asset<T> asset;
        Kyth::Log::Guard("resource load", [&] { asset = Fetch<T>(path); });
        return asset;
    }
    // For an asset that is needed: its absence is a fault too.
    template <class T>
    Asset<T> Load(std::string_view path) {
        Asset<T> asset;
        Kyth::Log::Guard("resource load", [&] { asset = Require<T>(path); });
        return asset;
    }
    // Throws when the asset is missing or broken.
    template <class T>
    Asset<T> Require(std::string_view path) {
        Asset<T> asset = Fetch<T>(path);
        if (!asset) throw std::runtime_error("no resource \"" + std::string(path) + "\"");
        return asset;
    }

    // A file's bytes by its path with extension; not kept.
    std::optional<std::string> ReadFile(const std::string& path) const;
    // Forgets the assets that nothing else holds.
    void UnloadUnused();

private:
    struct Entry {
        std::shared_ptr<void> Shared;
        Ref<Object> Template;
    };
    using Decoder = Entry (*)(const struct AssetFile&);

    template <class T>
    Asset<T> Fetch(std::string_view path);
    Entry FetchFile(std::string_view path, std::string_view extension, Decoder decode);
    static Entry DecodePrefab(const AssetFile& file);

    Reader reader_;
    Resources* fallback_;
    std::map<std::string, Entry> cache_;
    std::set<std::string> loading_;
};

// What an asset is decoded from.
struct AssetFile {
    Resources& From;   // where the assets that it names are looked up
    std::string Path;  // without extension
    std::string Bytes;

    std::string Name() const { return Path.substr(Path.rfind('/') + 1); }
};

template <class T>
Asset<T> Resources::Fetch(std::string_view path) {
    if constexpr (std::is_same_v<T, Object>) {
        return FetchFile(path, ".prefab", DecodePrefab).Template;
    } else {
        for (const char* extension : T::kExtensions) {
            const Entry entry =
                FetchFile(path, extension, [](const AssetFile& file) { return Entry{T::Decode(file)}; });
            if (entry.Shared) return std::static_pointer_cast<T>(entry.Shared);
        }
        return nullptr;
    }
}

}  // namespace Engine

#pragma once

#include <memory>

#include "data/packs/resource_pack.h"
#include "data/resources_load_path_manager.h"
#include "engine/world.h"

// A downloaded pack as a source of assets. What they name and the pack lacks is taken from `fallback`.
class AssetBundle {
public:
    explicit AssetBundle(std::shared_ptr<const ResourcePack> pack,
                         Engine::Resources& fallback = Engine::BuiltInResources())
        : Pack(pack), Assets([pack](const std::string& file) { return pack->Read(NameInPack(file)); }, &fallback) {}

    static std::string NameInPack(const std::string& file) {
        return ResourcesLoadPathManager::Instance().AssetBundleLocalHeadPath + file;
    }

    const std::shared_ptr<const ResourcePack> Pack;
    Engine::Resources Assets;
};

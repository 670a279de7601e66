#pragma once

#include <string>
#include <vector>

#include "data/resources_load_path_manager.h"

// Which packs there are, for the tool that builds them and the client that asks for them.
namespace PackLayout {

inline const std::string kPlatformName = "Android";  // the folder on the resource server
inline const std::string kManifestName = "configs.json";
inline const std::string kTablePack = "json/alljson";
inline const std::string kSharedFilesPack = "relationalfile/allfile";
inline const std::string kEffectsPack = "relationalfile/alleffect";

// A kind of asset that has one pack for each id of a list.
struct SingleResourceKind {
    std::string IdList;                // the list's table path
    std::string PackFolder;            // followed by an id, the pack's name
    std::vector<std::string> Folders;  // each followed by an id, a resource that the pack holds
};

// In the order of downloading.
std::vector<SingleResourceKind> SingleResourceKinds(const ResourcesLoadPathManager& paths);

}  // namespace PackLayout

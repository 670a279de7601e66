/*
 * Maps a table path to a file: the mount is cut off, ".json" is added, and a path outside the
 * mount counts as missing.
 */
#include "data/table_source.h"

#include "core/files.h"

namespace KythServer::KythGameManager {

std::optional<std::string> FolderTableSource::ReadBuiltIn(const std::string& path) const {
    if (!path.starts_with(mount_)) return std::nullopt;
    const std::string relative = path.substr(mount_.size()) + ".json";
    if (!Kyth::IsSafeRelativePath(relative)) return std::nullopt;
    return Kyth::ReadFile(folder_ / relative);
}

}  // namespace KythServer::KythGameManager

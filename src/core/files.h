#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kyth {

// Where everything written at run time lies: $KYTH_HOME, or kyth/ in the XDG data folder.
std::filesystem::path HomeFolder();
// The built resource tree: $KYTH_RESOURCES, or resources/ beside the folder of the running program.
std::filesystem::path ResourceFolder();

// Nothing when the path is not a readable regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Creates missing folders and replaces the file in one step, so that a kill leaves the old content or the new.
// Only the owner may read the result. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);
// Removes what a killed ReplaceFile of this path left beside it ("NAME.XXXXXX", which may hold a secret). A write
// that is still going on in another process keeps its file. ReplaceFile does this itself before it writes.
void RemoveReplaceLeftovers(const std::filesystem::path& path);

// True for a path that cannot leave the folder it is appended to: not empty, not absolute, no "..", no NUL.
bool IsSafeRelativePath(std::string_view path);

}  // namespace Kyth

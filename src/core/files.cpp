#include "core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "core/text.h"

namespace Kyth {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return std::nullopt;
    return fs::path(value);
}

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

fs::path HomeFolder() {
    if (auto home = FolderFromEnvironment("KYTH_HOME")) return *home;
    if (auto data = FolderFromEnvironment("XDG_DATA_HOME")) return *data / "kyth";
    return FolderFromEnvironment("HOME").value_or(".") / ".local/share/kyth";
}

fs::path ResourceFolder() {
    if (auto folder = FolderFromEnvironment("KYTH_RESOURCES")) return *folder;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::string temporary = path.string() + ".XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());

    const bool replaced =
        WriteAll(file, content) && ::fdatasync(file) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0;
    const int reason = errno;
    ::close(file);
    if (replaced) return;
    ::unlink(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    return std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace Kyth

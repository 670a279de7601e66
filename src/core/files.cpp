#include "core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

bool SameFile(int file, const fs::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(file, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// "NAME." and the six letters or digits that mkostemp puts in place of "XXXXXX".
bool IsTemporaryOf(std::string_view candidate, std::string_view name) {
    constexpr std::size_t kRandomLetters = 6;
    if (candidate.size() != name.size() + 1 + kRandomLetters || !candidate.starts_with(name)) return false;
    if (candidate[name.size()] != '.') return false;
    return std::ranges::all_of(candidate.substr(name.size() + 1),
                               [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
}

// The file stays locked until it has its final name, so that RemoveReplaceLeftovers in another process leaves it be.
std::pair<int, std::string> LockedTemporaryFor(const fs::path& path) {
    for (;;) {
        std::string temporary = path.string() + ".XXXXXX";
        const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
        int locked = 0;
        do {
            locked = ::flock(file, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        // A file system without locks leaves the file unlocked, and the clean-up then never takes it.
        if (locked != 0) return {file, temporary};
        // Between its making and its locking another process may have taken it for a leftover and removed it.
        if (SameFile(file, temporary)) return {file, temporary};
        ::close(file);
    }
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
    RemoveReplaceLeftovers(path);
    const auto [file, temporary] = LockedTemporaryFor(path);

    const bool replaced =
        WriteAll(file, content) && ::fdatasync(file) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0;
    const int reason = errno;
    ::close(file);
    if (replaced) return;
    ::unlink(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
}

void RemoveReplaceLeftovers(const fs::path& path) {
    const std::string name = path.filename().string();
    std::error_code error;
    auto entry = fs::directory_iterator(path.has_parent_path() ? path.parent_path() : ".", error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path& candidate = entry->path();
        std::error_code not_a_file;
        if (!IsTemporaryOf(candidate.filename().string(), name) || !entry->is_regular_file(not_a_file)) continue;
        // Not blocking, should something that is not a file have taken the name since.
        const int file = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (file < 0) continue;
        if (::flock(file, LOCK_EX | LOCK_NB) == 0 && SameFile(file, candidate)) ::unlink(candidate.c_str());
        ::close(file);
    }
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    return std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace Kyth

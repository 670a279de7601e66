/*
 * Gives the planners their access to files and to other programs. Run connects a child's standard
 * streams to three temporary files, waits for it to end and only then reads what it wrote.
 * Failures leave these helpers as a thrown Error with a short message, so callers have no result
 * codes to check.
 */
#include "support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace Content {
namespace {

// A nameless file that stands in for a pipe, so that neither side can block the other.
class ScratchFile {
public:
    explicit ScratchFile(std::string_view bytes = {}) : file_(std::tmpfile(), &std::fclose) {
        if (!file_) throw Error("cannot create a temporary file");
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file_.get());
        // Rewinding flushes the bytes and sets the offset to 0. The child shares that offset
        // through the descriptor and would otherwise start reading at the end.
        std::rewind(file_.get());
    }

    int Descriptor() const { return fileno(file_.get()); }

    std::string Bytes() const {
        std::string bytes(static_cast<size_t>(lseek(Descriptor(), 0, SEEK_END)), '\0');
        if (pread(Descriptor(), bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
            throw Error("cannot read a temporary file");
        }
        return bytes;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> file_;
};

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out errors such as a full disk here; the destructor would hide them.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) throw Error("cannot write " + file.string());
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

fs::path FindPart(const fs::path& root, const fs::path& user, const std::string& file_name) {
    // For hats/winter/red.svg it tries hats/winter/_parts, hats/_parts and _parts, then throws.
    // `user` must be relative, so that its parents end at an empty path.
    for (fs::path folder = user.parent_path();; folder = folder.parent_path()) {
        if (fs::path part = folder / "_parts" / file_name; fs::is_regular_file(root / part)) return part;
        if (folder.empty()) throw Error("no _parts folder holds " + file_name);
    }
}

std::string Run(const std::vector<std::string>& command, std::string_view input) {
    const ScratchFile in(input), out, complaints;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, complaints.Descriptor(), STDERR_FILENO);

    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    pid_t child = 0;
    // The child inherits this process's environment, so variables set with setenv reach it. The
    // error comes back as the return value, not in errno.
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw Error("cannot run " + command[0] + ": " + std::strerror(failure));

    int status = 0;
    // Any status but 0 is a failure, be it an exit code or a signal. What a successful program
    // writes to stderr is dropped.
    if (waitpid(child, &status, 0) != child || status != 0) {
        const std::string text = complaints.Bytes();
        throw Error(command[0] + " failed: " + text.substr(0, text.find('\n')));
    }
    return out.Bytes();
}

}  // namespace Content

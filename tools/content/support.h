#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Content {

namespace fs = std::filesystem;

// Something wrong in a source file, worded for the person who edits it.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One file of the resource tree and the way to make it.
struct Product {
    fs::path Path;            // relative to the source folder, before mounting
    std::string Ingredients;  // everything the result depends on; the same text gives the same file
    std::function<void(const fs::path& file)> Make;
};

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);
std::vector<std::string> SplitWords(const std::string& text);

// The file of that name in the nearest `_parts` folder at or above `user`, not looking above `root`.
fs::path FindPart(const fs::path& root, const fs::path& user, const std::string& file_name);

// Runs a program without a shell, feeds it `input` and returns what it printed. Throws its complaint when it fails.
std::string Run(const std::vector<std::string>& command, std::string_view input = {});

}  // namespace Content

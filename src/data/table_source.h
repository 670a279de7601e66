#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace KythServer::KythGameManager {

// Where the text of table files comes from: the built-in resources or, when packs are in use, the table pack.
class TableSource {
public:
    virtual ~TableSource() = default;

    // The path has no extension. Nothing when there is no such file.
    virtual std::optional<std::string> ReadBuiltIn(const std::string& path) const = 0;

    virtual bool IsAssetBundleOpen() const { return false; }
    virtual bool IsJsonPackLoaded() const { return false; }
    // Takes the asset's full name inside the pack.
    virtual std::optional<std::string> ReadFromJsonPack(const std::string&) const { return std::nullopt; }
};

// Tables that lie in a folder, which holds the resources whose paths begin with `mount`.
class FolderTableSource : public TableSource {
public:
    explicit FolderTableSource(std::filesystem::path folder, std::string mount = {})
        : folder_(std::move(folder)), mount_(std::move(mount)) {}

    std::optional<std::string> ReadBuiltIn(const std::string& path) const override;

private:
    std::filesystem::path folder_;
    std::string mount_;
};

}  // namespace KythServer::KythGameManager

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/packs/pack_manifest.h"
#include "data/packs/resource_pack.h"
#include "net/http_client.h"

// Gets one pack: from the cache when that holds its version, otherwise from the server, and then into the cache.
// Either way the CRC is verified. Cache files are named after the parsed hash alone.
class PackRequest {
public:
    PackRequest(const std::string& url, AssetBundleLoadData entry, const std::filesystem::path& cache_folder);

    // To be polled. Once it is true there is either a pack or an error.
    bool IsDone();
    float Progress() const { return download_ ? download_->Progress() : 1.0f; }

    const std::shared_ptr<const ResourcePack>& Pack() const { return pack_; }
    const std::string& Error() const { return error_; }

private:
    bool LoadFromCache();
    void Accept(const Net::HttpResponse& response);
    std::shared_ptr<const ResourcePack> Verified(std::string file) const;

    AssetBundleLoadData entry_;
    std::filesystem::path cache_file_;
    std::optional<Net::HttpTransfer> download_;
    std::shared_ptr<const ResourcePack> pack_;
    std::string error_;
};

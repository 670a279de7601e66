/*
 * Obtains one verified pack and reports through pack_ or error_. The constructor tries the cache
 * and starts a download only when that yields nothing; IsDone must then be polled, because it is
 * what takes in the response. Both ways pass through Verified.
 */
#include "data/packs/pack_request.h"

#include <stdexcept>
#include <system_error>

#include "core/files.h"
#include "core/log.h"

PackRequest::PackRequest(const std::string& url, AssetBundleLoadData entry, const std::filesystem::path& cache_folder)
    : entry_(std::move(entry)), cache_file_(cache_folder / (entry_.Hash128().ToString() + ".pack")) {
    if (entry_.Hash128().IsEmpty()) {
        error_ = entry_.Name + " has no valid hash in the manifest";
    } else if (!LoadFromCache()) {
        download_.emplace(Net::HttpRequest::Get(url));
    }
}

bool PackRequest::IsDone() {
    if (download_ && download_->IsDone()) {
        Accept(download_->Response());
        // Dropped only after Accept has used the response; the empty download_ then marks the
        // request as finished, so Accept runs once.
        download_.reset();
    }
    return !download_;
}

bool PackRequest::LoadFromCache() {
    Kyth::RemoveReplaceLeftovers(cache_file_);
    try {
        // A missing file leaves pack_ null without a warning.
        if (std::optional<std::string> file = Kyth::ReadFile(cache_file_)) pack_ = Verified(std::move(*file));
    } catch (const std::runtime_error& error) {
        Kyth::Log::Warning("The cached pack is unusable and is fetched again: {}", error.what());
    }
    return pack_ != nullptr;
}

void PackRequest::Accept(const Net::HttpResponse& response) {
    if (!response.Error.empty()) {
        error_ = entry_.Name + ": " + response.Error;
        return;
    }
    try {
        pack_ = Verified(response.Body);
        // pack_ is set first, so a failed write costs only the cached copy.
        Kyth::ReplaceFile(cache_file_, response.Body);
    } catch (const std::system_error& error) {
        Kyth::Log::Warning("The pack is used but not cached: {}", error.what());
    } catch (const std::runtime_error& error) {
        error_ = error.what();
    }
}

std::shared_ptr<const ResourcePack> PackRequest::Verified(std::string file) const {
    if (!entry_.MatchesCrc(file)) throw std::runtime_error(entry_.Name + " does not match its CRC");
    return std::make_shared<const ResourcePack>(entry_.Name, std::move(file));
}

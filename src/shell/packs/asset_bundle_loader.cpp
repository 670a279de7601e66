/*
 * Downloads a batch of packs in routines hosted by one persistent worker. A batch first asks the
 * server for the size of each pack, then fetches them all side by side, and last wraps them as
 * bundles. The caller and the routine share one AsyncResult, which the routine fills and the
 * caller polls or awaits. Failures inside travel as BatchError and end up as the result's Error
 * text.
 */
#include "shell/packs/asset_bundle_loader.h"

#include <list>

#include "data/packs/pack_request.h"
#include "shell/application/my_singleton.h"
#include "shell/packs/asset_bundle_loading.h"

namespace {

using AsyncResult = AssetBundleLoader::AsyncResult;
using Names = AssetBundleLoader::Names;

// A type of its own, so that RunBatch turns only the batch's expected failures into an Error text.
struct BatchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Sends all HEAD requests at once and appends the sizes in the order of the urls. The vector must
// be empty at the start, because its length serves as the index of the url in the error text.
Routine AskSizes(Names urls, std::vector<std::int64_t>* sizes) {
    std::list<Net::HttpTransfer> heads;
    for (const std::string& url : urls) heads.emplace_back(Net::HttpRequest::Head(url));
    while (!std::ranges::all_of(heads, &Net::HttpTransfer::IsDone)) co_await NextFrame();

    for (Net::HttpTransfer& head : heads) {
        const Net::HttpResponse& answer = head.Response();
        if (answer.IsNetworkError()) throw BatchError(answer.Error);
        if (answer.Status != 200) throw BatchError(fmt::format("{}, HTTP {}", urls[sizes->size()], answer.Status));
        sizes->push_back(answer.ContentLength);
    }
}

// Each pack weighs as much as the server said it would.
float ProgressOf(const std::list<PackRequest>& requests, const std::vector<std::int64_t>& sizes) {
    // With sizes 100 and 300 and progress 0.5 and 0.25, 50 + 75 of 400 have arrived, which gives
    // 0.3125. A total of 0 gives 0 instead of a division by zero.
    double total = 0, arrived = 0;
    auto size = sizes.begin();
    for (const PackRequest& request : requests) {
        total += static_cast<double>(*size);
        arrived += std::floor(static_cast<double>(*size++) * request.Progress());
    }
    return total > 0 ? static_cast<float>(arrived / total) : 0;
}

// Names are matched to urls by position, so there must be at least as many names as urls. They are
// taken by value because the routine outlives the call that starts it.
Routine Download(Names urls, Names names, std::shared_ptr<AsyncResult> result) {
    std::vector<std::int64_t> sizes;
    co_await AskSizes(urls, &sizes);

    std::list<PackRequest> requests;
    for (std::size_t i = 0; i < urls.size(); ++i) {
        const auto entry = MySingleton::Instance().AssetBundleLoadDataCollection.GetTarget(names.at(i));
        if (!entry) throw BatchError("the manifest lacks " + names[i]);
        requests.emplace_back(urls[i], *entry, Engine::Options().HomeFolder / "pack_cache");
    }
    while (std::ranges::count_if(requests, &PackRequest::IsDone) < std::ssize(requests)) {
        result->Progress = ProgressOf(requests, sizes);
        co_await NextFrame();
    }

    // Every pack is checked before the first is wrapped, so a failed batch leaves AssetBundles
    // empty.
    for (const PackRequest& request : requests) {
        if (!request.Pack()) throw BatchError(request.Error());
    }
    for (const PackRequest& request : requests) {
        result->AssetBundles.push_back(std::make_shared<AssetBundle>(request.Pack()));
    }
}

Routine RunBatch(Names urls, Names names, std::shared_ptr<AsyncResult> result) {
    try {
        co_await Download(urls, names, result);
    } catch (const BatchError& error) {
        result->Error = error.what();
    }
    // Set on failure too, and only once Error or AssetBundles is final, since those who wait look
    // at nothing else.
    result->Done = true;
    result->Progress = 1;
}

}  // namespace

AssetBundleLoader& AssetBundleLoader::Worker() {
    static Ref<AssetBundleLoader> worker;
    return Engine::PersistentSingleton(worker, "AssetBundleLoader");
}

std::shared_ptr<const AsyncResult> AssetBundleLoader::LoadAssetBundles(Names urls, Names assetName) {
    const auto result = std::make_shared<AsyncResult>();
    Worker().StartRoutine(RunBatch(std::move(urls), std::move(assetName), result));
    return result;
}

Routine AssetBundleLoader::PrepareLoadAssetBundles(Names urls, std::function<void(const AsyncResult&)> action,
                                                   Names assetName) {
    const auto result = LoadAssetBundles(urls, assetName);
    for (;;) {
        // The label exists only where a loading manager has woken; elsewhere the batch runs
        // without a display.
        if (const auto display = AssetBundleLoadingManager::Instance) {
            display->loadingValueText->SetText(fmt::format("{:.2f}%", result->Progress * 100));
        }
        // Checked after the label is written, so the last text shown is "100.00%" and not the
        // value of the frame before.
        if (result->Done) break;
        co_await NextFrame();
    }
    if (result->IsError()) {
        Log::Error("assetBundles Error: {}", result->Error);
    } else {
        Log::Info("PrepareLoadAssetBundles is done");
        action(*result);
    }
}

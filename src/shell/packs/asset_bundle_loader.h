#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "shell/application/asset_bundle.h"

// Downloads batches of resource packs. It lives across scenes, and only hosts the batches' routines.
class AssetBundleLoader : public Component {
public:
    // How one batch is getting on. A routine may co_await it.
    struct AsyncResult {
        bool Done = false;
        float Progress = 0;
        std::string Error;
        std::vector<std::shared_ptr<AssetBundle>> AssetBundles;  // in the order asked for; only on success

        bool IsError() const { return !Error.empty(); }
        Engine::Wait operator co_await() const {
            return Until([this] { return Done; });
        }
    };
    using Names = std::vector<std::string>;

    static AssetBundleLoader& Worker();

    // Takes each pack's address and its name in the manifest.
    static std::shared_ptr<const AsyncResult> LoadAssetBundles(Names urls, Names assetName);
    // Runs one batch and shows its progress. A failure is logged, and the action does not run.
    static Routine PrepareLoadAssetBundles(Names urls, std::function<void(const AsyncResult&)> action, Names assetName);
};

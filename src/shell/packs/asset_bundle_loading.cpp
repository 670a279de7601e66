/*
 * Drives the loading scene: it fetches the manifest, then runs MySingleton's three download phases
 * one after another and changes to the start scene. Each phase is started by a call and then
 * polled once a frame.
 */
#include "shell/packs/asset_bundle_loading.h"

#include "core/json.h"
#include "data/packs/pack_layout.h"
#include "net/http_client.h"
#include "shell/game.h"

void AssetBundleLoadingContorl::OnStart() {
    RotateLocalTo(LoadingIconSR, {0, 0, -360}, 0.5f, Engine::Turn::Full)
        .SetEase(Ease::Linear)
        .SetLoops(Engine::kForever);
    Scenes::SetActive("AssetBundleLoading");
    // Must be set before the downloads begin, as every phase refuses to start while it is false.
    MySingleton::Instance().IsAssetBundleOpen = true;
    StartRoutine(DownloadAll());
}

Routine AssetBundleLoadingContorl::DownloadAll() {
    MySingleton& user = MySingleton::Instance();
    Net::HttpTransfer manifest(
        Net::HttpRequest::Get(user.AssetBundlePath + PackLayout::kPlatformName + "/" + PackLayout::kManifestName));
    while (!manifest.IsDone()) co_await NextFrame();
    if (!manifest.Response().Error.empty()) co_return Log::Error(manifest.Response().Error);
    // The loader looks up each pack in this collection, so it has to be filled before the first
    // phase.
    user.AssetBundleLoadDataCollection = Kyth::FromJson<AssetBundleLoadDataCollection>(manifest.Response().Body);
    Log::Info("PlatformName: {}", PackLayout::kPlatformName);

    // The tables come first: the last phase takes the names of its packs from them.
    user.DownloadJsonAssetBundle();
    while (!user.JsonAssetBundle) co_await NextFrame();
    user.DownloadCombineResourceAssetBundle();
    while (user.IsCombineAssetBundleStartDownload) co_await NextFrame();
    user.DownloadSingleResourceAssetBundle();
    while (user.IsSingleResourceAssetBundleStartDownload) co_await NextFrame();
    Log::Info("Done");
    OnNext();
}

void AssetBundleLoadingContorl::OnNext() { WindowUtils::ChangeScreen("StartScene"); }

void AssetBundleLoadingManager::OnWake() {
    // The first manager keeps the place, and a later one only logs.
    if (Instance) return Log::Error("Repeat Manager");
    Instance = this;
}

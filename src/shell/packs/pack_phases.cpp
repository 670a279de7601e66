// MySingleton's three phases of downloading.
#include "data/packs/pack_layout.h"
#include "shell/game.h"
#include "shell/packs/asset_bundle_loader.h"

namespace {

using Names = AssetBundleLoader::Names;
using Result = AssetBundleLoader::AsyncResult;

// A phase that fails keeps its marker, so it is not tried again.
bool BeginPhase(const MySingleton& user, bool& running, bool present) {
    // Refuses when packs are turned off, when the phase is already running, or when its packs are
    // there.
    if (!user.IsAssetBundleOpen || running || present) return false;
    // Assigns on purpose: it sets the caller's marker through the reference and returns true.
    return running = true;
}

// Builds the urls in the order of the names, since the loader pairs the two by position. The
// action runs only if the whole batch succeeds.
void Download(const MySingleton& user, Names names, std::function<void(const Result&)> action) {
    Names urls;
    // Nothing is put between AssetBundlePath and the platform name, so the path has to bring its
    // own separator.
    for (const std::string& name : names) urls.push_back(user.AssetBundlePath + PackLayout::kPlatformName + "/" + name);
    AssetBundleLoader::Worker().StartRoutine(
        AssetBundleLoader::PrepareLoadAssetBundles(std::move(urls), std::move(action), std::move(names)));
}

// Loads the configuration of the game manager and that of the application again, so that both are
// read with the newly arrived packs in place.
void LoadTablesAgain() {
    KythServer::KythGameManager::GameManager::Instance().Config->LoadGameConfigurationAtRuntime();
    AppConfig().LoadGameConfigurationAtRuntime();
}

// Lists a pack for each resource in the tables, so it is only as current as the tables loaded when
// it is called.
Names SingleResourcePackNames() {
    const ApplicationConfiguration& c = AppConfig();
    // In the order of PackLayout::SingleResourceKinds.
    const std::array lists{&c.AudioBGMResourceCollection,
                           &c.AudioSoundResourceCollection,
                           &c.AudioStoryResourceCollection,
                           &c.BackGroundImgResourceCollection,
                           &c.BackGroundMatResourceCollection,
                           &c.CardFiveStarResourceCollection,
                           &c.CardResourceCollection,
                           &c.HeroHeadResourceCollection,
                           &c.CharacterMapCirclePrefabResourceCollection,
                           &c.HeroSayHeadResourceCollection,
                           &c.HeroSkeletonResourceCollection,
                           &c.FieldResourceCollection,
                           &c.SkillResourceCollection,
                           &c.TagIconResourceCollection};
    const auto kinds = PackLayout::SingleResourceKinds(ResourcesLoadPathManager::Instance());
    Names names;
    // List and kind are paired by position: a new list needs its kind at the same place in
    // PackLayout, or the packs after it get the wrong folder. If there are fewer kinds than lists,
    // at() throws.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // The ID is appended directly to the folder: the first list's resources become the first
        // kind's PackFolder followed by their ID.
        for (const auto& resource : lists[i]->AssetResourceList) names.push_back(kinds.at(i).PackFolder + resource.ID);
    }
    return names;
}

}  // namespace

void MySingleton::DownloadJsonAssetBundle() {
    if (!BeginPhase(*this, IsJsonAssetBundleStartDownload, JsonAssetBundle != nullptr)) return;
    Log::Info("Start DownLoadJsonAssetBundle");
    // The action captures this object, which therefore has to live until the download ends.
    Download(*this, {PackLayout::kTablePack},
             [this](const Result& result) { LoadJsonAssetBundle(result.AssetBundles); });
}

void MySingleton::DownloadCombineResourceAssetBundle() {
    if (!BeginPhase(*this, IsCombineAssetBundleStartDownload, !CombineAssetBundle.empty())) return;
    Log::Info("Start DownLoadCombineAssetBundle");
    // Bundles come back in the order asked for, so CombineAssetBundle holds the shared files first
    // and the effects second.
    Download(*this, {PackLayout::kSharedFilesPack, PackLayout::kEffectsPack},
             [this](const Result& result) { LoadCombineAssetBundle(result.AssetBundles); });
}

void MySingleton::DownloadSingleResourceAssetBundle() {
    if (!BeginPhase(*this, IsSingleResourceAssetBundleStartDownload, !SingleResourceAssetBundle.empty())) return;
    Log::Info("Start DownLoadSingleResourceAssetBundle");
    if (!JsonAssetBundle) return Log::Error("jsonAssetBundle is null CardResource can't do");
    Download(*this, SingleResourcePackNames(),
             [this](const Result& result) { LoadSingleResourceAssetBundle(result.AssetBundles); });
}

// Runs once the table pack has arrived. The batch asked for one pack, so it is the first bundle.
// It must be stored before the tables are loaded again.
void MySingleton::LoadJsonAssetBundle(const AssetBundles& bundles) {
    IsJsonAssetBundleStartDownload = false;
    JsonAssetBundle = bundles.at(0);
    LoadTablesAgain();
}

void MySingleton::LoadCombineAssetBundle(const AssetBundles& bundles) {
    // DownloadAll waits for this marker to drop. It sees the bundles and the fresh tables as well,
    // since nothing here suspends in between.
    IsCombineAssetBundleStartDownload = false;
    CombineAssetBundle = bundles;
    LoadTablesAgain();
}

// The tables are left as they are here, unlike in the two phases before.
void MySingleton::LoadSingleResourceAssetBundle(const AssetBundles& bundles) {
    IsSingleResourceAssetBundleStartDownload = false;
    SingleResourceAssetBundle = bundles;
}

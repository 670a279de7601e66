/*
 * Loads the game from resource packs that a local server hands out, and checks the download
 * phases, where assets come from afterwards, and how a bad pack or manifest stops the load. The
 * fixture copies the built packs into a temporary folder, and a test may edit that copy before it
 * launches the AssetBundleLoading scene. Packs and manifest have to agree: ReplaceInTables updates
 * both, while the failure tests break one of them on purpose.
 */
#include <gmock/gmock.h>

#include "core/text.h"
#include "data/packs/pack_layout.h"
#include "shell/application/asset_bundle.h"
#include "shell/game.h"
#include "support/game/online_game.h"
#include "support/game/pointer_player.h"
#include "visual_effects/catalogue/effect_classified_singleton.h"

namespace {

namespace fs = std::filesystem;

// The stand-in serves a copy of the built packs, which a test may change.
class PackLoadingTest : public testing::Test {
protected:
    PackLoadingTest() {
        fs::copy(Online.Servers.Options.PackFolder, Served.Path(), fs::copy_options::recursive);
        Online.Servers.Options.PackFolder = Served.Path();
        // The folder is switched before the restart, so the servers come up on the copy and the
        // built packs stay untouched.
        Online.Servers.Restart();
    }

    fs::path File(const std::string& name) const { return Served.Path() / PackLayout::kPlatformName / name; }

    template <class Change>
    void ChangeManifest(Change change) {
        auto manifest = Kyth::FromJson<AssetBundleLoadDataCollection>(*Kyth::ReadFile(File(PackLayout::kManifestName)));
        change(manifest.AssetBundles);
        Kyth::ReplaceFile(File(PackLayout::kManifestName), Kyth::ToJson(manifest));
    }

    // Rewrites the whole table pack with the text replaced in each asset, then describes the new
    // bytes in the manifest. Without that second step the entry would no longer match the file,
    // and the load would stop as it does for a corrupt pack. The manifest must already have an
    // entry of this name, since the result of the search is used directly.
    void ReplaceInTables(const std::string& from, const std::string& to) {
        const std::string& name = PackLayout::kTablePack;
        const ResourcePack pack(name, *Kyth::ReadFile(File(name)));
        std::map<std::string, std::string> assets;
        for (const std::string& asset : pack.AssetNames())
            assets[asset] = Kyth::ReplaceAll(*pack.Read(asset), from, to);
        const std::string file = ResourcePack::Write(assets);
        Kyth::ReplaceFile(File(name), file);
        ChangeManifest([&](auto& entries) {
            *std::ranges::find(entries, name, &AssetBundleLoadData::Name) = AssetBundleLoadData::Describe(name, file);
        });
    }

    void ExpectToStopWith(const std::string& reason) {
        const Log::Capture log;
        Testing::DrivenGame& game = Online.Launch("AssetBundleLoading");
        game.WaitUntil([&] { return log.Contains("assetBundles Error: "); }, "the error");
        // Gives the load two more seconds in which it could wrongly go on to another scene.
        game.Wait(2);
        EXPECT_THAT(log.Texts(Log::Level::Error), testing::Contains(testing::HasSubstr(reason)));
        EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("AssetBundleLoading"));
        game.Expect("\"100.00%\"");
    }

    // Declared before Online so that the folder is still there while the servers run.
    Testing::TempFolder Served;
    Testing::OnlineGame Online;
};

TEST_F(PackLoadingTest, TablesAndAssetsComeFromThePacksAndASecondStartDownloadsNone) {
    ReplaceInTables("Tap to start", "Fresh from the pack");
    Testing::DrivenGame& game = Online.Launch("AssetBundleLoading");
    game.Step();
    game.Expect("\"0.00%\"");
    game.WaitForScreen("StartScene");
    game.WaitFor("\"Fresh from the pack\"");

    // Both sides are handles to loaded assets, so a difference means that the image came from the
    // pack and not from the built-in resources.
    EXPECT_NE(Assets::CardImage.Load("c_001"),
              Engine::BuiltInResources().Load<Texture>(Assets::Paths::Instance().CardImagePath + "c_001"));
    EXPECT_TRUE(Assets::Badge.Find("badge_gold") && Assets::DeckImage.Find("deck_img_default"));
    for (const char* name : {"Fireball", "HealTo", "Star5Card_207"}) {
        EffectClassifiedSingleton::Instance().Classified(name, {}, {0, 100, 0});
    }
    game.Wait(4);

    // The second launch has to ask for the manifest to learn whether its packs are current, so the
    // count rises by exactly one.
    const int downloads = Online.Servers.PackDownloads();
    Online.Launch("AssetBundleLoading").WaitForScreen("StartScene");
    EXPECT_EQ(Online.Servers.PackDownloads(), downloads + 1) << "only the manifest";
}

TEST_F(PackLoadingTest, EachPhaseRunsOnceAndTheSinglePacksFollowTheIdLists) {
    const Log::Capture log;
    // Counts log lines that equal this text in full, one for each real start of the table phase.
    const auto starts = [&] {
        return std::ranges::count(log.Texts(Log::Level::Info), "Start DownLoadJsonAssetBundle");
    };
    Testing::DrivenGame& game = Online.Launch("AssetBundleLoading");
    MySingleton& user = MySingleton::Instance();
    game.WaitUntil([&] { return user.IsJsonAssetBundleStartDownload; }, "the table pack");
    // Asks for the table pack again while its download is under way. The three calls further down
    // repeat the phases after all of them are done.
    user.DownloadJsonAssetBundle();
    game.WaitForScreen("StartScene");
    const int downloads = Online.Servers.PackDownloads();
    user.DownloadJsonAssetBundle();
    user.DownloadCombineResourceAssetBundle();
    user.DownloadSingleResourceAssetBundle();
    game.Wait(1);
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(Online.Servers.PackDownloads(), downloads);

    // The packs come in the order of the fourteen lists, the music first.
    std::vector<std::string> folders;
    for (const auto& bundle : user.SingleResourceAssetBundle) {
        const std::string& name = bundle->Pack->Name();
        // Keeps the name up to its last slash, so "card/img/c_002" gives "card/img/". Only
        // neighbours are merged: a folder that turned up again later would be listed twice and
        // fail the comparison.
        const std::string folder = name.substr(0, name.rfind('/') + 1);
        if (folders.empty() || folders.back() != folder) folders.push_back(folder);
    }
    std::vector<std::string> expected;
    for (const auto& kind : PackLayout::SingleResourceKinds(Assets::Paths::Instance()))
        expected.push_back(kind.PackFolder);
    EXPECT_EQ(folders, expected);
    // Three entries of the manifest are not single packs, the table pack and the effects pack
    // among them.
    EXPECT_EQ(user.SingleResourceAssetBundle.size(), user.AssetBundleLoadDataCollection.AssetBundles.size() - 3);
}

TEST_F(PackLoadingTest, AStoryMatchIsPlayedOnThePacks) {
    Testing::DrivenGame& game = Online.Launch("AssetBundleLoading");
    game.WaitForScreen("StartScene");
    // Capturing starts after the load, so the messages expected below come from playing and not
    // from downloading.
    const Log::Capture log;
    for (const char* button : {"TouchArea", "Story", "Enter", "Fight", "FirstDeck/DeckChoice", "Accept"}) {
        game.Click(button);
    }
    // Taps through the story until the match opens. The limit keeps a story that never ends from
    // hanging the test.
    for (int taps = 0; taps < 1000 && !Scenes::IsLoaded("Game"); ++taps) game.Tap("0,0");
    game.WaitForScreen("Game");
    Testing::PointerPlayer hand(game);
    hand.PlayToTheEnd();
    hand.Leave();

    EXPECT_TRUE(log.Contains("_assetbundleName: relationalfile/alleffect"));
    EXPECT_TRUE(log.Contains("_assetbundleName: audio/sound/"));
    EXPECT_FALSE(log.Contains("_assetbundleName not found"));
    const Assets::Paths& paths = Assets::Paths::Instance();
    EXPECT_NE(Assets::Sound.Load("sound_ui_smallbutton_click"),
              Engine::BuiltInResources().Load<AudioClip>(paths.audioSoundPath + "sound_ui_smallbutton_click"));
    const std::string effect = "simple_effect/shockwave/shockwave_fire";
    EXPECT_NE(Assets::Effect.Load(effect), Engine::BuiltInResources().Load<Object>(paths.EffectPrefabPath + effect));
    // The match server inside the game has to work with as many cards as the client read from the
    // pack.
    EXPECT_EQ(KythServer::KythGameManager::GameManager::Instance().Config->CardCollection.CardList.size(),
              AppConfig().CardCollection.CardList.size());
}

TEST_F(PackLoadingTest, ACorruptPackStopsTheLoad) {
    // The manifest still describes the old bytes, so the checksum cannot match.
    Kyth::ReplaceFile(File("card/img/c_002"), "damaged");
    ExpectToStopWith("CRC");
}

TEST_F(PackLoadingTest, AMissingPackStopsTheLoad) {
    fs::remove(File(PackLayout::kEffectsPack));
    ExpectToStopWith("alleffect, HTTP 404");
}

TEST_F(PackLoadingTest, ANameThatTheManifestLacksStopsTheLoad) {
    // With no entries left, the load fails at the first pack it looks up, the tables.
    ChangeManifest([](auto& entries) { entries.clear(); });
    ExpectToStopWith("the manifest lacks json/alljson");
}

}  // namespace

/*
 * Checks the state that outlives a single screen: the chosen chapter and progress, the settings on
 * disk, the choice between packs and built-in assets, sound playback and the task queue. Most
 * tests start a ShellGame and then act on the singletons directly, so the game has to exist before
 * the first Instance call. Time passes only through Step and Wait, which makes countdowns, fades
 * and queues repeatable.
 */
#include <gmock/gmock.h>

#include "shell/application/asset_bundle.h"
#include "shell/application/player_prefs_manager.h"
#include "support/game/shell_game.h"

namespace {

using Testing::SetNextOrder;
using Testing::ShellGame;

TEST(UserState, PracticeOverridesTheChosenChapterDifficultyAndHeroes) {
    ShellGame game;
    MySingleton& user = MySingleton::Instance();
    user.SetChapterID("chapter1.2");
    user.BossID = "hero_004";
    // Difficulties 0, 1 and 2 add "_e", "_n" and "_h". A number outside that range adds nothing,
    // so the bare chapter id comes back.
    for (const auto& [difficulty, stage] : {std::pair(0, "chapter1.2_e"),
                                            {1, "chapter1.2_n"},
                                            {2, "chapter1.2_h"},
                                            {3, "chapter1.2"},
                                            {-1, "chapter1.2"}}) {
        user.SetChapterDifficultyID(difficulty);
        EXPECT_EQ(user.FullChapterID(), stage);
    }
    EXPECT_EQ(user.BossID, "hero_004");

    // Progress 2 points at the third practice chapter, since counting starts at 0. It wins over
    // the chosen "chapter1.2", the last difficulty of -1 and the chosen hero.
    SetNextOrder(2);
    EXPECT_EQ(user.FullChapterID(), "chapter0.3_e");
    EXPECT_EQ(user.BossID, "hero_001");
    // During practice a chosen difficulty has no effect, so 2 still reads back as 0.
    user.SetChapterDifficultyID(2);
    EXPECT_EQ(user.ChapterDifficultyID(), 0);
}

TEST(UserState, ProgressThatNamesNoKnownStageStillGivesAChapter) {
    ShellGame game;
    MySingleton& user = MySingleton::Instance();
    auto& easy = AppConfig().ServerChapterSection.chapter_section.easy;
    // Progress beyond the end of the list gives the last chapter.
    easy.next_order = 99;
    EXPECT_EQ(user.MaxNowChapterID(), "chapter1.5");

    // One stage that the client's own tables do not know. Its id is passed on as it stands, and
    // the boss stays unchanged because there is nothing to take one from.
    easy = {0, {{{.chapter_id = "chapter9.9"}}}};
    user.BossID = "kept";
    EXPECT_EQ(user.ChapterID(), "chapter9.9");
    EXPECT_EQ(user.BossID, "kept");

    // With no stages at all the first chapter is the answer.
    easy = {};
    EXPECT_EQ(user.MaxNowChapterID(), "chapter0.1");
}

TEST(UserState, TheFreeCoinCountdownKeepsTime) {
    ShellGame game;
    const double before = MySingleton::Instance().FreeCoinConutDown;
    // At 60 steps a second, 600 steps make 10 seconds. The narrow tolerance would show an error
    // that adds up from step to step.
    game.Step(600);
    EXPECT_NEAR(before - MySingleton::Instance().FreeCoinConutDown, 10, 0.001);
}

TEST(StoredSettings, AreOnDiskAsSoonAsTheyAreWritten) {
    const Testing::TempFolder home;
    const GameOptions options = Testing::TestOptions(home, "", "");
    {
        Testing::DrivenGame game(options);
        MySingleton& user = MySingleton::Instance();
        // Nothing is stored yet: the preference reads as empty while the language in use is
        // already "cn".
        EXPECT_EQ(ApplicationManager::Instance().Set_Language(), "cn");
        EXPECT_EQ(PlayerPrefsManager::Get_application_language_guid(), "");
        EXPECT_EQ(user.GameSpeed(), 1);

        // Set to false so that the check below can show that changing the language turns it on
        // again.
        user.FirstRun = false;
        user.SetGameSpeed(2);
        user.SetRememberDifficult(1);
        ApplicationManager::Instance().Set_Language("en");
        EXPECT_TRUE(user.FirstRun);
        // Both the interface texts and the battle's card names have to follow the new language at
        // once, without a restart.
        EXPECT_EQ(UiText("Button_UI_02"), "Cancel");
        EXPECT_EQ(BattleConfig().CardCollection.GetCard("c_003").value().Name, "Meadow Boar");

        // Reads the files while the game is still running, so values that were saved only on
        // shutdown would be missing here.
        const Kyth::Preferences after_a_kill(options.ProfileFolder());
        EXPECT_EQ(after_a_kill.GetString("user_application_Language_20190502"), "en");
        EXPECT_EQ(after_a_kill.GetFloat("user_game_speed_guid_20190502"), 2);
    }
    Testing::DrivenGame restarted(options);
    EXPECT_EQ(UiText("Button_UI_02"), "Cancel");
    EXPECT_EQ(MySingleton::Instance().RememberDifficult(), 1);
}

TEST(StoredSettings, ALanguageWithoutTablesReadsAsChinese) {
    // An unknown code and one shaped like a path both fall back to "cn", and the button text shows
    // that the tables follow.
    for (const char* language : {"fr", "../en"}) {
        ShellGame game({.Language = language});
        EXPECT_EQ(ApplicationManager::Instance().Set_Language(), "cn");
        EXPECT_EQ(UiText("Button_UI_02"), "取消");
    }
}

TEST(AssetLoading, WithPacksInUseAnAssetComesOnlyFromItsOwnPack) {
    ShellGame game;
    MySingleton& user = MySingleton::Instance();
    EXPECT_TRUE(user.LoadSound("Sound_UI_Slide"));
    EXPECT_FALSE(user.LoadBMG("MainMusic"));

    const std::string file = AssetBundle::NameInPack(AppConfig().Paths.BackGroundMaterialPath + "bg_meadow.mat");
    // Builds a pack in memory that holds one material. Its "_Packed" property tells it apart from
    // the built-in material of the same name.
    const auto add_pack = [&](const std::string& name, const std::string& asset) {
        const std::string bytes = ResourcePack::Write({{asset, R"({"_Packed": 1, "_MainTexture": "art/ui/dot"})"}});
        user.SingleResourceAssetBundle.push_back(
            std::make_shared<AssetBundle>(std::make_shared<ResourcePack>(name, bytes)));
    };
    add_pack("background/mat/bg_meadow", file);
    add_pack("background/mat/bg_crypt", "something else");
    user.IsAssetBundleOpen = true;

    const Log::Capture log;
    // Three cases in turn: a pack that holds the asset, a pack that lacks it, and no pack at all.
    // The last two give null with no fallback to the built-in resources, and only the missing pack
    // logs an error.
    EXPECT_TRUE(Assets::BackgroundMaterial.Load("bg_meadow")->Has("_Packed"));
    EXPECT_FALSE(Assets::BackgroundMaterial.Find("bg_crypt"));
    EXPECT_FALSE(Assets::BackgroundMaterial.Find("bg_forest"));
    EXPECT_THAT(log.Texts(Log::Level::Error),
                testing::ElementsAre("_assetbundleName not found: background/mat/bg_forest"));
}

TEST(Audio, MusicRestartsOnlyWhenItChanges) {
    ShellGame game;
    PlayMainMusic();
    PlayMainMusic();
    AudioManager::Instance().PlayBGM(AudioManager::Instance().GameBGM, true);
    AudioManager::Instance().GetAudioClipAndPlay(nullptr);
    // Four calls give one sound: the repeat, the PlayBGM call and the null clip do not start
    // anything.
    EXPECT_THAT(game.TakeSounds(), testing::ElementsAre("mainmusic"));
    PlayGameMusic();
    EXPECT_THAT(game.TakeSounds(), testing::ElementsAre("gamemusic"));
}

TEST(Audio, ThePoolGrowsOnlyWhenAllItsSoundsArePlaying) {
    ShellGame game;
    AudioManager& audio = AudioManager::Instance();
    const AudioClipPtr clip = MySingleton::Instance().LoadSound("Sound_UI_Slide");
    for (int round = 0; round < 2; ++round) {
        // Waits until the sounds of the round before have ended. The second round then finds 17
        // idle players and must reuse them, so the count stays at 17.
        game.Wait(clip->Length + 0.15f);
        for (int i = 0; i < 17; ++i) audio.PlaySound(clip, true);
        EXPECT_EQ(audio.Owner().GetAllInChildren<OneShotSound>().size(), 17u);
    }
}

TEST(Audio, NewSpeechCancelsAFade) {
    ShellGame game;
    AudioManager& audio = AudioManager::Instance();
    PlayChapterSpeech("chapter0.1");
    audio.StopSpeak();
    game.Wait(0.5f);
    // Half a second into the fade the volume is down to a quarter.
    EXPECT_NEAR(audio.SpeakAudioSourrce->Volume(), 0.25f, 0.03f);
    PlayChapterSpeech("chapter0.2");
    game.Wait(0.3f);
    // Had the old fade gone on, the volume would have dropped further. The new speech has to be
    // back at full volume.
    EXPECT_EQ(audio.SpeakAudioSourrce->Volume(), 1);
}

TEST(TaskQueue, RunsTasksInOrderAndPassesOverOneThatThrows) {
    ShellGame game;
    const auto queue = Object::Create("Queue")->Add<ClientCore::TaskQuestClass>();
    std::string ran;
    const auto add = [&](char name, bool throws = false) {
        const auto task = std::make_shared<ClientCore::TaskClass>();
        // Braces around the character make a string of one letter as the task's name.
        queue->CreatTask(task, {name}, [&ran, name, throws] {
            ran += name;
            if (throws) throw std::runtime_error("broken");
        });
        return task;
    };
    const auto first = add('a');
    add('b', true);
    const auto third = add('c');
    // However long it takes, "b" and "c" wait until the first task is marked as finished.
    game.Wait(100);
    EXPECT_EQ(ran, "a");

    first->IsFinish = true;
    EXPECT_EQ(ran, "a");
    // The queue looks at IsFinish only when the game steps. In this one step it runs "b", passes
    // over it because it throws, and starts "c".
    game.Step();
    EXPECT_EQ(ran, "abc");
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("broken")));

    third->IsFinish = true;
    game.Step();
    EXPECT_FALSE(queue->IsWorking);
    // An idle queue starts a new task at once, without waiting for a step.
    add('d');
    EXPECT_EQ(ran, "abcd");
}

}  // namespace

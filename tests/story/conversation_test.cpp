/*
 * Loads the conversation scene in a game shell, taps or skips through it, and checks what is shown
 * and which scene follows. The chapter and the after-game flag are set before the screen changes,
 * so the scene starts with them. Scripts are either the shipped ones, played in four languages, or
 * small tables turned into a file by Script. The last test drives a single character without a
 * conversation.
 */
#include <gmock/gmock.h>

#include "story/conversation/conversation_ctrl.h"
#include "support/game/shell_game.h"

namespace {

using Testing::ShellGame;

// A game behind whose curtain a conversation has just loaded.
class Conversation : public ShellGame {
public:
    Conversation(const std::string& chapter, bool after_game, Setup setup = {})
        : ShellGame(WithNeighbours(std::move(setup))) {
        // The base class has built the game by now, and the change of screen comes after, so the
        // scene loads with both values in place.
        MySingleton::Instance().ChapterConversationChapterID = chapter;
        MySingleton::Instance().AfterGame = after_game;
        // Counting loads, and not just looking at the final scene, reveals an exit that was taken
        // twice. The handler holds this object's address, so the object must stay where it was
        // built.
        Scenes::OnLoaded().Add([this](const std::string& scene) { Arrivals[scene] += 1; });
        WindowUtils::ChangeScreen("ChapterConversation");
        WaitForScene("ChapterConversation");
        Player = Scenes::FindFirst<ConversationCtrl>();
    }

    void TapAndWait(float seconds) {
        Tap("0,0");
        Wait(seconds);
    }
    // The reference tests false when nobody is on stage, as on a narration row.
    Ref<Object> Speaker() const { return Player->conCharactersCtrl->ChapterObj(); }

    // This turns false once the scene and its controller are gone, which the skipping loops use as
    // their end condition.
    Ref<ConversationCtrl> Player;
    std::map<std::string, int> Arrivals;

private:
    // Static because it runs before the base class exists. It overwrites any list of empty scenes
    // the caller gave.
    static Setup WithNeighbours(Setup setup) {
        setup.EmptyScenes = {"Game", "ServerMap", "StartScene"};
        return setup;
    }
};

// Each row is a speaker, a way in and a way out.
ShellGame::Setup Script(std::initializer_list<std::array<const char*, 3>> rows) {
    JsonCollection::ChapterConversationCollection script;
    for (const auto& [speaker, in, out] : rows) {
        // The size is read before the row is added, so the rows get the x positions 0, 10, 20 and
        // so on. They all share one text ID from the shipped texts.
        script.ConverList.push_back({speaker, "bg_meadow", "Texture", "Idle", "null", in,
                                     10.0f * std::ssize(script.ConverList), 0, out, 1, 1, 1, 0, "a_chapter0.1_02"});
    }
    // The file name ties the script to the chapter called "test"; another chapter name does not
    // find it.
    return {.Files = {{"a_test.json", Kyth::ToJson(script)}}};
}

class ShippedConversations : public testing::TestWithParam<const char*> {};

TEST_P(ShippedConversations, ShowEveryLineAndLeadOn) {
    for (const char* chapter : {"0.1", "0.2", "0.3", "1.1", "1.2", "1.3", "1.4", "1.5"}) {
        for (const bool after_game : {false, true}) {
            Conversation game(std::string("chapter") + chapter, after_game, {.Language = GetParam()});
            // A copy, so the loop does not depend on the configuration staying unchanged while the
            // game moves on.
            const auto rows = AppConfig().ChapterConversationCollection.ConverList;
            ASSERT_FALSE(rows.empty());
            game.Wait(2);
            for (const auto& row : rows) {
                SCOPED_TRACE(row.ConversationID);
                const auto* text = KythCore::FindBy(AppConfig().ConversationText.ConverTextList,
                                                    &JsonCollection::ConversationText::ID, row.ConversationID);
                ASSERT_TRUE(text);
                EXPECT_THAT(Drive::VisibleTexts(), testing::Contains(testing::HasSubstr(text->Conversation)));
                EXPECT_THAT(Drive::OverflowingTexts(), testing::IsEmpty());
                EXPECT_EQ(static_cast<bool>(game.Speaker()), !row.IsNarration());
                // Three seconds cover the old figure's exit and the next one's entry, so the next
                // row can be checked at once. After the last row the same tap leads out of the
                // scene.
                game.TapAndWait(3);
            }
            game.WaitForScreen(after_game ? "ServerMap" : "Game");
            EXPECT_EQ(MySingleton::Instance().ContinuNextStage, after_game);
            // The flag is used up by the conversation, whichever way it was set before.
            EXPECT_FALSE(MySingleton::Instance().AfterGame);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedConversations, testing::Values("cn", "cht", "jp", "en"));

TEST(ConversationScene, SkippingAtAnyMomentLeavesOnceAndForTheRightScene) {
    // Runs from 0 to 238 frames, so the final skips fall at 35 different moments of the scene.
    for (int frames = 0; frames < 240; frames += 7) {
        SCOPED_TRACE(frames);
        Conversation game("chapter0.3", true);
        Testing::SetNextOrder(2);
        for (int frame = 0; frame < frames && game.Player; ++frame) {
            // The first skip comes on the 20th frame, then one every 20 frames, so longer runs
            // have already skipped before the burst below.
            if (frame % 20 == 19) game.Player->onSkip();
            game.Step();
        }
        // The burst repeats both kinds of skip while the scene may already be leaving. None of the
        // repeats may start a second exit.
        for (int again = 0; again < 3 && game.Player; ++again) {
            game.Player->AllSkip();
            game.Player->onSkip();
            game.Step(5);
        }
        game.Wait(4);
        EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("StartScene"));
        EXPECT_EQ(game.Arrivals["StartScene"], 1);
    }
}

TEST(ConversationScene, ASpeakerKeepsOneFigureAndTapsWaitForItsExit) {
    Conversation game(
        "test", false,
        Script({{"hero_012", "Left", "Left"}, {"hero_012", "Right", "Right"}, {"null", "Left", "Right"}}));
    // The first row enters from the left, so the figure starts far off that side.
    EXPECT_EQ(game.Speaker()->LocalPosition().x, -1000);
    game.Wait(1.2f);
    const Ref<Object> figure = game.Speaker();

    game.Tap("0,0");
    game.Tap("0,0");  // too soon after the first
    // Two quick taps move the script on by one row only, from 0 to 1.
    EXPECT_EQ(game.Player->ConversationOrder(), 1);
    // Both rows name the same hero, so the object is kept and slides from x 0 to the second row's
    // 10. A new figure would start from the right instead.
    EXPECT_EQ(game.Speaker(), figure);
    EXPECT_NEAR(figure->LocalPosition().x, 0, 1);  // from where it stood, not from the right
    game.Wait(1.2f);
    EXPECT_EQ(figure->LocalPosition().x, 10);

    game.TapAndWait(0.3f);
    game.TapAndWait(0.1f);  // during the exit
    // The script stays on row 1 until the figure has left. The tap made meanwhile is dropped and
    // not saved up, or the order would reach 3 below instead of 2.
    EXPECT_EQ(game.Player->ConversationOrder(), 1);
    game.Wait(1);
    EXPECT_EQ(game.Player->ConversationOrder(), 2);
    // The reference turns false because the figure was destroyed, not merely hidden.
    EXPECT_FALSE(figure);
    game.ExpectNo("Speech/Window");
}

TEST(ConversationScene, WhatIsMissingIsLoggedAndPassedOver) {
    ShellGame::Setup setup = Script({{"nobody", "Left", "Left"}, {"hero_012", "Injured_EffectA", "Left"}});
    // An entry without content makes the file count as absent, while the two files below exist but
    // hold nothing.
    setup.Files["conver_sword2x4_uv_1.prefab"] = std::nullopt;
    setup.Files["/conversation.json"] = setup.Files["characterset.json"] = "{}";
    const Log::Capture log;
    Conversation game("test", false, setup);
    game.Wait(1);
    game.TapAndWait(1);
    game.TapAndWait(0);
    game.WaitForScreen("Game");
    EXPECT_TRUE(log.Contains("Not Found Effect Prefab: "));
    // The first row gives two faults, for its unknown character and its missing text, and the
    // second gives one for its text. The missing effect is only written to the log.
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("nobody"), testing::HasSubstr("text"),
                                                        testing::HasSubstr("text")));
}

TEST(ConversationScene, AnEmptyOrAbsentScriptLeadsOn) {
    for (const std::string chapter : {"test", "absent"}) {
        Conversation game(chapter, false, Script({}));
        game.WaitForScreen("Game");
        // A script without rows is legal and gives no fault; a script that cannot be found gives
        // exactly one. Both go on without a tap.
        EXPECT_EQ(Log::TakeFaults().size(), chapter == "absent" ? 1u : 0u);
    }
}

TEST(StoryCharacter, ReturnsToIdleAfterAnAttackAndRestsOffCentreAfterAnInjury) {
    ShellGame game;
    const auto character = Object::Copy(Assets::Character.Load("hero_012"))->Get<CharacterCtrl>();
    character->setPos({100, 50});
    character->OnAttack();
    bool ended = false;
    // The injury begins during the attack. The tint must change while the attack animation keeps
    // running, so the two effects may not cancel each other.
    character->OnInjuredColor([&] { ended = true; });
    game.Step(5);
    EXPECT_EQ(character->SkeletonAnim->AnimationName(), "Attack");
    EXPECT_LT(character->SkeletonAnim->OwnMaterial()->GetColor("_Color").g, 0.1f);

    game.Wait(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(character->SkeletonAnim->AnimationName(), "Idle");
    EXPECT_EQ(character->SkeletonAnim->OwnMaterial()->GetColor("_Color"), Engine::kWhite);
    // The resting place is 10 units left of and below the position set above, (100, 50).
    EXPECT_EQ(character->CharacterPos->LocalPosition(), Vec3(90, 40, 0));

    character->OnSick();
    game.Wait(5);
    // Unlike the attack, this animation does not fall back to Idle, even after five seconds.
    EXPECT_EQ(character->SkeletonAnim->AnimationName(), "Sick");
}

}  // namespace

/*
 * Opens the lobby scene in a shell game and reads its labels, colours and pictures by their path
 * in the scene. The standing is checked first as it loads and then with values that match no
 * league or badge. The last test clicks each button and looks at which scene is loaded afterwards.
 */
#include <gmock/gmock.h>

#include "battle_board/lobby/battle_scene.h"
#include "shell/game.h"
#include "support/game/shell_game.h"

namespace {

using testing::UnorderedElementsAre;

std::string TextOf(std::string_view path) { return Scenes::Find(path)->Get<Text>()->GetText(); }

TEST(Lobby, ShowsTheStandingWithItsNumbersInTags) {
    Testing::ShellGame game({.Scene = "BattleScene"});
    game.WaitForScreen("BattleScene");
    const Ref<BattleSceneCtrl> standing = Scenes::FindFirst<BattleSceneCtrl>();
    // The tags are part of the text, so the whole marked-up string is compared and not just the
    // words a player reads.
    EXPECT_EQ(TextOf("Standing/Rank"), "Rank <size=30>3</size>");
    EXPECT_EQ(TextOf("Standing/Record"), "Wins <color=white>27</color>  /  Losses <color=white>14</color>");
    EXPECT_EQ(TextOf("Standing/Day"), "Season ends 12/31");
    EXPECT_FLOAT_EQ(Scenes::Find("Standing/Day")->Get<Text>()->Tint.a, 0.75f);
    EXPECT_EQ(standing->KythBadgeImg->Picture, Assets::Badge.Find("badge_silver"));
    EXPECT_EQ(Scenes::Find("Standing/Frame")->Get<Image>()->Tint, standing->LevelColor[1]);
}

TEST(Lobby, ALeagueLevelOrBadgeFromNowhereShowsTheNearestColourAndTheOldPicture) {
    Testing::ShellGame game({.Scene = "BattleScene"});
    game.WaitForScreen("BattleScene");
    const Ref<BattleSceneCtrl> standing = Scenes::FindFirst<BattleSceneCtrl>();
    // Kept because an unknown badge must leave the picture as it was, not clear it.
    const TexturePtr before = standing->KythBadgeImg->Picture;
    // The level is limited to the colours there are: 9 falls back to 2 and -4 rises to 0.
    for (const auto& [level, colour] : {std::pair{9, 2}, std::pair{-4, 0}}) {
        standing->battleMydata = {.alliance_level = level, .alliance_icon = "badge_none", .alliance_rank_star = 7};
        // Fills the screen again from the values just assigned.
        standing->initial();
        EXPECT_EQ(Scenes::Find("Standing/Rank")->Get<Text>()->Tint, standing->LevelColor[colour]) << level;
        EXPECT_EQ(standing->KythBadgeImg->Picture, before);
    }
}

TEST(Lobby, ItsButtonsLeadToTheDeckChoiceTheRewardsAndHome) {
    for (const auto& [button, screen] :
         {std::pair{"Battle", "SelectDeck"}, std::pair{"Rewards", "BattleRewardScene"}, std::pair{"Back", "Index"}}) {
        // Each click leaves the lobby, so every button gets a new game.
        Testing::ShellGame game({.Scene = "BattleScene", .EmptyScenes = {"SelectDeck", "BattleRewardScene", "Index"}});
        game.Click(button);
        game.WaitForScreen(screen);
        EXPECT_THAT(Scenes::LoadedNames(), UnorderedElementsAre(screen)) << button;
        // Only the way to the deck choice may switch to arena mode. Making one side a std::string
        // compares the text and not the pointers.
        EXPECT_EQ(MySingleton::Instance().GameMode == GameMode::Arena, screen == std::string("SelectDeck")) << button;
    }
}

}  // namespace

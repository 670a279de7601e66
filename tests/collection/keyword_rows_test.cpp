/*
 * Tests the keyword list and the reward card on a small scene written here as text, without any of
 * the game's own screens. The fixture hands the scene to a shell game and steps it once, then the
 * tests find the widgets by type and call them directly.
 */
#include "collection/detail/keyword_rows.h"

#include <gmock/gmock.h>

#include "collection/detail/reward_card.h"
#include "support/game/shell_game.h"

namespace {

// Row is the template for the list's rows. It is inactive, so the searches by type below do not
// count it.
const std::string kScene = R"([{"Name": "Ground", "Canvas": {"Depth": 1}, "Children": [
    {"Name": "Row", "Active": false, "Size": [200, 0],
     "KeywordTextCtrl": {"KeywordText": ".", "KeywordName": "Title", "KeywordData": "Body"},
     "Children": [{"Name": "Title", "Text": {}}, {"Name": "Body", "Size": [200, 0], "Text": {}}]},
    {"Name": "List", "KeywordTextMonitor": {"KeywordModle": "Row", "TF": "."}},
    {"Name": "Reward", "RewardCard": {"CardRawImage": "Card", "Card": "Card", "NoCard": "NoCard"},
     "Children": [{"Name": "Card", "Image": {}}, {"Name": "NoCard"}]}]}])";

class DetailWidgets : public testing::Test {
protected:
    DetailWidgets() { game.Step(); }

    Testing::ShellGame game{{.Scene = "Rows", .Files = {{"Rows.scene", kScene}}}};
};

TEST_F(DetailWidgets, AListReusesItsRowsAndHidesTheSpareOnes) {
    const auto list = Scenes::FindFirst<KeywordTextMonitor>();
    // Rows are hidden, not destroyed: after 3, asking for 1 still leaves 3 children with one
    // active, and asking for 4 makes just one more.
    for (const auto& [asked, made] : {std::pair(0, 0), {3, 3}, {1, 3}, {4, 4}}) {
        const KeywordRowList::Words words(asked, "An explanation that runs over several lines");
        list->Setword(words, words);
        EXPECT_EQ(list->TF->ChildCount(), made);
        EXPECT_EQ(std::ssize(Scenes::FindAll<KeywordTextCtrl>()), asked);
    }
    const auto row = Scenes::FindFirst<KeywordTextCtrl>();
    EXPECT_EQ(row->Owner().Size(), Vec2(200, row->KeywordData->PreferredHeight() + 50));
}

TEST_F(DetailWidgets, ARewardShowsItsCardOrTheMarkForNone) {
    const auto reward = Scenes::FindFirst<RewardCard>();
    reward->initial("c_001");
    EXPECT_FALSE(reward->NoCard->IsActive());
    EXPECT_EQ(reward->CardRawImage->OwnMaterial()->GetFloat("_StarLevel"), 2);
    // Comes second on purpose, since the card must also disappear after it has been shown.
    reward->initial("unknown");
    EXPECT_FALSE(reward->Card->IsActive());
    EXPECT_TRUE(reward->NoCard->IsActive());
}

}  // namespace

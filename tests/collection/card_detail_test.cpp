/*
 * Drives the card detail overlay inside a running game and reads back what its widgets show. The
 * fixture starts the game on the Detail screen and waits for it; a test then calls the overlay's
 * single instance directly, lets the display settle where needed, and compares texts, rows and
 * positions. The last test reaches a card through its own window instead.
 */
#include <gtest/gtest.h>

#include "collection/detail/the_show_card_manager.h"
#include "shell/game.h"
#include "support/game/driven_game.h"

namespace {

class CardDetail : public testing::Test {
protected:
    CardDetail() { game.WaitForScreen("Detail"); }

    static TheShowCardManager& Overlay() { return *TheShowCardManager::Instance; }
    static std::vector<std::string> EffectRows() {
        std::vector<std::string> texts;
        for (const auto& row : Scenes::FindAll<ExtraEffectTextCtrl>()) texts.push_back(row->SkillData->GetText());
        return texts;
    }

    // Must stay above the game, whose options are built from it; destruction runs in reverse, so
    // the folder also outlives the game.
    Testing::TempFolder home;
    Testing::DrivenGame game{Testing::TestOptions(home, "Detail")};
};

TEST_F(CardDetail, ACreatureShowsItsLiveValuesAndGainedEffects) {
    Overlay().isCardExtraDetail = true;
    // c_037 is named twice, with types 9 and 0, yet the list expected below holds a single row for
    // it.
    Overlay().SetCardStatus({.Life = 12,
                             .Attack = 7,
                             .AttackType = "IgnoreDistance",
                             .CardId = "c_001",
                             .SecretEffectId = "secret",
                             .AppendEffectIds = {"skill_005", "c_037", "c_037"},
                             .AppendEffectTypes = {1, 9, 0}});
    game.Wait(0.6f);
    EXPECT_EQ(Overlay().CardInfo->LifeText->GetText(), "12");
    EXPECT_EQ(Overlay().CardInfo->MeshRenderDown->SharedMaterial()->GetFloat("_SwitchUPDown"), 1);
    EXPECT_EQ(EffectRows(),
              (std::vector{UiText("Battle_UI_22"), AppConfig().SkillLanguageCollection.Find("skill_005")->AppendEffect,
                           BattleConfig().CardCollection.At("c_037").AppendEffectDescribe}));
    game.Expect("NumberKey");

    // The same overlay now switches from creature to skill, so the creature's number keys and
    // effect rows must go.
    Overlay().SetSkill("skill_012", 0.8f, -350, -300);
    game.Wait(0.6f);
    game.Expect("\"Thorn Shot\"");
    game.ExpectNo("NumberKey");
    EXPECT_TRUE(EffectRows().empty());
}

TEST_F(CardDetail, UnknownIdsShowBlanks) {
    Overlay().SetUniqueCard("c_001", 0.8f, true, false, true, 1, -50, 0);
    game.Wait(0.6f);
    // A known card was shown first, so an empty name proves that the old text was cleared, not
    // that it was never set.
    Overlay().SetUniqueCard("nothing", 0.8f, true, false, true, 1, -50, 0);
    game.Wait(0.6f);
    EXPECT_EQ(Overlay().CardInfo->NameText->GetText(), "");
    EXPECT_TRUE(Scenes::FindAll<KeywordTextCtrl>().empty());
    Overlay().SetSkillUp("nothing", 0.8f, 100, 50);
    Overlay().SetFiled("nothing", 0, 0, 0);
    Overlay().OnCloseButtonPressed();
    game.Wait(0.6f);
    game.ExpectNo("SkillBox");
}

TEST_F(CardDetail, TheRowsFollowAHeldPointerTwiceAsFar) {
    Overlay().SetUniqueCard("c_001", 0.8f, true, false, true, 1, -50, 0);
    game.Press(game.PointOf("0,0"));
    // The pointer moves 30 while held and the rows move 60.
    game.MoveTo(game.PointOf("0,30"));
    game.Release();
    EXPECT_NEAR(Overlay().Rtf->LocalPosition().y, 60, 0.1);
    game.Tap("0,0");
    EXPECT_NEAR(Overlay().Rtf->LocalPosition().y, 0, 0.1);
}

TEST_F(CardDetail, TheWindowShowsOneCardUntilClosed) {
    WindowUtils::OpenShowCard("c_003", 0.8f, true, true);
    game.WaitFor("\"Meadow Boar\"");
    game.Wait(0.6f);
    game.Click("CloseCard");
    EXPECT_FALSE(Scenes::IsLoaded("ShowCard"));
}

}  // namespace

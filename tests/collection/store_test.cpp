/*
 * Checks buying and opening packages, the list of a package's contents and the free coin
 * countdown, with no server behind them. Packages and the result of a purchase are lists in the
 * configuration, which a test overwrites before it opens a screen.
 */
#include <gmock/gmock.h>

#include "collection/store/open_all_card_ctrl.h"
#include "collection/store/package_contents.h"
#include "support/game/card_screens.h"
#include "support/game/shell_game.h"

using namespace Testing;

namespace {

auto& Packages() { return AppConfig().StoreGetPackage.getpackage.data.package_list; }
auto& StoredPurchase() { return AppConfig().StoreBuyCard.buycard.data.package_content; }

TEST(Store, OfflineEveryPurchaseDealsTheStoredCards) {
    ShellGame game;
    StoredPurchase() = {{"c_003"}, {"c_005"}, {"c_014"}, {"c_021"}, {"c_001"}};
    ShowScreen(game, "OpenCardPackage");
    game.Click("Buy");
    game.Wait(0.9f);
    game.ExpectNo("Target1");
    game.Wait(0.2f);
    const Ref<OpenAllCardCtrl> reveal = Scenes::FindFirst<OpenAllCardCtrl>();
    // The glow may still be fading, so its alpha is left out of the comparison.
    EXPECT_EQ(reveal->FBG->Tint.WithAlpha(1), reveal->GlowFiveStar);

    // Five cards are stored but the first four are dealt.
    const Ids dealt{"c_003", "c_005", "c_014", "c_021"};
    EXPECT_EQ(TurnAllCards(game), dealt);
    for (const auto& card : Scenes::FindAll<StoreCardModel>())
        EXPECT_EQ(card->GlowObject->IsActive(), card->TheCard.Rarity >= 3);
    game.Expect("\"Meadow Boar\"");
    // The cards must be face down again before the same four are turned a second time.
    game.Click("BuyAgain");
    game.Wait(2);
    game.ExpectNo("\"Meadow Boar\"");
    EXPECT_EQ(TurnAllCards(game), dealt);
}

TEST(Store, FewerCardsHideTheOtherModels) {
    ShellGame game;
    // The unknown card takes up no model, so c_003 moves to the first place.
    StoredPurchase() = {{"unknown"}, {"c_003"}};
    ShowScreen(game, "OpenCardPackage");
    game.Click("Buy");
    game.Click("Target1");
    game.Wait(2);
    EXPECT_EQ(Scenes::FindAll<StoreCardModel>().size(), 1u);
    game.ExpectNo("Target2");
    game.Click("Done");
    game.WaitForScreen("StoreScene");
}

TEST(Store, WithoutPackagesNothingIsShownOrSold) {
    for (const char* scene : {"StoreScene", "OpenCardPackage", "ViewSimplify"}) {
        // A new game for each screen, emptied before that screen opens.
        ShellGame game;
        Packages().clear();
        ShowScreen(game, scene);
        game.Wait(2);
        for (const char* part : {"Package", "Buy", "ChanceRow"}) game.ExpectNo(part);
    }
}

TEST(Store, TheContentsAreThoseOfTheChosenPackage) {
    ShellGame game;
    // Odd values throughout: an image that does not exist, an unusual type and an unknown card.
    // The package must still be offered, with the one known card in its contents.
    Packages().at(1) = {.package_id = "odd",
                        .package_image = "../missing",
                        .package_name = "Oddments",
                        .package_type = 5,
                        .package_coin_num = 7,
                        .package_content = {{"c_001", 12.5f}, {"unknown", 1}}};
    ShowScreen(game, "StoreScene");
    game.Click("\"Oddments\"");
    game.WaitFor("Buy");
    EXPECT_EQ(TextOf("Buy/Label"), "7 " + UiText("Store_Button_04"));
    game.Click("Contents");
    game.WaitForScreen("ViewSimplify");
    EXPECT_EQ(Scenes::FindAll<SimplifyCard>().size(), 1u);
    game.Expect("\"12.5%\"");
    game.Click("FacesTab");
    game.Click("ChanceCard");
    game.WaitFor("\"Healing\"");
}

TEST(Store, TheCountdownDropsWholeDaysAndStopsAtZero) {
    ShellGame game;
    ShowScreen(game, "StoreScene");
    // 3661.5 seconds are 1 hour, 1 minute and 1 second, the fraction being cut off. Another 86400
    // make a whole day, which is not displayed, and a negative rest reads as zero.
    for (const auto& [seconds, text] :
         {std::pair{3661.5, "01:01:01"}, {86400 + 3661.5, "01:01:01"}, {-75, "00:00:00"}}) {
        MySingleton::Instance().FreeCoinConutDown = seconds;
        game.Step();
        EXPECT_EQ(TextOf("Countdown"), text);
    }
}

}  // namespace

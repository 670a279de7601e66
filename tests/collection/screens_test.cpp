/*
 * Opens the collection and store screens in four languages and reports each text that does not fit
 * its box, with its language and path.
 */
#include <gmock/gmock.h>

#include "support/game/shell_game.h"

using namespace Testing;

namespace {

TEST(CardScreens, NoTextOverflowsInAnyLanguage) {
    for (const char* language : {"cn", "cht", "en", "jp"}) {
        ShellGame game({.Language = language});
        // Every card's face comes up in the viewer, and its row in the editor.
        auto& deck = MySingleton::Instance().SelDeck.emplace(AppConfig().ServerGetMyDeck.get_my_deck);
        for (const KythCore::Card& card : AppConfig().CardCollection.CardList) deck.SetCardCount(card.Id, 1);

        for (const char* scene : {"DeckBtns", "CardList", "ListDeck", "HeroListDeck", "EditDeck", "ViewDeck",
                                  "SelectDeck", "StoreScene", "OpenCardPackage", "ViewSimplify", "BuyCoin"}) {
            Scenes::Load(scene);
            game.Wait(1.2f);
            for (const Ref<Object>& root : Scenes::Roots()) {
                // Overflow is measured against the laid-out size, so the layout has to be current.
                root->UpdateLayout();
                for (const Ref<Text>& text : root->GetAllInChildren<Text>()) {
                    EXPECT_FALSE(text->Overflows())
                        << language << " " << text->Owner().Path() << ": " << text->GetText();
                }
            }
            // Keeps this scene's roots out of the next round.
            Scenes::Unload(scene);
        }
    }
}

}  // namespace

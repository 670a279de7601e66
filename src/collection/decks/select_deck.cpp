/*
 * Builds the tiles from which a deck is picked for a match, and goes on to the match.
 * SelectDeckMonitor brings both deck sources into the form KythCore::UserDeck, skips decks without
 * a known hero and blocks those of the wrong size. A confirmed click on a tile writes the deck and
 * hero ids to MySingleton before the screen changes. The game mode decides where the ways forward
 * and back lead.
 */
#include "collection/decks/select_deck.h"

#include "collection/decks/deck_data_ctrl.h"
#include "collection/lookups.h"
#include "shell/game.h"

namespace {

bool IsArena() { return MySingleton::Instance().GameMode == GameMode::Arena; }

void GoToMatch() { WindowUtils::ChangeScreen(IsArena() ? "Game" : "StartScene"); }

// Gives the text key of the warning: none at 24 cards, DeckSelect_UI_05 at 25, DeckSelect_UI_06 at
// 23.
std::string_view SizeWarning(int size) {
    return size == kFullDeckSize ? "" : size > kFullDeckSize ? "DeckSelect_UI_05" : "DeckSelect_UI_06";
}

}  // namespace

void SelectDeckSceneControl::OnNext() { GoToMatch(); }
void SelectDeckSceneControl::OnAddDeckBtn() { WindowUtils::ChangeScreen("ListDeck"); }
void SelectDeckSceneControl::OnBackButtonPressed() { WindowUtils::ChangeScreen(IsArena() ? "Index" : "ServerMap"); }

void SelectDeckCtrl::OnStart() {
    constexpr float kSeconds = SpeedManager::SelectDeckSceneSpeed;
    // From() makes the given value the start and the laid-out one the end, so the panel opens from
    // height 0 and the background fades in from clear. The mask takes 1.5 times as long as these
    // two.
    ResizeTo(RTdefault, {RTdefault->SizeDelta().x, 0}, kSeconds).From().SetId("RTdefaultSizeDelta");
    FadeTo(DefaultBG, 0, kSeconds).From().SetId("DefaultBGAlpha");
    MoveLocalTo(SelectsMask, {SelectsMask->LocalPosition().x, 0, 0}, 1.5f * kSeconds).From().SetId("SelectsMaskPos");
}

void SelectDeckControl::Set(const std::string& hero_id, const std::string& deck_name, const std::string& deck_id,
                            bool is_ok) {
    SetUsable(is_ok);
    ShowHero(hero_id, *HeroImage, *HeroNameText);
    DeckNameText->SetText(deck_name);
    DeckID = deck_id;
    HeroID = hero_id;
}

// Overrides the usability that Set gave the tile, so it has to be called after Set.
void SelectDeckControl::SetWarning(std::string_view text_key) {
    SetUsable(text_key.empty());
    if (!text_key.empty()) SetLabel(WarningText, text_key);
}

void SelectDeckControl::SetUsable(bool usable) {
    Warning->SetActive(!usable);
    SelectDeckButton->Interactable = usable;
}

void SelectDeckControl::OnClick() {
    WindowUtils::Confirm(Kyth::Format(UiText("Arena_UI_07"), DeckNameText->GetText()),
                         [deck_id = DeckID, hero_id = HeroID] {
                             MySingleton::Instance().UserSelectDeck = deck_id;
                             MySingleton::Instance().UserSelectHero = hero_id;
                             GoToMatch();
                         });
}

void SelectDeckMonitor::Set() {
    const std::vector<KythCore::UserDeck> decks =
        MySingleton::Instance().IsNetAPIOfflineMode
            ? AppConfig().UserDeck.UserDeck
            : ChangeUserDeck(AppConfig().ServerGetMyDeckArray.get_my_deck_Array);
    for (const KythCore::UserDeck& deck : decks) {
        if (!FindKnownHero(deck.DeckHeroId)) continue;
        // Tests the tiles built so far, not the position in the list: if the first deck is
        // skipped, the second one still goes under TF1.
        const Ref<SelectDeckControl> tile = Object::Copy(Modle, ObjList.empty() ? TF1 : TF2)->Get<SelectDeckControl>();
        tile->Set(deck.DeckHeroId, deck.DeckName, deck.DeckId, true);
        tile->SetWarning(SizeWarning(deck.GetSize()));
        ObjList.push_back(tile);
    }
    // Also shown when there are decks but none of them has a known hero.
    AddDeckBtn->SetActive(ObjList.empty());
}

std::vector<KythCore::UserDeck> SelectDeckMonitor::ChangeUserDeck(
    const JsonCollection::GetMyDeckArrayClass& server_decks) {
    std::vector<KythCore::UserDeck> decks;
    for (const JsonCollection::GetMyDeckClass& source : server_decks.my_deck_list) {
        decks.push_back({.DeckId = source.deck_id, .DeckName = source.deck_name, .DeckHeroId = source.hero_id});
        for (const JsonCollection::MyDeckArrayClass& entry : source.deck_content) {
            // Unknown cards are left out and so do not count towards the size: 24 cards with two
            // copies of an unknown one come to 22, and the tile gets the warning for a deck that
            // is too small.
            if (FindKnownCard(entry.id)) decks.back().SetCardCount(entry.id, entry.card_count);
        }
    }
    return decks;
}

/*
 * Moves the player between the deck list, the hero choice, the editor and the read-only view. The
 * screens hand a deck over through the optional MySingleton::SelDeck: a button stores its tile's
 * deck there, then changes the screen. ListDeckCtrl builds the tiles from the decks in
 * AppConfig().ServerGetMyDeckArray and builds them again after a deletion. Storing must come
 * before the screen change, because the next screen works on SelDeck.
 */
#include "collection/decks/list_deck.h"

#include "collection/lookups.h"
#include "online/websocket_bridge.h"
#include "shell/game.h"

// The deck goes back into SelDeck before the hero choice, so that HeroListControl finds it there
// and sets nothing but its hero_id; name and cards survive the detour.
void EditOpenedDeck() {
    const JsonCollection::GetMyDeckClass deck = OpenedDeck();
    if (FindKnownHero(deck.hero_id)) return WindowUtils::ChangeScreen("EditDeck");
    MySingleton::Instance().SelDeck = deck;
    WindowUtils::ChangeScreen("HeroListDeck");
}

void ListDeckControl::OnAddDeckButtonPressed() {
    MySingleton& user = MySingleton::Instance();
    // A count equal to the limit is already refused: with a limit of 10, the tenth deck can be
    // made but not the eleventh.
    if (user.user_deck_nowCount >= user.user_deck_limitCount) {
        return WindowUtils::OpenAlartDialog(UiText("Box_UI_01"), UiText("Deck_UI_34"));
    }
    // Replaces a deck opened earlier by a blank one; otherwise the new deck would start with the
    // old one's id and cards.
    user.SelDeck.emplace();
    WindowUtils::ChangeScreen("HeroListDeck");
}

void ListDeckControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("DeckBtns"); }

void DeckDisplayCtrl::StartDeckDisplayCtrl(const JsonCollection::GetMyDeckClass& deck) {
    deck_ = deck;
    DeckTitle->SetText(deck.deck_name);
    ShowHero(deck.hero_id, *HeroImage, *HeroName);
    if (DetailButtonText) SetLabel(DetailButtonText, "Deck_UI_13");
}

void DeckEnter::DeckViewEnter() {
    MySingleton::Instance().SelDeck = DeckDisplayCtrl->TheDeck();
    WindowUtils::ChangeScreen("ViewDeck");
}

void DeckEnter::DeckEditEnter() {
    MySingleton::Instance().SelDeck = DeckDisplayCtrl->TheDeck();
    EditOpenedDeck();
}

void DeckEnter::DeckDelete() {
    // The id is copied into the callback, since the tile may be gone by the time the player
    // confirms. Offline no request is sent and the list is merely rebuilt.
    WindowUtils::Confirm(UiText("DeckSelect_UI_04"), [deck_id = DeckDisplayCtrl->TheDeck().deck_id] {
        if (MySingleton::Instance().IsNetAPIOfflineMode) return OnResetList();
        WebSocketBridge::DeleteMyDeckAsk({.deck_id = deck_id}, OnResetList);
    });
}

void DeckEnter::OnResetList() {
    if (ListDeckCtrl::Instance) ListDeckCtrl::Instance->initialize();
}

// The first instance stays registered; a later one logs and leaves Instance alone.
void ListDeckCtrl::OnWake() {
    if (Instance) return Log::Info("Repeat Manager");
    Instance = this;
}

void ListDeckCtrl::initialize() { ReDeckData(AppConfig().ServerGetMyDeckArray.get_my_deck_Array); }

void ListDeckCtrl::ReDeckData(const JsonCollection::GetMyDeckArrayClass& decks) {
    // The old tiles and the references to them go together, so DeckDisplayCtrlList never mixes two
    // builds.
    InDeck->DestroyChildren();
    DeckDisplayCtrlList.clear();
    CenterNewDeckEnter->SetActive(decks.my_deck_list.empty());
    NewDeckEnter->SetActive(!decks.my_deck_list.empty());
    for (const JsonCollection::GetMyDeckClass& deck : decks.my_deck_list) {
        const Ref<DeckDisplayCtrl> tile = Object::Copy(DeckDisplay, InDeck)->Get<DeckDisplayCtrl>();
        tile->StartDeckDisplayCtrl(deck);
        tile->DeckDataCtrl->ReDeckData(CardIdsOf(deck));
        DeckDisplayCtrlList.push_back(tile);
    }
}

void DeckListControl::OnCloseButtonPressed() {
    Invoke(OnAccept);
    Close();
}

void HeroListControl::OnAddDeckButtonPressed(const std::string& hero_id) {
    auto& deck = MySingleton::Instance().SelDeck;
    // SelDeck can be empty here; the arrow access below needs a deck in it.
    if (!deck) deck.emplace();
    deck->hero_id = hero_id;
    WindowUtils::ChangeScreen("EditDeck");
}

void HeroListControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("ListDeck"); }

void ChooseHeroUI::OnWake() {
    ShowHero(HeroID, *HeroImage, *HeroNameText);
    if (const auto character = AppConfig().CharacterData.GetCharacter(HeroID)) {
        HeroDefinitionText->SetText(character->CharacterDefinition);
    }
    const KythCore::Hero* hero = FindKnownHero(HeroID);
    const KythCore::SkillLanguage* skill = hero ? AppConfig().SkillLanguageCollection.Find(hero->SpSkillID) : nullptr;
    // Reached with null when the hero is unknown or its SpSkillID has no record; the skill's
    // picture and texts then stay as they were.
    if (!skill) return;
    SkillImage->Picture = Assets::SkillImage.Load(skill->ID);
    SkillNameText->SetText(skill->Name);
    SkillEffectText->SetText(skill->Effect);
}

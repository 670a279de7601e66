#pragma once

// The screens "ListDeck" and "HeroListDeck", and the window "DeckList".

#include "collection/decks/deck_data_ctrl.h"
#include "collection/menu_screen.h"
#include "shell/windows/window_manager.h"

// Goes to the editor with the opened deck, or to the hero choice first if that deck has no known hero.
void EditOpenedDeck();

class ListDeckControl : public MenuScreen {
public:
    void OnAddDeckButtonPressed();
    void OnDeckDetailButtonPressed() { EditOpenedDeck(); }
    void OnBackButtonPressed();

    ENGINE_MEMBERS(ListDeckControl, MenuScreen, OnAddDeckButtonPressed, OnDeckDetailButtonPressed, OnBackButtonPressed)
};

class ListDeckUI : public LabelSet<ListDeckUI> {
public:
    Ref<Text> Deck_UI_11, Deck_UI_17;

    ENGINE_MEMBERS(ListDeckUI, Component, Deck_UI_11, Deck_UI_17)
};

// A deck's name and hero.
class DeckDisplayCtrl : public Component {
public:
    Ref<::DeckDataCtrl> DeckDataCtrl;
    Ref<Text> DeckTitle;
    Ref<Image> HeroImage;
    Ref<Text> HeroName;
    Ref<Text> DetailButtonText;  // optional

    void StartDeckDisplayCtrl(const JsonCollection::GetMyDeckClass& deck);
    const JsonCollection::GetMyDeckClass& TheDeck() const { return deck_; }

private:
    JsonCollection::GetMyDeckClass deck_;

    ENGINE_MEMBERS(DeckDisplayCtrl, Component, DeckDataCtrl, DeckTitle, HeroImage, HeroName, DetailButtonText)
};

// The buttons of a deck's tile.
class DeckEnter : public Component {
public:
    Ref<::DeckDisplayCtrl> DeckDisplayCtrl;

    void DeckViewEnter();
    void DeckEditEnter();
    void DeckDelete();
    static void OnResetList();

    ENGINE_MEMBERS(DeckEnter, Component, DeckDisplayCtrl, DeckViewEnter, DeckEditEnter, DeckDelete)
};

// Builds one tile for each of the player's decks.
class ListDeckCtrl : public Component {
public:
    static inline Ref<ListDeckCtrl> Instance;

    Ref<Object> InDeck;              // the tiles' parent
    Ref<Object> DeckDisplay;         // their template
    Ref<Object> CenterNewDeckEnter;  // shown while there is no deck
    Ref<Object> NewDeckEnter;        // shown otherwise
    std::vector<Ref<DeckDisplayCtrl>> DeckDisplayCtrlList;

    void initialize();
    void ReDeckData(const JsonCollection::GetMyDeckArrayClass& decks);

protected:
    void OnWake() override;
    void OnStart() override { initialize(); }

    ENGINE_MEMBERS(ListDeckCtrl, Component, InDeck, DeckDisplay, CenterNewDeckEnter, NewDeckEnter)
};

class DeckListControl : public ClientCore::Dialog {
public:
    void OnCloseButtonPressed();

protected:
    void OnWake() override { windowName = "DeckList"; }

    ENGINE_MEMBERS(DeckListControl, Dialog, OnCloseButtonPressed)
};

// Gives the opened deck its hero.
class HeroListControl : public MenuScreen {
public:
    void OnAddDeckButtonPressed(const std::string& hero_id);
    void OnBackButtonPressed();

    ENGINE_MEMBERS(HeroListControl, MenuScreen, OnAddDeckButtonPressed, OnBackButtonPressed)
};

class HeroListUI : public LabelSet<HeroListUI> {
public:
    Ref<Text> Deck_UI_12;

    ENGINE_MEMBERS(HeroListUI, Component, Deck_UI_12)
};

// One hero to choose, with its skill.
class ChooseHeroUI : public Component {
public:
    std::string HeroID;
    Ref<Text> HeroNameText, HeroDefinitionText, SkillNameText, SkillEffectText;
    Ref<Image> HeroImage, SkillImage;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(ChooseHeroUI, Component, HeroID, HeroNameText, HeroDefinitionText, SkillNameText, SkillEffectText,
                   HeroImage, SkillImage)
};

#pragma once

// The screen "SelectDeck": the choice of a deck before a match.

#include <string>
#include <vector>

#include "collection/menu_screen.h"
#include "data/client/server_answers.h"
#include "data/tables/player_records.h"

class SelectDeckSceneControl : public MenuScreen {
public:
    // Goes on with the deck that was chosen last.
    void OnNext();
    void OnAddDeckBtn();
    void OnBackButtonPressed();

    ENGINE_MEMBERS(SelectDeckSceneControl, MenuScreen, OnNext, OnAddDeckBtn, OnBackButtonPressed)
};

class SelectDeckSceneUI : public LabelSet<SelectDeckSceneUI> {
public:
    Ref<Text> DeckSelect_UI_01, Deck_UI_01;

    ENGINE_MEMBERS(SelectDeckSceneUI, Component, DeckSelect_UI_01, Deck_UI_01)
};

// The opening animation.
class SelectDeckCtrl : public Component {
public:
    Ref<Object> RTdefault;
    Ref<Image> DefaultBG;
    Ref<Object> SelectsMask;

protected:
    void OnStart() override;

    ENGINE_MEMBERS(SelectDeckCtrl, Component, RTdefault, DefaultBG, SelectsMask)
};

// One deck to choose.
class SelectDeckControl : public Component {
public:
    Ref<Image> HeroImage;
    Ref<Text> DeckNameText, HeroNameText;
    Ref<Object> Warning;
    Ref<Text> WarningText;
    Ref<Button> SelectDeckButton;
    std::string DeckID = "0";
    std::string HeroID = "Hero_001";

    void Set(const std::string& hero_id, const std::string& deck_name, const std::string& deck_id, bool is_ok);
    // A deck with a warning cannot be chosen. The empty key removes it.
    void SetWarning(std::string_view text_key);
    void OnClick();

private:
    void SetUsable(bool usable);

    ENGINE_MEMBERS(SelectDeckControl, Component, HeroImage, DeckNameText, HeroNameText, Warning, WarningText,
                   SelectDeckButton, OnClick)
};

// Builds the tiles: of the server's decks or, offline, of the built-in ones.
class SelectDeckMonitor : public Component {
public:
    Ref<Object> AddDeckBtn;  // shown while there is no deck
    Ref<Object> Modle;       // the tile template
    Ref<Object> TF1, TF2;    // the parents of the first tile, and of the others
    std::vector<Ref<SelectDeckControl>> ObjList;

    void Set();
    static std::vector<KythCore::UserDeck> ChangeUserDeck(const JsonCollection::GetMyDeckArrayClass& server_decks);

protected:
    void OnStart() override { Set(); }

    ENGINE_MEMBERS(SelectDeckMonitor, Component, AddDeckBtn, Modle, TF1, TF2)
};

#pragma once

// The screen "ViewSimplify": the cards that a package may hold, and their chances.

#include "collection/detail/the_show_card_manager.h"
#include "collection/menu_screen.h"
#include "collection/store/store_deck_static.h"

class ViewSimplifyControl : public MenuScreen {
public:
    void OnBackButtonPressed();

    ENGINE_MEMBERS(ViewSimplifyControl, MenuScreen, OnBackButtonPressed)
};

class ViewSimplifyUI : public LabelSet<ViewSimplifyUI> {
public:
    Ref<Text> Store_UI_02;

    ENGINE_MEMBERS(ViewSimplifyUI, Component, Store_UI_02)
};

// The base of the two kinds of row.
class ChanceRow : public Component {
public:
    Ref<Text> ProbabilityText;

    const std::string& CardID() const { return card_id_; }

protected:
    void SetChance(const std::string& card_id, float percent);

private:
    std::string card_id_;

    ENGINE_MEMBERS(ChanceRow, Component, ProbabilityText)
};

// A row with the card's face.
class ProbabilityCard : public ChanceRow {
public:
    Ref<ClientCore::CardDefaultInfo> CardDefaultInfo;

    void ProbabilityCardStart(const std::string& card_id, float percent);

    ENGINE_MEMBERS(ProbabilityCard, ChanceRow, CardDefaultInfo)
};

// A row with the card's rarity and name.
class SimplifyCard : public ChanceRow {
public:
    Ref<Text> CardNameText, StarText;

    void StartSimplifyCard(const std::string& card_id, float percent);

    ENGINE_MEMBERS(SimplifyCard, ChanceRow, CardNameText, StarText)
};

// The base of the two lists of the shown package's contents. A click on a row opens the card's detail.
class PackageContentList : public Component, public Engine::ClickHandler {
public:
    Ref<::TheShowCardManager> TheShowCardManager;
    Ref<Object> InCards;
    Ref<Object> ProbabilityCard;  // the row template

    void StartShowCardInPackage(const PackageCards& contents);
    virtual void AddCard(const std::string& card_id, float percent) = 0;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override;
    Object& NewRow() { return *Object::Copy(ProbabilityCard, InCards); }

    ENGINE_MEMBERS(PackageContentList, Component, TheShowCardManager, InCards, ProbabilityCard)
};

class ShowCardInPackage : public PackageContentList {
public:
    void AddCard(const std::string& card_id, float percent) override {
        NewRow().Get<::ProbabilityCard>()->ProbabilityCardStart(card_id, percent);
    }
};

class ShowSimplifyInPackage : public PackageContentList {
public:
    void AddCard(const std::string& card_id, float percent) override {
        NewRow().Get<SimplifyCard>()->StartSimplifyCard(card_id, percent);
    }
};

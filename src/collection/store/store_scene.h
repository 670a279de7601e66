#pragma once

// The screen "StoreScene": the packages on offer.

#include "collection/menu_screen.h"
#include "collection/store/store_deck_static.h"

class StoreSceneControl : public MenuScreen {
public:
    void OnBuyCoinPressed();
    void OnFreeCoinPressed() {}  // there is no such offer yet
    void OnBackButtonPressed();

    ENGINE_MEMBERS(StoreSceneControl, MenuScreen, OnBuyCoinPressed, OnFreeCoinPressed, OnBackButtonPressed)
};

class StoreSceneUI : public LabelSet<StoreSceneUI> {
public:
    Ref<Text> Store_UI_01;

    ENGINE_MEMBERS(StoreSceneUI, Component, Store_UI_01)
};

// One package with its name and price.
class SelectDeckModel : public PackageModel {
public:
    Ref<Text> DeckName;
    Ref<Image> Icon;
    Ref<Text> CoinNum;
    Ref<Mesh> CardPackage;
    TexturePtr MoorCoinIcon, CoinIcon;  // diamonds, and gold

    void StartSelectDeckModel(const JsonCollection::StorePackage& package);
    void onClick();

protected:
    Mesh& Wrapper() const override { return *CardPackage; }

private:
    JsonCollection::StorePackage inPackage;

    ENGINE_MEMBERS(SelectDeckModel, PackageModel, DeckName, Icon, CoinNum, CardPackage, MoorCoinIcon, CoinIcon, onClick)
};

// Builds one row for each package.
class StoreDeckListCtrl : public Component {
public:
    Ref<Object> SelectDeckModel;  // the row template
    Ref<Object> inSelects;

    void StartStoreDeckList(const std::vector<JsonCollection::StorePackage>& packages);

protected:
    void OnWake() override { inSelects->DestroyChildren(); }

    ENGINE_MEMBERS(StoreDeckListCtrl, Component, SelectDeckModel, inSelects)
};

// Hands the list the packages that the server offered at the start.
class StoreCtrl : public Component {
public:
    Ref<::StoreDeckListCtrl> StoreDeckListCtrl;

protected:
    void OnStart() override;

    ENGINE_MEMBERS(StoreCtrl, Component, StoreDeckListCtrl)
};

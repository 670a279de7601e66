#pragma once

// The screen "OpenCardPackage" up to the moment at which the package has opened.

#include "collection/menu_screen.h"
#include "collection/store/store_deck_static.h"

class OpenAllCardCtrl;

class OpenCardPackageControl : public MenuScreen {
public:
    void OnBuyCoinPressed();
    void OnViewPressed();
    void OnBackButtonPressed();

    ENGINE_MEMBERS(OpenCardPackageControl, MenuScreen, OnBuyCoinPressed, OnViewPressed, OnBackButtonPressed)
};

class OpenCardPackageUI : public LabelSet<OpenCardPackageUI> {
public:
    Ref<Text> Store_Button_02, Store_Button_07;

    ENGINE_MEMBERS(OpenCardPackageUI, Component, Store_Button_02, Store_Button_07)
};

// The panel with the package's name and price.
class CardPackageSelectCtrl : public Component {
public:
    Ref<Text> DeckName, BuyText;
    Ref<Image> BuyIcon, Line;
    TexturePtr MoorCoinIcon, CoinIcon;        // diamonds, and gold
    Ref<Object> BuyBtnTrans, SearchBtnTrans;  // their children fade in
    Ref<Text> ReBuyText;                      // on the reveal's button

    void StartCardPackageSelect(const JsonCollection::StorePackage& package);
    void UpdateBtnColor(float alpha);
    void SearchBtn() { Log::Info("帶入packageList"); }

    ENGINE_MEMBERS(CardPackageSelectCtrl, Component, DeckName, BuyText, BuyIcon, Line, MoorCoinIcon, CoinIcon,
                   BuyBtnTrans, SearchBtnTrans, ReBuyText, SearchBtn)
};

// Raises the package into view, buys it, opens it, and hands its cards to the reveal.
class CardPackageCtrl : public PackageModel {
public:
    Ref<Camera> Camera3D;
    Ref<Object> CardPackage;  // holds the package and the glows
    Ref<Object> PackageObj;
    Ref<Mesh> mrCardPackage;
    Ref<Sprite> GlowLightA, GlowLightB;
    Ref<Object> SelCanvas;
    Ref<::CardPackageSelectCtrl> CardPackageSelectCtrl;
    Ref<::OpenAllCardCtrl> OpenAllCardCtrl;

    void onSelCardPackage(const JsonCollection::StorePackage& package);
    void onBuyBtnClick();

protected:
    void OnStart() override;
    Mesh& Wrapper() const override { return *mrCardPackage; }

private:
    void PackagMoveEnd(PackageCards cards);
    void PackagEnd(const PackageCards& cards);

    Vec3 PackageToEndPos{0};

    ENGINE_MEMBERS(CardPackageCtrl, PackageModel, Camera3D, CardPackage, PackageObj, mrCardPackage, GlowLightA,
                   GlowLightB, SelCanvas, CardPackageSelectCtrl, OpenAllCardCtrl, onBuyBtnClick)
};

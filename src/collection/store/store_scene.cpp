/*
 * Builds a row for each package on offer and takes the player to the one that is clicked.
 * StoreCtrl passes the stored server list to StoreDeckListCtrl, and each row keeps its own copy of
 * its package for the click.
 */
#include "collection/store/store_scene.h"

#include "shell/game.h"

void StoreSceneControl::OnBuyCoinPressed() { WindowUtils::OpenBuyCoin(); }
void StoreSceneControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("Index"); }

void SelectDeckModel::StartSelectDeckModel(const JsonCollection::StorePackage& package) {
    inPackage = package;
    SetDeckPic(package.package_image, package.package_image_shader);
    DeckName->SetText(package.package_name);
    CoinNum->SetText(std::to_string(package.package_coin_num));
    Icon->Picture = package.package_type == kPaidInDiamonds ? MoorCoinIcon : CoinIcon;
}

void SelectDeckModel::onClick() {
    Log::Info("onClick");
    // Stored before the screen changes, because the next screen reads the choice when it starts.
    StoreDeckStatic::SelectStoreDeck() = inPackage;
    WindowUtils::ChangeScreen("OpenCardPackage");
}

// Rows are only appended here; OnWake does the clearing, so a second call would list the packages
// twice.
void StoreDeckListCtrl::StartStoreDeckList(const std::vector<JsonCollection::StorePackage>& packages) {
    for (const JsonCollection::StorePackage& package : packages) {
        Object::Copy(SelectDeckModel, inSelects)->Get<::SelectDeckModel>()->StartSelectDeckModel(package);
    }
}

void StoreCtrl::OnStart() {
    StoreDeckListCtrl->StartStoreDeckList(AppConfig().StoreGetPackage.getpackage.data.package_list);
}

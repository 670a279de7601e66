/*
 * Runs the collection screen, from tab, filter and gesture input to the grid and the enlarged
 * card. The tabs and filters set the grid's filter fields and have it rebuild its cards. A click
 * on a tile passes its card id, count and rarity to the enlarged card and its buttons, while a
 * swipe turns the page. Opening the filter panel hides the grid's page and closes the enlarged
 * card.
 */
#include "collection/card_list/card_list.h"

#include "collection/card_list/show_card_button_ctrl.h"
#include "shell/game.h"

namespace {

constexpr float kUnownedBrightness = 0.4f;

}  // namespace

void CardListControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("DeckBtns"); }

void ListAllCardsCtrl::ReHerosCards(std::vector<std::string> hero_types) {
    FilterHeros = std::move(hero_types);
    // Added to the fresh list on each call, so with no hero type chosen the filter holds "Neutral"
    // alone.
    FilterHeros.push_back("Neutral");
    ReCards();
}

void ListAllCardsCtrl::ReAllCards() {
    FilterZeroCount = false;
    ReCards();
}

void ListAllCardsCtrl::ReholdCards() {
    FilterZeroCount = true;
    ReCards();
}

// A card without an entry in the user's collection counts as 0 copies.
int ListAllCardsCtrl::GetCardDeckCount(const std::string& card_id) const {
    const Entry* entry = userAllCard.GetCard(card_id);
    return entry ? entry->count : 0;
}

void FilterHerosArray::Initialize() {
    for (const Ref<FilterIconClick>& icon : Icon()) icon->SetAct(true);
    FilterIconArray::Initialize();
}

void FilterHerosArray::ToPointerDown(const PointerEvent& event) {
    FilterIconArray::ToPointerDown(event);
    // Read after the base class has handled the press, so the list is built from the icons as that
    // press left them.
    ListAllCardsCtrl->ReHerosCards(ActiveOf<std::string>(fHeros));
}

void CardListCrtl::OnStart() {
    ShowCardButtonCtrl->initialize();
    TheShowCardManager->Owner().SetActive(true);
}

void CardListCrtl::ShowCardData(const std::string& card_id, int count, int rarity) {
    ShowFace(card_id, count, ::TheShowCardManager::kMenuRise);
    // StartCardButton shows the badge and both buttons whatever the count, so SetCardNum has to
    // come after it to hide the badge again at 0 copies.
    ShowCardButtonCtrl->StartCardButton(card_id);
    ShowCardButtonCtrl->SetCardNum(count, rarity);
}

// At 0 copies the card is drawn at 0.4 brightness and, as false becomes 0, with no saturation;
// from 1 copy on, both are 1.
void CardListCrtl::ShowFace(const std::string& card_id, int count, int original_y) {
    const bool is_owned = count > 0;
    TheShowCardManager->SetMixtureCardID(card_id, ::TheShowCardManager::kMenuShade, is_owned, false, false, true,
                                         original_y, 0);
    ShowCardButtonCtrl->SetCardColor(is_owned ? 1 : kUnownedBrightness);
    ShowCardButtonCtrl->SetCardSaturation(is_owned);
}

void CardListCrtl::CloseCardData() {
    TheShowCardManager->OnCloseButtonPressed();
    ShowCardButtonCtrl->CloseCardButton();
}

void CardListCrtl::ShowFilter() {
    DeckCanvas->SetActive(false);
    ListFilterObj->SetActive(true);
    CloseCardData();
}

void CardListCrtl::CloseFilter() {
    ListAllCardsCtrl->ReShow();
    ListFilterObj->SetActive(false);
}

void InCardListCtrl::OnStart() {
    ShowTabs(true);
    IsFilterByButton(false);
    Cards->initialize();
    FilterHerosArray->Initialize();
}

void InCardListCtrl::onDataClick() {
    // Taking the tile out of SelTheCard means one selection opens at most one card. Tiles without
    // a card id are ignored.
    const Ref<EditTheCard> tile = std::exchange(SelTheCard, nullptr);
    if (tile && !tile->CardID().empty()) CardListCrtl->ShowCardData(tile->CardID(), tile->MaxCount, tile->CardRarity());
}

void InCardListCtrl::StopSlideDrag(slideVector direction, bool, bool) {
    // A drag counts only if it began with a selected tile. Clearing it also keeps the same gesture
    // from opening the card.
    if (!std::exchange(SelTheCard, nullptr)) return;
    SpringPageBack();
    TurnPage(direction);
}

void InCardListCtrl::onAllCardButton() {
    ShowTabs(false);
    Cards->ReAllCards();
}

void InCardListCtrl::onHoldCardButton() {
    ShowTabs(true);
    Cards->ReholdCards();
}

// The chosen tab's button is disabled and the other enabled. With owned_only true, the index is 1
// for the owned tab's image and 0 for its text, and the other tab gets the opposite.
void InCardListCtrl::ShowTabs(bool owned_only) {
    holdCardBtn->Interactable = !owned_only;
    AllCardBtn->Interactable = owned_only;
    holdCardImage->Tint = AllCardText->Tint = ButtonColor[owned_only];
    holdCardText->Tint = AllCardImage->Tint = ButtonColor[!owned_only];
}

void ListFilterCtrl::FilterSet(const Choice& choice) {
    // The choice must reach the grid before CloseFilter asks it to show itself again.
    choice.ApplyTo(*CardListCrtl->ListAllCardsCtrl);
    CardListCrtl->CloseFilter();
}

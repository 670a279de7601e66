/*
 * Surrounds the deck's core with the rest of the editor screen: saving and leaving, the warning
 * strip, the buttons under the enlarged card, the flights and the filter panel. EditDeckCtrl is
 * the hub. It starts the core, shows a picked card with buttons that call back into the core, and
 * launches the flights the core asks for.
 */
#include "collection/editor/edit_deck.h"

#include "collection/decks/deck_data_ctrl.h"
#include "collection/editor/card_show_move_ctrl.h"
#include "online/websocket_bridge.h"
#include "shell/game.h"
#include "shell/widgets/screen_fitting.h"

namespace {

constexpr float kWarningHoldSeconds = 0.3f, kWarningFadeSeconds = 1;
constexpr float kButtonDelay = 0.25f;

}  // namespace

void EditDeckControl::OnConfirmButtonPressed() { WindowUtils::Confirm(UiText("Deck_UI_31"), OnConfirmUpApi); }
void EditDeckControl::OnBackButtonPressed() { WindowUtils::Confirm(UiText("Deck_UI_29"), OnBackButtonSure); }
void EditDeckControl::OnConfirmSure() { WindowUtils::ChangeScreen("ListDeck"); }

// Offline, it leaves without sending anything. Online, the hero is copied into the second field
// before the deck is sent, and leaving is handed over as the callback.
void EditDeckControl::OnConfirmUpApi() {
    if (MySingleton::Instance().IsNetAPIOfflineMode) return OnConfirmSure();
    JsonCollection::GetMyDeckClass& deck = EditDeckStatic::SaveDeck();
    deck.deck_hero_id = deck.hero_id;
    WebSocketBridge::SetMyDeckAsk(deck, OnConfirmSure);
}

void EditDeckWarning::StartDeckWarning(std::string text) {
    Owner().SetActive(true);
    WarningText->SetText(std::move(text));
    // Fades of an earlier warning would go on dimming the new text and then hide it.
    KillTweens("DeckWarning");
    const auto fade = [this](Ref<Graphic> part) {
        // The last fade left this at 0.
        part->Tint.a = 1;
        return FadeTo(part, 0, kWarningFadeSeconds)
            .SetDelay(kWarningHoldSeconds)
            .SetEase(Ease::InCubic)
            .SetId("DeckWarning");
    };
    fade(WarningBG);
    // Both parts fade over the same 0.3 + 1 seconds, so the end of one is enough to hide the
    // strip.
    fade(WarningText).OnComplete([this] { Owner().SetActive(false); });
}

void EnterDeckBtn::Initialize(std::string text, Action action) {
    BtnName->SetText(std::move(text));
    GoAction = std::move(action);
}

void EnterDeckCtrl::Initialize(bool is_in_deck, bool is_out_deck, Action put_in, Action take_out) {
    // The panel is reused from card to card, so the buttons of the last one go first. With both
    // flags false it stays empty.
    InBtn->DestroyChildren();
    if (is_in_deck) AddButton("Deck_PutIn", std::move(put_in));
    if (is_out_deck) AddButton("Deck_TakeOut", std::move(take_out));
    // A wait still running for the previous card would show the new buttons too early: opened 0.1
    // seconds later, they would appear after 0.15 instead of 0.25.
    StopRoutines();
    StartRoutine(ShowBtn());
}

void EnterDeckCtrl::AddButton(std::string_view text_key, Action action) {
    Object::Copy(BtnObj, InBtn)->Get<EnterDeckBtn>()->Initialize(UiText(text_key), std::move(action));
}

Routine EnterDeckCtrl::ShowBtn() {
    InBtn->SetActive(false);
    co_await Seconds(kButtonDelay);
    InBtn->SetActive(true);
}

void EditDeckCtrl::OnWake() {
    CameraSizeControl::CameraChangEvent().Add(this, [this](float) { StartEditDeckCtrl(); });
}

void EditDeckCtrl::StartEditDeckCtrl() {
    // Later changes of the camera must not start the editor again.
    CameraSizeControl::CameraChangEvent().Remove(this);
    // Comes before the deck, whose own start already sends its list of cards to DeckDataCtrl.
    DeckDataCtrl->initialize();
    MyDeckSlideVector->initialize();
    TheShowCardManager->Owner().SetActive(true);
    ShowFilterWarning(false);
}

// The card destroys itself when its flight ends, so use the reference to start one flight and
// don't keep it.
CardShowMoveCtrl& EditDeckCtrl::GetCardShowMoveCtrl() {
    CardShowMoveCtrl& card = *Object::Copy(CardShowMove, Canvas_3d)->Get<CardShowMoveCtrl>();
    card.initialize();
    return card;
}

void EditDeckCtrl::CardMoveIn(Vec2 row, const std::string& card_id, Action on_end) {
    GetCardShowMoveCtrl().CardMoveIn(row, card_id, std::move(on_end));
}

void EditDeckCtrl::CardMoveOut(Vec2 row, const std::string& card_id) {
    GetCardShowMoveCtrl().CardMoveOut(row, card_id);
}

void EditDeckCtrl::OutCardMoveIn(Vec2 tile, const std::string& card_id, Action on_end) {
    GetCardShowMoveCtrl().OutCardMoveIn(tile, card_id, DeckHeight(), std::move(on_end));
}

void EditDeckCtrl::OutCardMoveOut(Vec2 tile, const std::string& card_id, Action on_end) {
    GetCardShowMoveCtrl().OutCardMoveOut(tile, card_id, DeckHeight(), std::move(on_end));
}

void EditDeckCtrl::ShowCardData(const ::MyDeckSlideVector::Pick& pick, bool is_in_deck, bool is_out_deck) {
    TheShowCardManager->ShowMenuCard(pick.CardId);
    // The outer lambda runs within this call and may refer to `pick`; the action it returns waits
    // for a button press and so holds its own copy.
    const auto close_and = [this, &pick](auto change) -> Action {
        return [this, pick, change] {
            TheShowCardManager->OnCloseButtonPressed();
            std::invoke(change, *MyDeckSlideVector, pick);
        };
    };
    EnterDeckCtrl->Initialize(is_in_deck, is_out_deck, close_and(&::MyDeckSlideVector::CardInDeck),
                              close_and(&::MyDeckSlideVector::CardOutDeck));
}

void EditDeckCtrl::ShowFilter() {
    DeckCanvas->SetActive(false);
    FilterCtrlObj->SetActive(true);
    TheShowCardManager->OnCloseButtonPressed();
}

void EditDeckCtrl::CloseFilter() {
    DeckCanvas->SetActive(true);
    FilterCtrlObj->SetActive(false);
}

void EditAllCardsCtrl::CheckCardDeck(EditTheCard& tile, const std::string& card_id) {
    // Room for one more copy hides the tile's warning; a full count shows it.
    MyDeckSlideVector->CheckCardDeckMaxCount(card_id) ? tile.HideWarning() : tile.ShowWarning();
}

void EditAllCardsCtrl::MyDeckGetCardDeckCount(EditTheCard& tile) {
    tile.SetCardNum(MyDeckSlideVector->GetCardDeckCount(tile.CardID()));
}

void EditFilterCtrl::FilterSet(const Choice& choice) {
    // Applied to the grid before the panel closes, so the deck view comes back with the new
    // choice.
    choice.ApplyTo(*EditDeckCtrl->MyDeckSlideVector->EditAllCardsCtrl);
    EditDeckCtrl->CloseFilter();
}

/*
 * Works out a deck's figures from its list of card ids and shows them: spell and unit counts,
 * total size and a bar for each mana cost. The same pass rewrites the content of the shared save
 * deck, so showing a list also makes it the one to be saved. BeginWith fills in only that deck's
 * id, name and hero; its cards come from ReDeckData.
 */
#include "collection/decks/deck_data_ctrl.h"

#include "shell/game.h"

void EditDeckStatic::BeginWith(const JsonCollection::GetMyDeckClass& deck) {
    SaveDeck().deck_id = deck.deck_id;
    SaveDeck().deck_name = deck.deck_name;
    SaveDeck().hero_id = deck.hero_id;
}

void DeckDataCtrl::initialize() {
    for (const Ref<ManaDataCtrl>& bar : ManaDataCtrls) bar->initialize();
}

void DeckDataCtrl::ReDeckData(const std::vector<std::string>& card_ids) {
    CombineDeckDateNum(card_ids);
    // addManaCard adds to what is there, so the bars must start from 0 on each call.
    for (const Ref<ManaDataCtrl>& bar : ManaDataCtrls) bar->ManaCardNum = 0;
    int spells = 0;
    for (const std::string& card_id : card_ids) {
        const KythCore::Card& card = AppConfig().CardCollection.At(card_id);
        spells += card.Type == KythCore::kSpell;
        addManaCard(card.Cost, 1);
    }

    const int total = std::ssize(card_ids);
    SpellText->SetText(fmt::format("{} x {}", UiText("Deck_UI_15"), spells));
    UnitText->SetText(fmt::format("{} x {}", UiText("Deck_UI_14"), total - spells));
    MyDeckNum->SetText(std::to_string(total));
    MyDeckNum->Tint = total == kFullDeckSize ? AllDeckNum->Tint : Color{1, 0, 0, 1};
    UpDataProportion();
}

void DeckDataCtrl::addManaCard(int cost, int count) {
    // Costs beyond the last bar share it: with 8 bars, a cost of 10 goes to index 7. There must be
    // at least one bar.
    int& cards = ManaDataCtrls[std::clamp<int>(cost, 0, ManaDataCtrls.size() - 1)]->ManaCardNum;
    cards = std::max(cards + count, 0);
}

void DeckDataCtrl::CombineDeckDateNum(const std::vector<std::string>& card_ids) {
    EditDeckStatic::SaveDeck().deck_content.clear();
    for (const std::string& card_id : card_ids) EditDeckStatic::SaveDeck().AddCard(card_id);
}

void DeckDataCtrl::UpDataProportion() {
    // Starting at 1 avoids a division by zero for an empty deck. Bars of 2, 4 and 1 cards get 0.5,
    // 1 and 0.25.
    int most = 1;
    for (const Ref<ManaDataCtrl>& bar : ManaDataCtrls) most = std::max(most, bar->ManaCardNum);
    for (const Ref<ManaDataCtrl>& bar : ManaDataCtrls) bar->SetProportion(static_cast<float>(bar->ManaCardNum) / most);
}

/*
 * Lists the known cards of the shown package with their chances and opens a card's detail on a
 * click. PackageContentList walks the contents and leaves the making of a row to the subclass's
 * AddCard. The row keeps its card id through SetChance, and the click handler reads it back from
 * there.
 */
#include "collection/store/package_contents.h"

#include "collection/lookups.h"
#include "shell/game.h"

void ViewSimplifyControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("OpenCardPackage"); }

void ChanceRow::SetChance(const std::string& card_id, float percent) {
    card_id_ = card_id;
    // Seven significant digits hide float rounding and drop trailing zeros: 0.1 shows as 0.1% and
    // 10 as 10%.
    ProbabilityText->SetText(fmt::format("{:.7g}%", percent));
}

void ProbabilityCard::ProbabilityCardStart(const std::string& card_id, float percent) {
    SetChance(card_id, percent);
    CardDefaultInfo->SetCardData(card_id);
}

void SimplifyCard::StartSimplifyCard(const std::string& card_id, float percent) {
    SetChance(card_id, percent);
    const KythCore::Card& card = BattleConfig().CardCollection.At(card_id);
    StarText->SetText(std::to_string(card.Rarity));
    // Rarities up to 4 keep the tint of the row template.
    if (card.Rarity > 4) StarText->Tint = Engine::kWhite;
    CardNameText->SetText(card.Name);
}

void PackageContentList::OnStart() {
    // Without a package the list is simply empty.
    StartShowCardInPackage(StoreDeckStatic::ShownPackage().value_or(JsonCollection::StorePackage{}).package_content);
}

void PackageContentList::StartShowCardInPackage(const PackageCards& contents) {
    TheShowCardManager->Owner().SetActive(true);
    // Removing the old rows lets a second call replace the list instead of extending it.
    InCards->DestroyChildren();
    Log::Info("AllCard={}", contents.size());
    for (const JsonCollection::PackageContent& entry : contents) {
        if (FindKnownCard(entry.id)) AddCard(entry.id, entry.probability);
    }
}

void PackageContentList::OnPointerClick(const PointerEvent& event) {
    if (const Ref<Object> row = HitChildOf(event, InCards))
        TheShowCardManager->ShowMenuCard(row->Get<ChanceRow>()->CardID());
}

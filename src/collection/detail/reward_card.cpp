/*
 * Looks a card up by its id and shows either its picture or the mark for a missing card.
 */
#include "collection/detail/reward_card.h"

#include "shell/application/application_manager.h"
#include "shell/application/assets.h"

namespace {

// Rarity 3 gives 0.72; a rarity outside 0 to 5, such as -1 or 6, gives 0.
float StarLevel(int rarity) {
    constexpr std::array kLevels{0.0f, 0.23f, 0.43f, 0.72f, 1.12f, 2.0f};
    return rarity >= 0 && rarity < std::ssize(kLevels) ? kLevels[rarity] : 0;
}

}  // namespace

void RewardCard::initial(const std::string& card_id) {
    const auto card = BattleConfig().CardCollection.GetCard(card_id);
    Card->SetActive(card.has_value());
    NoCard->SetActive(!card);
    if (!card) return;
    CardRawImage->Picture = Assets::CardImage.Load(card->PSID);
    CardRawImage->OwnMaterial()->SetFloat("_StarLevel", StarLevel(card->Rarity));
}

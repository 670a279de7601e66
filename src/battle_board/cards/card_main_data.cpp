/*
 * Ties a card face to its owner and its identity in the battle, and passes a play on to the owning
 * player. The fuller SetCardData overloads go through the simpler ones, and the grey is written
 * last because drawing the face replaces the materials.
 */
#include "battle_board/cards/card_main_data.h"

#include "battle_board/cards/card_movement.h"
#include "battle_client/player.h"
#include "visual_effects/catalogue/effect_classified_singleton.h"

namespace ClientCore {

void CardMainData::OnWake() {
    CardDefaultInfo::OnWake();
    SetIsShow(true);
}

void CardMainData::SetCardData(Ref<Player> player, const std::string& cardId) {
    ownerPlayer = player;
    SetCardData(cardId);
}

void CardMainData::SetCardData(Ref<Player> player, const UniqueCard* uniqueCard, int inHandIndex) {
    InHandIndex = inHandIndex;
    SetCardData(player, uniqueCard ? uniqueCard->CardId : "");
    if (!uniqueCard) return;
    NetID = uniqueCard->NetId;
    DeadType = uniqueCard->IsDeadStatus;
    // A DeadType of 1 gives a saturation of 0, which is grey; 0 gives full colour.
    SetFaceFloat("_saturationB", 1.0f - DeadType);
}

void CardMainData::Vanish() {
    AllCardObject->SetActive(false);
    theCollider->SetEnabled(false);
    GlowObject->SetActive(false);
    // PosTF is the node that drags and flights move, so it tells where the card is seen.
    const Vec3 place = _CardMoveScript->PosTF->Position();
    EffectClassifiedSingleton::Instance().Classified("CardDisapperB", place, place);
}

void CardMainData::SetIsCanOutCard(bool can_be_played) {
    can_be_played_ = can_be_played;
    _CardMoveScript->CanDealPosTF->SetLocalPosition(Vec3(0));
}

void CardMainData::PlayCard(int setX, int setY, int mapIndex) { ownerPlayer->PlayCard(this, setX, setY, mapIndex); }

}  // namespace ClientCore

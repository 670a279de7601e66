#pragma once

#include "battle_board/board/desk_controls.h"
#include "battle_board/cards/card_default_info.h"
#include "data/unique_card.h"

namespace ClientCore {

class CardMovement;
class Player;

// A card in a battle: in the hand, or shown for a moment on its way somewhere.
class CardMainData : public CardDefaultInfo {
public:
    Ref<CardMovement> _CardMoveScript;
    Ref<BoxCollider> theCollider;
    Ref<Object> _exGlow;  // urges the player to play it
    bool _exGlowStatus = false;
    Kyth::Guid NetID;
    int DeadType = 0;  // 1: back from the graveyard, and grey
    Kyth::Guid OwnerNetId;
    Ref<Player> ownerPlayer;
    Ref<DeskControl> ownerDesk;  // where it was dropped
    int InHandIndex = 0;

    using CardDefaultInfo::SetCardData;
    void SetCardData(Ref<Player> player, const std::string& cardId);
    // A card that the player was never told of is shown blank.
    void SetCardData(Ref<Player> player, const UniqueCard* uniqueCard, int inHandIndex = 0);
    void ShowGrey() { SetFaceFloat("_saturationB", 0); }
    // Burns away where it is.
    void Vanish();

    bool IsCanOutCard() const { return can_be_played_; }
    void SetIsCanOutCard(bool can_be_played);
    void PlayCard(int setX, int setY, int mapIndex);

protected:
    void OnWake() override;

private:
    bool can_be_played_ = false;

    ENGINE_MEMBERS(CardMainData, CardDefaultInfo, _CardMoveScript, theCollider, _exGlow)
};

}  // namespace ClientCore

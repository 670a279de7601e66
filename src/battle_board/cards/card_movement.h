#pragma once

#include "battle_board/board/aiming.h"
#include "battle_board/cards/card_main_data.h"
#include "battle_board/detail_hold.h"

namespace ClientCore {

// Moves a battle card: to its place in the hand, under the finger onto the board (card_movement.cpp), and along its
// flights (card_flights.cpp). While it is switched off the card ignores the pointer, but still flies.
class CardMovement : public Component {
public:
    Ref<CardMainData> ThisCardMD;
    LayerMask _DeskTopLayer;
    // Each lies below the one before: an offset, the position, the turn in the fan, and the turn from back to face.
    Ref<Object> CanDealPosTF, PosTF, RotateTF, SideTF;
    float CardUpZ = -100, CardDownZ = 0;

    // Gives the card its place in the hand, in the world's terms, and puts it there.
    void ResetInitPos(Vec3 pos, Vec3 rot);

    // ---- Flights. A number is the seconds to wait for it.

    float DoDealOne();
    float DoDealOpponentOne(Action onEnd);
    // To its place among the `count` cards of the opening hand, and from there back to the deck or into the hand.
    void DoDealIn(int count, int sortNo);
    float DoDealOutToDeck();
    float DoDealOut();
    float DoSecret(Vec3 startPos);
    // Shown, then burnt. Without a half turn the opponent's card keeps its back to the player.
    float DoDealtDestroy();
    float DoDealtOpponentDestroy(Vec3 sideRotate, Vec3 startRotate);

    // Keeps a point near the camera as near on a narrow screen, where the camera stands further back.
    static Vec3 MoveV3Camera2DSizeChange(Vec3 point);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsCreature() const { return ThisCardMD->TheCard.Type == KythCore::kCreature; }
    void OnDown();
    void OnDrag(const PointerEvent& event);
    void OnUp(const PointerEvent& event);
    void BeginDrag();
    void OutTheCardAction();
    void OnUpSuccess(const Aiming::Drop& drop);
    void ReturnToHand();

    void FlyIntoView(Vec3 from, Vec3 to, Vec3 side_turn, Vec3 start_angles);
    Routine Deal();
    Routine BurnAfter(float seconds, const char* effect);
    Action ColliderSwitch(bool enabled) const;

    bool is_dragging_ = false;
    DetailHold detail_;
    Vec3 initial_pos_{0}, initial_rot_{0};

    ENGINE_MEMBERS(CardMovement, Component, ThisCardMD, _DeskTopLayer, CanDealPosTF, PosTF, RotateTF, SideTF, CardUpZ,
                   CardDownZ)
};

}  // namespace ClientCore

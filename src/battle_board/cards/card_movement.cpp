/*
 * Handles the pointer for a card in the hand: a press opens the detail overlay, a drag closes it
 * and takes the card up, and the release plays the card or puts it back. The dragging flag is set
 * only once the checks in BeginDrag have passed. OnUp and OnDisable both clear it by exchange, so
 * whichever comes first ends the drag and the other finds nothing to do.
 */
#include "battle_board/cards/card_movement.h"

#include "battle_board/board/desk_manager.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_client/player.h"
#include "shell/widgets/event_listeners.h"
#include "visual_effects/card_effect_utils.h"

namespace ClientCore {

void CardMovement::ResetInitPos(Vec3 pos, Vec3 rot) {
    // Kept because ReturnToHand and the flights that land in the hand come back to this place.
    initial_pos_ = pos;
    initial_rot_ = rot;
    PosTF->SetPosition(pos);
    RotateTF->SetAngles(rot);
}

void CardMovement::OnEnable() {
    TTEventListener& listener = *TTEventListener::Get(Owner());
    listener.onDown.Add(this, [this](const PointerEvent&) { OnDown(); });
    listener.onDrag.Add(this, [this](const PointerEvent& event) { OnDrag(event); });
    listener.onUp.Add(this, [this](const PointerEvent& event) { OnUp(event); });
}

// The hand is often rebuilt under the finger, and the release then reaches no card.
void CardMovement::OnDisable() {
    if (const Ref<TTEventListener> listener = Owner().Get<TTEventListener>()) {
        for (auto* event : {&listener->onDown, &listener->onDrag, &listener->onUp}) event->Remove(this);
    }
    detail_.Release();
    // The exchange stands first so that the flag is cleared even when the board's managers are
    // already gone.
    if (!std::exchange(is_dragging_, false) || !DeskManager::Instance || !SelEffeLinectManager::Instance) return;
    SelEffeLinectManager::Instance->CheckSelEffect(Owner());
    DeskManager::Instance->OnlyCardDragOver();
}

void CardMovement::OnDown() {
    // Another press during a drag must not hide the card being carried.
    if (is_dragging_) return;
    CardMainData& card = *ThisCardMD;
    card.SetIsShow(false);
    detail_.Open().SetUniqueCard(card.TheCard.Id, DetailHold::kShade, card.GlowObject->IsActive(), false, true,
                                 1.0f - card.DeadType, -50, 0);
}

void CardMovement::OnDrag(const PointerEvent& event) {
    // A refusal leaves the flag false, so later drag events ask again, and the card can still come
    // up within the same press.
    if (!is_dragging_ && Aiming::HasLeftPress(event)) BeginDrag();
    if (!is_dragging_) return;
    const Vec3 finger = Aiming::FingerPoint(event);
    if (IsCreature()) {
        // Only x and y follow the finger; z stays at the height set when the card was taken up.
        PosTF->SetPosition({Vec2(finger), PosTF->Position().z});
    } else {
        SelEffeLinectManager::Instance->UpdateSelEffect(finger);
    }
    Aiming::LightTargetUnder(event, _DeskTopLayer);
    ThisCardMD->_exGlow->SetActive(false);
}

void CardMovement::BeginDrag() {
    // This comes before the checks, so that a refused card is visible again too.
    ThisCardMD->SetIsShow(true);
    detail_.Release();
    Player& owner = *ThisCardMD->ownerPlayer;
    if (!owner.IsActivePlayer) return Log::Info("不是活動中玩家 不能出牌");
    if (owner.Mana() < ThisCardMD->TheCard.Cost) {
        Log::Info("法力不夠 不能出牌");
        return owner.HighlightPlayableCardsFromHandAndHeroSkill();
    }
    if (!ThisCardMD->IsCanOutCard()) return Log::Info("牌的狀態為不能出牌");
    is_dragging_ = true;
    OutTheCardAction();
}

// A creature is carried to its cell; a spell dissolves into the aiming line.
void CardMovement::OutTheCardAction() {
    if (IsCreature()) {
        PosTF->SetPosition({Vec2(PosTF->Position()), CardUpZ});
        RotateTF->SetAngles(Vec3(0));
    } else {
        EffectUtils2::OnCardBreakEffect(PosTF->Position());
        SelEffeLinectManager::Instance->EffectStart(PosTF->Position(), Owner());
        PosTF->SetActive(false);
    }
    Aiming::OfferTargets(ThisCardMD->ownerPlayer->AssignResultCollection.GetCardAssign(ThisCardMD->NetID), true);
}

void CardMovement::OnUp(const PointerEvent& event) {
    detail_.Release();
    ThisCardMD->SetIsShow(true);
    // A press that never became a drag ends here, with the overlay closed and the card shown.
    if (!std::exchange(is_dragging_, false)) return;

    const std::optional<Aiming::Drop> drop = Aiming::DropUnder(event, _DeskTopLayer);
    DeskManager::Instance->CardDragOver();
    SelEffeLinectManager::Instance->EffectOver();
    PosTF->SetActive(true);
    drop ? OnUpSuccess(*drop) : ReturnToHand();
}

void CardMovement::OnUpSuccess(const Aiming::Drop& drop) {
    GameUIManager::Instance->SetAttackAction(Side::Bottom);
    ThisCardMD->ownerDesk = drop.Cell;
    ThisCardMD->PlayCard(drop.Row(), drop.Column(), drop.MapIndex());
    // A drop may have no cell, and the card's position is then left alone.
    if (drop.Cell) PosTF->SetPosition({Vec2(drop.Cell->Owner().Position()), CardDownZ});
}

void CardMovement::ReturnToHand() {
    // The lift and the straightened angles of the drag are undone by setting the stored place
    // again.
    ResetInitPos(initial_pos_, initial_rot_);
    // OnDrag switched the glow off, and this flag still tells whether it was wanted.
    if (ThisCardMD->_exGlowStatus) ThisCardMD->_exGlow->SetActive(true);
}

}  // namespace ClientCore

#pragma once

// What dragging a hand card and dragging the hero skill have in common.

#include <optional>

#include "battle_board/board/desk_controls.h"
#include "data/tables/card_records.h"

// The line from a spell or the skill to the finger.
class SelEffeLinectManager : public Component {
public:
    static inline Ref<SelEffeLinectManager> Instance;

    Ref<Object> AllObj;
    Ref<Object> SelEffectTA;      // the mark at the end
    Ref<Object> SelEffectRot;     // turned toward the end
    Ref<Object> SelEffectObject;  // the body, ten units long before it is stretched
    Ref<Object> SelEffectLine;    // the start
    Ref<Object> CallObj;

    bool IsShow() const { return AllObj->IsActive(); }
    void SetIsShow(bool shown) { AllObj->SetActive(shown); }

    void EffectStart(Vec3 startPos, Ref<Object> caller);
    void UpdateSelEffect(Vec3 endPos);
    void EffectOver() { SetIsShow(false); }
    // Ends the line and all targeting, if that object started the line.
    void CheckSelEffect(Ref<Object> obj);

protected:
    void OnWake() override;

    ENGINE_MEMBERS(SelEffeLinectManager, Component, AllObj, SelEffectTA, SelEffectRot, SelEffectObject, SelEffectLine)
};

namespace Aiming {

// Where a play goes. On the whole board it has no cell, and is sent as the first one.
struct Drop {
    Ref<DeskControl> Cell;

    int Row() const { return Cell ? Cell->TopMap.x : 0; }
    int Column() const { return Cell ? Cell->TopMap.y : 0; }
    int MapIndex() const { return Cell ? Cell->MapIndex : 0; }
};

// Whether the finger has moved far enough for a press to become a drag.
bool HasLeftPress(const PointerEvent& event);
// Where the finger is in the plane of the board.
Vec3 FingerPoint(const PointerEvent& event);

// Lights what the server's rule allows; nothing when there is no rule.
void OfferTargets(const KythCore::CardAssignResultClass* rule, bool is_card_call);
void LightTargetUnder(const PointerEvent& event, LayerMask board_layer);
// Nothing unless the finger is over an offered target.
std::optional<Drop> DropUnder(const PointerEvent& event, LayerMask board_layer);

}  // namespace Aiming

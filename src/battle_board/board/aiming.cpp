/*
 * Shows the line of a drag and turns pointer positions into targets on the board. The server's
 * rule goes to DeskManager, which opens the allowed cells to the pointer; lighting and dropping
 * then rely on what the raycast hits and do not look at the rule again.
 */
#include "battle_board/board/aiming.h"

#include "battle_board/board/desk_manager.h"

using ClientCore::DeskManager;

void SelEffeLinectManager::OnWake() {
    SetIsShow(false);
    ClaimInstance(Instance, *this);
}

void SelEffeLinectManager::EffectStart(Vec3 startPos, Ref<Object> caller) {
    CallObj = caller;
    SelEffectLine->SetPosition(startPos);
    // Puts the end on the start before the line is shown, so the last drag's line does not appear.
    UpdateSelEffect(startPos);
    SetIsShow(true);
}

void SelEffeLinectManager::UpdateSelEffect(Vec3 endPos) {
    const Vec3 back = SelEffectLine->Position() - endPos;
    const float length = glm::length(back);
    SelEffectTA->SetPosition(endPos);
    // The body is ten units long, so a distance of 300 stretches it by 30.
    SelEffectObject->SetLocalScale({50, length / 10, length / 15});
    // An end straight above the start gives -90 + 90 = 0, so the unturned line points up.
    SelEffectRot->SetAngles({0, 0, glm::degrees(std::atan2(back.y, back.x)) + 90});
}

void SelEffeLinectManager::CheckSelEffect(Ref<Object> obj) {
    if (!obj || obj != CallObj) return;
    EffectOver();
    DeskManager::Instance->CardDragOver();
}

namespace Aiming {
namespace {

constexpr float kDragPixels = 100;

Ref<Object> TargetUnder(const PointerEvent& event, LayerMask board_layer) {
    const auto hits = Engine::Pointer::RaycastAll(event.Position, board_layer);
    return hits.empty() ? nullptr : hits.front().Target;
}

}  // namespace

bool HasLeftPress(const PointerEvent& event) {
    const Vec2 way = glm::abs(event.Position - event.PressPosition);
    // Each axis counts alone: 90 pixels both across and up is still a press, 101 along one is a
    // drag.
    return way.x > kDragPixels || way.y > kDragPixels;
}

Vec3 FingerPoint(const PointerEvent& event) { return ToolScript::GetWorldPos(event.Position, event.Press.SeenBy); }

void OfferTargets(const KythCore::CardAssignResultClass* rule, bool is_card_call) {
    if (!rule) return;
    if (rule->AssignType == rule->kAnywhere) DeskManager::Instance->AssignAll(is_card_call);
    if (rule->AssignType == rule->kListedFields)
        DeskManager::Instance->AssignField(rule->FieldAssignResult, is_card_call);
}

void LightTargetUnder(const PointerEvent& event, LayerMask board_layer) {
    DeskManager::Instance->DeskLoghtOn(TargetUnder(event, board_layer));
}

std::optional<Drop> DropUnder(const PointerEvent& event, LayerMask board_layer) {
    const Ref<Object> target = TargetUnder(event, board_layer);
    if (!target) return std::nullopt;
    // The whole board has no DeskControl, so its drop has an empty cell, unlike the missing drop
    // returned above.
    return Drop{DeskManager::GetDeskControlScript(target)};
}

}  // namespace Aiming

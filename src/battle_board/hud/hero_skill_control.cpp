/*
 * Takes a skill button from a press to the use of the skill. The local player's button collects
 * its skills through InitSet, while the opponent's just shows one through SetPic. A press opens
 * the explanation, a drag closes it and starts aiming if the player may act, and the release ends
 * the aiming and plays the skill on the target below. CheckIsCanUse keeps the glow and the
 * permission to drag up to date.
 */
#include "battle_board/hud/hero_skill_control.h"

#include "battle_board/board/aiming.h"
#include "battle_board/board/desk_manager.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/table_lookups.h"
#include "battle_client/player.h"
#include "shell/game.h"

void HeroSkillControl::InitSet(const std::string& skillId) {
    skillList.push_back(SkillOrBlank(skillId));
    SetSkillIndex(0);
}

void HeroSkillControl::SetPic(const std::string& skillId) { Show(SkillOrBlank(skillId)); }

void HeroSkillControl::SetHide() {
    Owner().SetActive(false);
    isActive = false;
}

void HeroSkillControl::SetSkillIndex(int index) {
    // With two skills, index 1 + 1 = 2 becomes 0. The list must not be empty, because Skill() then
    // throws on index 0.
    skill_index_ = index < std::ssize(skillList) ? index : 0;
    Show(Skill());
    CheckIsCanUse();
}

void HeroSkillControl::Show(const KythCore::Skill& skill) {
    nowSkillID = skill.Id;
    CostText->SetText(std::to_string(skill.Cost));
    mainPicMR->OwnMaterial()->SetMainTexture(Assets::SkillImage.Find(skill.Id));
}

void HeroSkillControl::SetThisTurnIsUse(bool used) {
    used_this_turn_ = used;
    mainPicMR->OwnMaterial()->SetFloat("_saturationA", used ? 0 : 1);
}

bool HeroSkillControl::IsAffordable() const {
    // The list is tested first: on the opponent's button it is empty and so is ownerPlayer, which
    // the next tests would use.
    return !skillList.empty() && ownerPlayer->Mana() >= Skill().Cost && !used_this_turn_ && ownerPlayer->IsActivePlayer;
}

void HeroSkillControl::CheckIsCanUse() {
    if (!isActive || skillList.empty()) return;
    const auto* rule = ownerPlayer->AssignResultCollection.GetSkillAssign(nowSkillID);
    // A skill without a rule counts as usable; a rule blocks it just when it allows no place at
    // all.
    SetCanUse(IsAffordable() && !(rule && rule->AssignType == rule->kNowhere));
}

void HeroSkillControl::SetCanUse(bool can_use) {
    can_use_ = can_use;
    glowObject->SetActive(can_use);
    if (can_use && _exGlow) _exGlow->SetActive(_exGlowStatus);
}

void HeroSkillControl::OnPointerDown(const PointerEvent&) {
    if (is_dragging_) return;
    if (ownerPlayer) return detail_.Open().SetSkill(nowSkillID, DetailHold::kShade, -350, -300);
    detail_.Open().SetSkillUp(nowSkillID, DetailHold::kShade, 100, 50);
}

void HeroSkillControl::OnDrag(const PointerEvent& event) {
    // A refused BeginDrag leaves is_dragging_ false, so the next drag event tries again.
    if (!is_dragging_ && Aiming::HasLeftPress(event)) BeginDrag();
    if (!is_dragging_) return;
    SelEffeLinectManager::Instance->UpdateSelEffect(Aiming::FingerPoint(event));
    Aiming::LightTargetUnder(event, _DeskTopLayer);
}

void HeroSkillControl::BeginDrag() {
    // Comes before the checks, so that a drag closes the explanation on the opponent's button too.
    detail_.Release();
    if (!ownerPlayer) return;
    if (!ownerPlayer->IsActivePlayer) return Log::Info("不是活動中玩家 不能出技能");
    // Must stay ahead of the can_use_ test. Missing mana also clears can_use_, and the player
    // would then not be shown what can still be played.
    if (ownerPlayer->Mana() < Skill().Cost) {
        Log::Info("法力不夠 不能出技能");
        return ownerPlayer->HighlightPlayableCardsFromHandAndHeroSkill();
    }
    if (!can_use_) return Log::Info("技能狀態為不能使用");

    is_dragging_ = true;
    SelEffeLinectManager::Instance->EffectStart(posTF->Position(), Owner());
    Aiming::OfferTargets(ownerPlayer->AssignResultCollection.GetSkillAssign(nowSkillID), false);
}

void HeroSkillControl::OnPointerUp(const PointerEvent& event) {
    detail_.Release();
    // A press that never became a drag ends here, and the flag is clear for the next one.
    if (!std::exchange(is_dragging_, false)) return;
    const std::optional<Aiming::Drop> drop = Aiming::DropUnder(event, _DeskTopLayer);
    SelEffeLinectManager::Instance->EffectOver();
    ClientCore::DeskManager::Instance->CardDragOver();
    // The aiming has been ended by now, and a release away from a target costs neither the mana
    // nor the turn's use.
    if (!drop) return;

    SetThisTurnIsUse(true);
    GameUIManager::Instance->SetAttackAction(Side::Bottom);
    ownerPlayer->PlayHeroEffect(Skill().Cost, Skill().Id, drop->Row(), drop->Column(), drop->MapIndex());
}

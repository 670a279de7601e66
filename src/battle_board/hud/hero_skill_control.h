#pragma once

#include <string>
#include <vector>

#include "battle_board/detail_hold.h"
#include "data/tables/card_records.h"

namespace ClientCore {
class Player;
}

// A hero's skill button. A press explains the skill; the local player drags from it onto the board to use it.
class HeroSkillControl : public Component, public Engine::PressHandler, public Engine::DragHandler {
public:
    Ref<Object> posTF;  // where the aiming line starts
    Ref<Object> glowObject;
    Ref<Object> _exGlow;  // urges the player to use it; optional
    bool _exGlowStatus = false;
    LayerMask _DeskTopLayer;
    Ref<Text> CostText;
    Ref<Graphic> mainPicMR;
    Ref<ClientCore::Player> ownerPlayer;  // empty on the opponent's button
    bool isActive = true;
    std::string nowSkillID;
    std::vector<KythCore::Skill> skillList;  // empty on the opponent's button

    void InitSet(const std::string& skillId);
    void SetPic(const std::string& skillId);
    void SetHide();

    int SkillIndex() const { return skill_index_; }
    void SetSkillIndex(int index);  // one past the last is the first
    void ChangeSkillIndex() { SetSkillIndex(skill_index_ + 1); }
    const KythCore::Skill& Skill() const { return skillList.at(skill_index_); }

    bool isCanUse() const { return can_use_; }
    bool thisTurnIsUse() const { return used_this_turn_; }
    void SetThisTurnIsUse(bool used);
    // Its owner is active, has the mana and has not used it in this turn. It may still lack a target.
    bool IsAffordable() const;
    void CheckIsCanUse();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnWake() override { SetCanUse(false); }

private:
    void Show(const KythCore::Skill& skill);
    void SetCanUse(bool can_use);
    void BeginDrag();

    int skill_index_ = 0;
    bool can_use_ = false;
    bool used_this_turn_ = false;
    bool is_dragging_ = false;
    DetailHold detail_;

    ENGINE_MEMBERS(HeroSkillControl, Component, posTF, glowObject, _exGlow, _DeskTopLayer, CostText, mainPicMR)
};

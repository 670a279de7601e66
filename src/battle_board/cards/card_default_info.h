#pragma once

#include <array>
#include <string>

#include "data/tables/card_records.h"
#include "engine/prelude.h"

namespace ClientCore {

// Draws the face of one card of the card table. It is the base of every card object, in battle and on the menus.
class CardDefaultInfo : public Component {
public:
    // The shader's "_Level" for each rarity.
    static constexpr std::array<float, 6> RarityArray{0, 0.13f, 0.22f, 0.33f, 0.44f, 0.59f};

    bool NotChangeMat = false;  // keeps the template's materials
    TexturePtr MonsterOutPic, SkillOutPic;
    Ref<Text> NameText, CostText, AttackText, LifeText, RaceText, DescribeText;
    Ref<Mesh> MeshRenderUp, MeshRenderDown;
    Ref<Object> AllCardObject;
    Ref<Object> GlowObject;
    KythCore::Card TheCard;

    // An id that the table lacks is logged and gives a blank face. The halves get fresh materials, so set their
    // properties afterwards.
    virtual void SetCardData(const std::string& card_id);
    void SetCardShader();
    void SetDefautCard() { SetCardDynamic("default"); }
    void SetCardDynamic(const std::string& id);

    // A property of both halves.
    void SetFaceFloat(std::string_view property, float value);
    void ShowAttackType(std::string_view attack_type);

    bool IsShow() const { return is_show_; }
    void SetIsShow(bool show);

protected:
    void OnWake() override { GlowObject->SetActive(false); }

private:
    void SetFaceTexture(std::string_view property, const TexturePtr& texture);
    void ShowTexts();
    void ShowType();

    bool is_show_ = true;

    ENGINE_MEMBERS(CardDefaultInfo, Component, NotChangeMat, MonsterOutPic, SkillOutPic, NameText, CostText, AttackText,
                   LifeText, RaceText, DescribeText, MeshRenderUp, MeshRenderDown, AllCardObject, GlowObject)
};

}  // namespace ClientCore

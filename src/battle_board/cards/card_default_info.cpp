/*
 * Turns a card id into a drawn face: it looks up the record, gives the two half meshes their
 * materials, then writes picture, texts, type frame and rarity on top. The order matters, because
 * changing a mesh's material would discard the properties written to the one before.
 */
#include "battle_board/cards/card_default_info.h"

#include "shell/game.h"

namespace ClientCore {
namespace {

struct HalfLook {
    Color ColorA, ColorB, ColorC;
    float Black, IsLower;
};

constexpr Color kWarm{1, 0.8f, 0.6f, 1};
constexpr HalfLook kUpperLook{Engine::kWhite, {0.8f, 0.4f, 0, 1}, Engine::kWhite, 1, 0};
constexpr HalfLook kLowerLook{kWarm, {0.6f, 0, 0, 1}, kWarm, 0.2f, 1};

void Apply(const HalfLook& look, Material& material) {
    material.SetColor("_ColorA", look.ColorA);
    material.SetColor("_ColorB", look.ColorB);
    material.SetColor("_ColorC", look.ColorC);
    material.SetFloat("_Black", look.Black);
    material.SetFloat("_AllBlack", 1);
    material.SetFloat("_SwitchUPDown2", look.IsLower);
}

// Returns a copy, so a missing id still yields a usable record. Its spell type makes ShowType
// switch off the attack and life labels.
KythCore::Card CardOrBlank(const std::string& card_id) {
    if (const KythCore::Card* card = BattleConfig().CardCollection.Find(card_id)) return *card;
    Log::Error("no card \"{}\"", card_id);
    return {.PSID = std::string(KythCore::kSecretId), .Type = std::string(KythCore::kSpell)};
}

void Write(Text& label, const std::string& text, int font_size) {
    label.SetText(text);
    // A size of zero or less keeps the size the label already has.
    if (font_size > 0) label.SetFontSize(font_size);
}

}  // namespace

void CardDefaultInfo::SetCardData(const std::string& card_id) {
    TheCard = CardOrBlank(card_id);
    NotChangeMat ? SetCardShader() : SetDefautCard();
    SetFaceTexture("_CardPic", Assets::CardImage.Find(TheCard.PSID));
    // The default material is already in place here, so a card without a material of its own
    // simply keeps that one.
    if (TheCard.PorS == 1 && !NotChangeMat) SetCardDynamic(TheCard.PSID);
    ShowTexts();
    ShowType();
    // A rarity outside the table is clamped: 7 takes the last level, 0.59, and -1 takes the first,
    // 0.
    const int rarity = std::clamp<int>(TheCard.Rarity, 0, RarityArray.size() - 1);
    MeshRenderUp->OwnMaterial()->SetFloat("_Level", RarityArray[rarity]);
}

void CardDefaultInfo::ShowTexts() {
    Write(*NameText, TheCard.Name, TheCard.NameSize);
    Write(*DescribeText, TheCard.EffectDescribe, TheCard.EffectDescribeSize);
    CostText->SetText(TheCard.Id.empty() ? "" : std::to_string(TheCard.Cost));
    RaceText->SetText(TheCard.RaceName);
}

void CardDefaultInfo::ShowType() {
    const bool is_creature = TheCard.Type == KythCore::kCreature;
    // For a type that is neither creature nor spell, the labels and the frame stay as they were.
    if (!is_creature && TheCard.Type != KythCore::kSpell) return;
    AttackText->SetEnabled(is_creature);
    LifeText->SetEnabled(is_creature);
    SetFaceTexture("_CardOut", is_creature ? MonsterOutPic : SkillOutPic);
    ShowAttackType(is_creature ? TheCard.AttackType : "");
    if (!is_creature) return;
    AttackText->SetText(std::to_string(TheCard.Attack));
    LifeText->SetText(std::to_string(TheCard.Health));
}

void CardDefaultInfo::ShowAttackType(std::string_view attack_type) {
    MeshRenderDown->OwnMaterial()->SetFloat("_SwitchUPDown", attack_type == KythCore::kRangedAttack);
}

void CardDefaultInfo::SetCardShader() {
    Apply(kUpperLook, *MeshRenderUp->OwnMaterial());
    Apply(kLowerLook, *MeshRenderDown->OwnMaterial());
}

void CardDefaultInfo::SetCardDynamic(const std::string& id) {
    if (const MaterialPtr material = Assets::FiveStarCardMaterial.Find(id)) {
        MeshRenderUp->SetMaterial(material);
        MeshRenderDown->SetMaterial(material);
    }
    // Both halves have just been given the same material, so the looks written here are what tell
    // the upper half from the lower.
    SetCardShader();
}

void CardDefaultInfo::SetFaceFloat(std::string_view property, float value) {
    for (const Ref<Mesh>& half : {MeshRenderUp, MeshRenderDown}) half->OwnMaterial()->SetFloat(property, value);
}

void CardDefaultInfo::SetFaceTexture(std::string_view property, const TexturePtr& texture) {
    for (const Ref<Mesh>& half : {MeshRenderUp, MeshRenderDown}) half->OwnMaterial()->SetTexture(property, texture);
}

void CardDefaultInfo::SetIsShow(bool show) {
    is_show_ = show;
    AllCardObject->SetActive(show);
}

}  // namespace ClientCore

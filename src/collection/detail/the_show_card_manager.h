#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle_board/cards/card_default_info.h"
#include "collection/detail/keyword_rows.h"

// The box that names and explains a hero skill or a board field.
class ShowSkillBoxCtrl : public Component {
public:
    Ref<Object> ThisRectTransform;
    Ref<Text> SkillType, SkillName, SkillData;
    Ref<Object> Line;  // between the type and the name

    void StartShowSkillBox(std::string type, std::string name, std::string text);

    ENGINE_MEMBERS(ShowSkillBoxCtrl, Component, ThisRectTransform, SkillType, SkillName, SkillData, Line)
};

// A scene's detail overlay: one card, skill or field enlarged over a shade, with its keywords and gained effects.
// Every entry shows it and slides the content from `original_y` to `mover_y`; only OnCloseButtonPressed hides it.
class TheShowCardManager : public Component {
public:
    // The overlay of the present scene; may be empty.
    static inline Ref<TheShowCardManager> Instance;

    Ref<Object> MainShowCardObj;
    Ref<Image> BGImg;
    TexturePtr BG_All, BG_Card, BG_Skill, BG_SkillUp;
    Ref<Object> CardTweenMoveTF, AllCard;
    Ref<ClientCore::CardDefaultInfo> CardInfo;
    Ref<Mesh> GlowMR;
    Ref<Object> SkillTweenMoveTF, AllSkill;
    Ref<ShowSkillBoxCtrl> SkillControl;
    Ref<Object> ExpandObjTF;    // the rows
    Ref<Object> ExpandObjTF2;   // a beginner's key to the card's numbers
    Ref<Object> ExpandTextObj;  // captions at the card's numbers
    Ref<::KeywordTextMonitor> KeywordTextMonitor;
    Ref<::KeywordIconMonitor> KeywordIconMonitor;
    Ref<::ExtraEffectTextMonitor> ExtraEffectTextMonitor;
    bool isCardExtraDetail = false;  // battle cards come with ExpandObjTF2
    Ref<Object> Rtf;                 // follows a held pointer; optional

    // A creature on the board as it is now. An effect's type says whose id it has: 0 a card's, 1 a skill's, 2 a
    // field's.
    struct CardStatus {
        int Life = 0;
        int Attack = 0;
        std::string AttackType;
        std::string CardId;
        float BackgroundAlpha = 0.8f;
        bool GlowShown = false;
        bool ExpandTextShown = true;
        std::string SecretEffectId;
        int SecretEffectType = 0;
        std::vector<std::string> AppendEffectIds;
        std::vector<int> AppendEffectTypes;
        float Saturation = 1;
        int OriginalY = 0;
        int MoverY = 0;
    };

    void SetUniqueCard(const std::string& card_id, float bg_alpha, bool is_glow_show, bool is_expand_text_show,
                       bool is_card_bg, float saturation, int original_y, int mover_y);
    void SetCardStatus(const CardStatus& status);
    // For the menus. An empty id keeps the face and the rows.
    void SetMixtureCardID(const std::string& card_id, float bg_alpha, bool is_glow_show, bool is_expand_show,
                          bool is_card_bg, bool is_have, int original_y, int mover_y);
    // SetMixtureCardID as most menus want it: glowing, and with its rows.
    void ShowMenuCard(const std::string& card_id) {
        SetMixtureCardID(card_id, kMenuShade, true, true, false, true, kMenuRise, 0);
    }
    void SetSkill(const std::string& skill_id, float bg_alpha, int original_y, int mover_y);
    void SetSkillUp(const std::string& skill_id, float bg_alpha, int original_y, int mover_y);
    void SetFiled(const std::string& field_id, float bg_alpha, int original_y, int mover_y);
    void ShowExpandObjTF(bool shown) { ExpandObjTF->SetActive(shown); }
    void OnCloseButtonPressed() { MainShowCardObj->SetActive(false); }

    static constexpr float kMenuShade = 0.85f;
    static constexpr int kMenuRise = -100;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    enum class Entry { BattleCard, MenuCard, Box };

    void Open(Entry entry, TexturePtr background, float bg_alpha);
    void ShowCard(const std::string& card_id);
    void ShowSkill(const std::string& skill_id, TexturePtr background, float bg_alpha, int original_y, int mover_y);
    void ShowBox(const std::string& id, int original_y, int mover_y);
    void SetTag(const std::string& id, bool is_card);
    void SetExtraEffect(const CardStatus& status);
    void SlideIn(Ref<Object> part, int original_y, int mover_y);
    void TweennMove(Ref<Object> tf, float original_y, float mover_y, float delay);

    std::optional<float> press_y_;

    ENGINE_MEMBERS(TheShowCardManager, Component, MainShowCardObj, BGImg, BG_All, BG_Card, BG_Skill, BG_SkillUp,
                   CardTweenMoveTF, AllCard, CardInfo, GlowMR, SkillTweenMoveTF, AllSkill, SkillControl, ExpandObjTF,
                   ExpandObjTF2, ExpandTextObj, KeywordTextMonitor, KeywordIconMonitor, ExtraEffectTextMonitor,
                   isCardExtraDetail, Rtf, OnCloseButtonPressed)
};

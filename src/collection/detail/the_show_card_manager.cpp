/*
 * Shows the overlay that explains a card, a skill or a field. A public setter calls Open for the
 * background and the right half of the overlay, then fills in the texts, the keyword rows and the
 * effect rows, and finally slides the part in. The overlay is reused, so whatever one subject sets
 * must be reset or overwritten for the next; Open and the helpers ShowCard and ShowBox do much of
 * this. The rows follow the part after a delay.
 */
#include "collection/detail/the_show_card_manager.h"

#include "shell/game.h"
#include "shell/widgets/tool_script.h"
#include "story/hints/area_description_ctrl.h"

namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kScrollFactor = 2;

struct EffectWords {
    std::string Name, Explanation;
};

template <class Record>
EffectWords WordsOf(const Record* record, std::string Record::*explanation) {
    // Without a record both texts are blank, which is different from the nullopt that
    // FindEffectWords gives for an unknown type.
    return record ? EffectWords{record->Name, record->*explanation} : EffectWords{};
}

// Nothing for a type that does not exist.
std::optional<EffectWords> FindEffectWords(const std::string& id, int type) {
    // The type selects the table in which the id is looked up, so the same id can mean different
    // things under different types.
    switch (type) {
        case 0:
            return WordsOf(BattleConfig().CardCollection.Find(id), &KythCore::Card::AppendEffectDescribe);
        case 1:
            return WordsOf(AppConfig().SkillLanguageCollection.Find(id), &KythCore::SkillLanguage::AppendEffect);
        case 2:
            return WordsOf(AppConfig().FieldLanguageCollection.Find(id), &KythCore::FieldLanguage::Appendeffect);
        default:
            return std::nullopt;
    }
}

// Logs a missing record and goes on with a blank one, so that the box still opens, with empty
// texts.
template <class Table>
auto RecordOrBlank(const Table& table, const std::string& id) {
    const auto record = table.GetTarget(id);
    if (!record) Log::Error("no texts for \"{}\"", id);
    return record.value_or(typename decltype(record)::value_type{});
}

void SetAnchoredX(Object& object, float x) { object.SetAnchoredPosition({x, object.AnchoredPosition().y}); }

}  // namespace

void ShowSkillBoxCtrl::StartShowSkillBox(std::string type, std::string name, std::string text) {
    SkillType->SetText(std::move(type));
    SkillName->SetText(std::move(name));
    SkillData->SetText(std::move(text));
    // Measured after the texts are set, since the layout depends on them: a type 100 wide puts the
    // line at 140 and the name at 155, and a text 90 high makes the box 160 high.
    const float type_width = SkillType->PreferredWidth();
    Log::Info("{}", type_width);
    SetAnchoredX(*Line, type_width + 40);
    SetAnchoredX(SkillName->Owner(), type_width + 55);
    ThisRectTransform->SetSize({ThisRectTransform->Size().x, SkillData->PreferredHeight() + 70});
}

void TheShowCardManager::OnWake() {
    // A second instance returns before it subscribes, so the beginning of a hint closes the
    // registered overlay alone.
    if (Instance) return Log::Info("Repeat Manager");
    Instance = this;
    AreaDescriptionCtrl::OnHintBegins().Add(this, [this] { OnCloseButtonPressed(); });
}

void TheShowCardManager::OnStart() {
    for (const Ref<Object>& part : {MainShowCardObj, AllCard, AllSkill}) part->SetActive(false);
}

// Scrolls the content while the pointer is held. The first frame of a press records its height,
// and the offset is counted from there: pressed at 2 and dragged to 3.5, the content stands at
// (3.5 - 2) * 2 = 3. Letting go forgets the height, so the next press starts again at offset 0.
void TheShowCardManager::OnUpdate() {
    if (!Rtf || !Engine::Pointer::IsDown()) return press_y_.reset();
    const float y = ToolScript::GetWorldPos(Engine::Pointer::Position()).y;
    if (!press_y_) press_y_ = y;
    const Vec3 place = Rtf->LocalPosition();
    Rtf->SetLocalPosition({place.x, (y - *press_y_) * kScrollFactor, place.z});
}

void TheShowCardManager::SetUniqueCard(const std::string& card_id, float bg_alpha, bool is_glow_show,
                                       bool is_expand_text_show, bool is_card_bg, float saturation, int original_y,
                                       int mover_y) {
    Open(Entry::BattleCard, is_card_bg ? BG_Card : BG_All, bg_alpha);
    ShowCard(card_id);
    CardInfo->SetFaceFloat("_saturationB", saturation);
    GlowMR->Owner().SetActive(is_glow_show);
    ExpandTextObj->SetActive(is_expand_text_show);
    SlideIn(CardTweenMoveTF, original_y, mover_y);
}

void TheShowCardManager::SetCardStatus(const CardStatus& status) {
    // This has to come first: it clears the effect rows and fills the card from its id alone. The
    // effects and the present life, attack and attack type of the status are then written over
    // that.
    SetUniqueCard(status.CardId, status.BackgroundAlpha, status.GlowShown, status.ExpandTextShown, false,
                  status.Saturation, status.OriginalY, status.MoverY);
    SetExtraEffect(status);
    CardInfo->LifeText->SetText(std::to_string(status.Life));
    CardInfo->AttackText->SetText(std::to_string(status.Attack));
    CardInfo->ShowAttackType(status.AttackType);
}

void TheShowCardManager::SetMixtureCardID(const std::string& card_id, float bg_alpha, bool is_glow_show,
                                          bool is_expand_show, bool is_card_bg, bool, int original_y, int mover_y) {
    Open(Entry::MenuCard, is_card_bg ? BG_Card : BG_All, bg_alpha);
    // With an empty id the card, its keyword rows and its effect rows stay as they were last
    // filled.
    if (!card_id.empty()) ShowCard(card_id);
    Material& glow = *GlowMR->OwnMaterial();
    glow.SetFloat("_EffectAlpha", 0.5f);
    glow.SetColor("_OutColor", Engine::kWhite);
    glow.SetColor("_InColor", {1, 0.75f, 0.5f, 1});
    GlowMR->Owner().SetActive(is_glow_show);
    // Hidden whatever the caller passes; is_expand_show below concerns the rows in ExpandObjTF.
    ExpandTextObj->SetActive(false);
    SlideIn(CardTweenMoveTF, original_y, mover_y);
    if (is_expand_show) return;
    // SlideIn has just queued a delayed tween that activates the rows. It must be killed here,
    // after SlideIn, or the rows would appear a quarter of a second later after all.
    KillTweens(ExpandObjTF);
    ShowExpandObjTF(false);
}

// Differs from SetSkillUp in the background alone.
void TheShowCardManager::SetSkill(const std::string& skill_id, float bg_alpha, int original_y, int mover_y) {
    ShowSkill(skill_id, BG_Skill, bg_alpha, original_y, mover_y);
}

void TheShowCardManager::SetSkillUp(const std::string& skill_id, float bg_alpha, int original_y, int mover_y) {
    ShowSkill(skill_id, BG_SkillUp, bg_alpha, original_y, mover_y);
}

void TheShowCardManager::SetFiled(const std::string& field_id, float bg_alpha, int original_y, int mover_y) {
    Open(Entry::Box, BG_Skill, bg_alpha);
    const KythCore::FieldLanguage field = RecordOrBlank(AppConfig().FieldLanguageCollection, field_id);
    // A field's caption comes from the interface texts, whereas a skill brings its own Type.
    SkillControl->StartShowSkillBox(UiText("Detail_Field"), field.Name, field.Ability);
    ShowBox(field_id, original_y, mover_y);
}

void TheShowCardManager::ShowSkill(const std::string& skill_id, TexturePtr background, float bg_alpha, int original_y,
                                   int mover_y) {
    Open(Entry::Box, std::move(background), bg_alpha);
    const KythCore::SkillLanguage skill = RecordOrBlank(AppConfig().SkillLanguageCollection, skill_id);
    SkillControl->StartShowSkillBox(skill.Type, skill.Name, skill.Effect);
    ShowBox(skill_id, original_y, mover_y);
}

void TheShowCardManager::Open(Entry entry, TexturePtr background, float bg_alpha) {
    // The second expansion part belongs to cards opened in battle; for other entries it is
    // switched off, in case the last one left it on.
    ExpandObjTF2->SetActive(entry == Entry::BattleCard && isCardExtraDetail);
    PlaySound("Sound_Combat_ClickCard");
    MainShowCardObj->SetActive(true);
    AllCard->SetActive(entry != Entry::Box);
    AllSkill->SetActive(entry == Entry::Box);
    BGImg->Tint = Engine::kBlack.WithAlpha(bg_alpha);
    BGImg->Picture = std::move(background);
    // Multiplies by component, which undoes the scrolling of the last subject: (12, 80, 0) becomes
    // (12, 0, 0).
    if (Rtf) Rtf->SetLocalPosition(Rtf->LocalPosition() * Vec3(1, 0, 1));
}

void TheShowCardManager::ShowCard(const std::string& card_id) {
    SetTag(card_id, true);
    // An empty status hides the effect rows of the card shown before. SetCardStatus adds its own
    // afterwards.
    SetExtraEffect({});
    CardInfo->SetCardData(card_id);
}

void TheShowCardManager::ShowBox(const std::string& id, int original_y, int mover_y) {
    SetTag(id, false);
    SetExtraEffect({});
    SlideIn(SkillTweenMoveTF, original_y, mover_y);
}

void TheShowCardManager::SetTag(const std::string& id, bool is_card) {
    const KythCore::Card* card = is_card ? BattleConfig().CardCollection.Find(id) : nullptr;
    const ApplicationConfiguration& config = AppConfig();
    // Tags are looked up under a card's DefaultId, so cards that share one also share their tags.
    // Skills, fields and unknown cards are looked up under the id itself.
    const auto record = config.CardTagCollection.GetTarget(card ? card->DefaultId : id);
    if (!record) Log::Error(" SetTag _Id: {}", id);

    KeywordRowList::Words names, explanations, icon_names, icon_ids;
    // A missing record counts as an empty tag list; both monitors are still called below and hide
    // their old rows.
    for (const KythCore::CardTagClass& entry : record.value_or(KythCore::CardTag{}).TagList) {
        const KythCore::Tag* tag = config.TagCollection.Find(entry.Tag);
        const KythCore::TagLanguage* words = config.TagLanguageCollection.Find(entry.Tag);
        if (!tag || !words) {
            Log::Error("no tag \"{}\"", entry.Tag);
        } else if (tag->Type == 0) {
            // Type 0 goes to the explained rows and other types to the icon rows. Each name is
            // pushed with its partner, which keeps the two vectors equally long, as Setword and
            // SetIcon need.
            names.push_back(words->Name);
            explanations.push_back(words->Describe);
        } else {
            icon_names.push_back(words->Name);
            icon_ids.push_back(tag->ID);
        }
    }
    KeywordTextMonitor->Setword(names, explanations);
    KeywordIconMonitor->SetIcon(icon_names, icon_ids);
}

void TheShowCardManager::SetExtraEffect(const CardStatus& status) {
    KeywordRowList::Words types, names, explanations;
    std::vector<int> icons;
    // Adds one row, or logs and adds none when the type is unknown. The four pushes stay together,
    // because the vectors are read by a common index.
    const auto add_row = [&](bool is_secret, const std::string& id, int type) {
        const std::string caption = UiText(is_secret ? "Battle_UI_22" : "Battle_UI_23");
        // The id kSecretId has no record looked up; the caption serves as both name and
        // explanation, so the row does not tell which secret it is.
        const auto words =
            is_secret && id == KythCore::kSecretId ? EffectWords{caption, caption} : FindEffectWords(id, type);
        if (!words)
            return Log::Error("SetExtraEffect: {} {}", is_secret ? "_secretEffectType" : "_appendEffectType", type);
        types.push_back(caption);
        names.push_back(words->Name);
        explanations.push_back(words->Explanation);
        icons.push_back(is_secret ? 0 : 1);
    };

    if (!status.SecretEffectId.empty()) add_row(true, status.SecretEffectId, status.SecretEffectType);
    // Ids and types are paired by position, and those without a partner are dropped: 3 ids with 2
    // types give 2 rows.
    const std::size_t count = std::min(status.AppendEffectIds.size(), status.AppendEffectTypes.size());
    for (std::size_t i = 0; i < count; ++i) add_row(false, status.AppendEffectIds[i], status.AppendEffectTypes[i]);
    ExtraEffectTextMonitor->Setword(types, names, explanations, icons);
}

// The rows appear once the part has arrived.
void TheShowCardManager::SlideIn(Ref<Object> part, int original_y, int mover_y) {
    TweennMove(part, original_y, mover_y, 0);
    // Start and end are the same height, so the rows do not move; this call serves to hide them
    // now and activate them after the delay.
    TweennMove(ExpandObjTF, mover_y, mover_y, kSlideSeconds);
}

void TheShowCardManager::TweennMove(Ref<Object> tf, float original_y, float mover_y, float delay) {
    // Ends a tween left from an earlier opening, which would otherwise compete for the position or
    // activate the part at the wrong time.
    KillTweens(tf);
    tf->SetLocalPosition({0, original_y, 0});
    tf->SetActive(delay == 0);
    // OnStart runs when the delay is over, after this method has returned, so the callback holds
    // its own copy of tf.
    MoveLocalTo(tf, {0, mover_y, 0}, kSlideSeconds).SetEase(Ease::OutCubic).SetDelay(delay).OnStart([tf] {
        tf->SetActive(true);
    });
}

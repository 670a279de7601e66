/*
 * Sets up a card tile and drives its look through material properties of the two halves and the
 * tints of its texts. Set-up has to come first, since it gathers the texts that a fade walks over.
 * Count and fade meet in the description's alpha, so the last value of each is kept and the lower
 * one wins.
 */
#include "collection/grid/edit_the_card.h"

#include "shell/game.h"

namespace {

constexpr float kFadeSeconds = 0.15f * SpeedManager::CardEditSceneSpeed;
constexpr float kDimBrightness = 0.3f;
constexpr float kDimDescribeAlpha = 0.2f;

}  // namespace

void CardHalves::SetHalves(std::string_view property, float value) {
    for (const Ref<Mesh>& half : {MonsterUp, MonsterDown}) half->OwnMaterial()->SetFloat(property, value);
}

void CardHalves::CollectTexts() {
    inText = MonsterUp->Owner().GetAllInChildren<Text>();
    std::ranges::copy(MonsterDown->Owner().GetAllInChildren<Text>(), std::back_inserter(inText));
}

void CardHalves::FadeTexts(float alpha) {
    for (const Ref<Text>& text : inText) text->Tint.a = alpha;
}

void EditTheCard::initialize(const std::string& card_id, int count) {
    HideWarning();
    SetCardNew(false);
    card_id_ = card_id;
    MaxCount = count;
    CardNumText->SetText(CountBadge(count));
    CollectTexts();
    // CollectTexts starts the list afresh, so a reused tile does not pile up the texts of earlier
    // cards. The badge and the new mark are added here so that they fade too.
    inText.insert(inText.end(), {CardNumText, NewText});
    CardDefaultInfo->SetCardData(card_id);
    for (const Ref<Mesh>& half : {MonsterUp, MonsterDown}) half->OwnMaterial()->SetColor("_HideColor", HideColor);
    if (WarningText) WarningText->SetText(UiText("Deck_UI_22"));
}

void EditTheCard::SetCardNum(int in_deck) {
    // With 3 copies owned and 2 in the deck the badge reads "x 1"; a third in the deck leaves 0,
    // which dims the tile.
    NowCount = MaxCount - in_deck;
    SetCount(NowCount);
    CardNumText->SetText(CountBadge(NowCount));
}

void EditTheCard::SetStartCardNum(int count) {
    SetCount(count);
    CardNum->SetActive(count > 0);
    CardNumText->SetText(CountBadge(count));
}

void EditTheCard::SetCount(int count) {
    const float brightness = count > 0 ? 1 : kDimBrightness;
    SetHalves("_saturationA", count > 0);
    SetHalves("_AllBlack", brightness);
    const ClientCore::CardDefaultInfo& face = *CardDefaultInfo;
    for (const Ref<Text>& text : {face.NameText, face.LifeText, face.RaceText}) {
        text->Tint = {brightness, brightness, brightness, alpha_};
    }
    describe_alpha_ = count > 0 ? 1 : kDimDescribeAlpha;
    // A dimmed description stays at 0.2 at full alpha, yet follows a fade below that.
    face.DescribeText->Tint.a = std::min(describe_alpha_, alpha_);
}

void EditTheCard::SetWarningShown(bool shown) {
    if (Warning) Warning->Owner().SetActive(shown);
}

void EditTheCard::SetCardAlpha(float alpha) {
    alpha_ = alpha;
    if (WarningText) WarningText->Tint.a = alpha;
    if (Warning) Warning->Tint.a = alpha;
    SetHalves("_HideAlpha", 1 - alpha);
    CardNumBG->Tint.a = alpha;
    FadeTexts(alpha);
    // Has to follow FadeTexts, which would lift a dimmed description above its cap if it is among
    // the collected texts.
    CardDefaultInfo->DescribeText->Tint.a = std::min(describe_alpha_, alpha);
}

void EditTheCard::AlphaIn() {
    SetCardAlpha(0);
    Fade(1, Ease::OutQuad);
}

void EditTheCard::AlphaOut() {
    Log::Info("AlphaOut");
    Fade(0, Ease::InQuad);
}

void EditTheCard::Fade(float alpha, Ease ease) {
    // Starts from the present alpha, so a fade out begins without a jump.
    TweenValue(alpha_, alpha, kFadeSeconds, [this](float now) { SetCardAlpha(now); }).SetEase(ease);
}

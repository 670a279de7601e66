/*
 * Animates the plate that names a chapter and draws a dot for each section. Both StartOpen forms
 * reduce their kind of progress to one flag per section and leave the rest to Open. Open and
 * StartClose each kill the tweens of both directions first, so the two never pull at the size
 * together.
 */
#include "story/map/title_plate.h"

#include "shell/game.h"
#include "story/story_texts.h"

namespace {

constexpr float kSpeed = SpeedManager::MapSceneSpeed;
constexpr Vec2 kShutSize{100, 100};
constexpr Vec2 kOpenSize{200, 280};
constexpr float kDotSpacing = 20;
constexpr char kOpening[] = "StartOpen";
constexpr char kShutting[] = "StartClose";

void KillPlateTweens() {
    KillTweens(kOpening);
    KillTweens(kShutting);
}

}  // namespace

void TitlePlate::OnWake() {
    Circle->SetActive(false);
    Owner().SetActive(false);
}

void TitlePlate::Open(int number, std::string name, const std::vector<bool>& sections_reached, Action on_open) {
    Owner().SetActive(true);
    ChapterName->SetText(std::move(name));
    ChapterNum->SetText(Kyth::PadNumber(number, 2));
    KillPlateTweens();
    RTtitleBG->SetSizeDelta(kShutSize);
    ResizeTo(RTtitleBG, kOpenSize, 0.5f * kSpeed).SetEase(Ease::OutBack).SetId(kOpening).OnComplete(std::move(on_open));

    // The template Circle must live outside TitleCircle, or it would be destroyed with the old
    // dots.
    TitleCircle->DestroyChildren();
    const int count = std::ssize(sections_reached);
    for (int section = 0; section < count; ++section) {
        const Ref<Object> dot = Object::Copy(Circle, TitleCircle);
        if (!sections_reached[section]) dot->Get<Image>()->Tint = InCircleColor.WithAlpha(0.5f);
        // The copy starts out inactive like its template, which OnWake switched off.
        dot->SetActive(true);
        // Centres the row on zero: 4 dots land at -30, -10, 10 and 30.
        dot->SetLocalPosition({kDotSpacing * (section - (count - 1) / 2.0f), 0, 0});
    }
}

void TitlePlate::StartClose(Action on_close) {
    KillPlateTweens();
    ResizeTo(RTtitleBG, kShutSize, 0.15f * kSpeed).SetEase(Ease::InQuad).SetId(kShutting).OnComplete([this, on_close] {
        Owner().SetActive(false);
        Invoke(on_close);
    });
}

void ServerTitleBGCtrl::StartOpen(int chapter_num, const std::vector<JsonCollection::SectionArrayClass>& sections,
                                  Action on_open) {
    std::vector<bool> reached;
    for (const auto& section : sections) reached.push_back(section.display != 0);
    // Needs at least one section, as at(0) throws on an empty list.
    Open(chapter_num, StoryTextsOf(sections.at(0).chapter_id).ChapterName, reached, std::move(on_open));
}

// `user_section` is an index and counts as reached: with 5 sections and a value of 2, the first
// three dots are full and two are faint.
void TitleBGCtrl::StartOpen(int chapter_num, std::string chapter_name, int all_section, int user_section,
                            Action on_open) {
    std::vector<bool> reached;
    for (int section = 0; section < all_section; ++section) reached.push_back(section <= user_section);
    Open(chapter_num, std::move(chapter_name), reached, std::move(on_open));
}

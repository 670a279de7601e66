/*
 * Holds the selection logic shared by the chapter and section views, which arrows and swipes both
 * drive. A change locks input through `BoolBtn`, closes the shown plate or card, glides the strip
 * to the new entry, unlocks, and opens the plate or card again with that entry's data. The
 * callbacks read `selected_` when they run, so it is set before the closing starts.
 */
#include "story/map/picker_views.h"

#include <algorithm>

#include "shell/game.h"
#include "story/story_texts.h"

namespace {

constexpr float kSpeed = SpeedManager::MapSceneSpeed;
constexpr float kTitleReach = 30;
constexpr char kTitleReturn[] = "TitleBGTransformLocalPosition";

}  // namespace

void PickerView::onUpBtn() {
    if (selected_ < last_selectable_) Choose(selected_ + 1);
}

void PickerView::onDownBtn() {
    if (selected_ > 0) Choose(selected_ - 1);
}

void PickerView::Choose(int entry) {
    // Without this lock a second press could start another close while the first change still
    // waits for its callbacks.
    if (!BoolBtn) return;
    PlaySound("Sound_UI_Slide");
    BoolBtn = false;
    selected_ = entry;
    ChangeEntry();
    ShowArrowsAndMap();
}

void PickerView::ShowArrowsAndMap() {
    UpBtn->SetActive(selected_ < last_selectable_);
    DownBtn->SetActive(selected_ > 0);
    mapMove();
}

void ChapterView::Restart(int sel_chapter, int user_chapter, int all_chapter, bool from_zero) {
    selected_ = sel_chapter;
    last_selectable_ = user_chapter;
    chapterInCtrl->Owner().SetActive(true);
    DegreeOfDiffBtn->SetActive(true);
    titleBGCtrl->Owner().SetActive(false);
    // After a restart, input returns only when the plate has opened; after a change of entry it
    // returns as soon as the strip stops.
    const auto open_plate = [this] { OpenPlate([this] { BoolBtn = true; }); };
    chapterInCtrl->StartSelectInCtrl(user_chapter, all_chapter, sel_chapter, open_plate, from_zero);
    ShowArrowsAndMap();
}

void ChapterView::ChangeEntry() {
    // The selection is read when the plate has shut: a change of difficulty may have restarted the view meanwhile.
    titleBGCtrl->StartClose([this] {
        chapterInCtrl->SetSelectIn(selected_, [this] {
            BoolBtn = true;
            OpenPlate({});
        });
    });
}

void ChapterView::onClickInSection() {
    chapterInCtrl->Owner().SetActive(false);
    for (const Ref<Object>& control : {UpBtn, DownBtn, DegreeOfDiffBtn}) control->SetActive(false);
    // Swipes reach the same handlers as the arrows, so hiding those is not enough to stop a
    // change.
    BoolBtn = false;
    titleBGCtrl->StartClose([this] {
        Owner().SetActive(false);
        EnterChapter();
    });
}

void SectionView::ReStartSection(int shown_chapter, int sel_section, int user_section, int all_section) {
    selected_ = sel_section;
    last_selectable_ = user_section;
    ChapterNum->SetText("C h a p t e r  " + Kyth::PadNumber(shown_chapter, 2));
    // Needs `selected_` from above, and a derived view that can already tell its selected stage.
    ChapterName->SetText(StoryTextsOf(SelectedStage().ChapterID).ChapterName);
    Black->Tint = Engine::kClear;
    TintTo(Black, Engine::kBlack, kSpeed).SetEase(Ease::Linear);
    const auto open_card = [this] { OpenCard([this] { BoolBtn = true; }); };
    sectionInCtrl->StartSelectInCtrl(user_section, all_section, sel_section, open_card, true);
    ShowArrowsAndMap();
}

void SectionView::OpenCard(Action on_open) {
    const Stage stage = SelectedStage();
    const JsonCollection::StoryData texts = StoryTextsOf(stage.ChapterID);
    sectionBossCtrl->StartOpen(stage.BossID, Kyth::PadNumber(selected_ + 1, 2), texts.SectionName, texts.BossName,
                               stage.Passed, std::move(on_open));
}

void SectionView::ChangeEntry() {
    sectionBossCtrl->onClose([this] {
        sectionInCtrl->SetSelectIn(selected_, [this] {
            BoolBtn = true;
            OpenCard({});
        });
    });
}

void SectionView::onBackBtn() {
    TintTo(Black, Engine::kClear, 0.6f * kSpeed).SetEase(Ease::Linear);
    sectionBossCtrl->onClose([this] {
        BackToChapters();
        Owner().SetActive(false);
    });
}

void SectionView::onFighting() {
    if (!sectionBossCtrl->IsClosing()) Fight();  // a closing card no longer shows the selected section
}

void PickerSlideVector::Steer(Ref<PickerView> view, Ref<Object> title) {
    view_ = view;
    title_ = title;
    // Drags are measured from this position, so the title must be at rest when this is called.
    rest_ = title->LocalPosition();
}

void PickerSlideVector::onSlideVector(slideVector slide) {
    if (slide == slideVector::up) view_->onUpBtn();
    if (slide == slideVector::down) view_->onDownBtn();
}

void PickerSlideVector::onSlideDrag(float offset) {
    // A return still running would pull the title against the finger.
    KillTweens(kTitleReturn);
    // The offset is a quarter of the finger's travel, so 60 points up move the title by 15, and
    // from 120 on it stays at 30.
    title_->SetLocalPosition(rest_ + Vec3(0, std::clamp(offset, -kTitleReach, kTitleReach), 0));
}

void PickerSlideVector::StopSlideDrag() { MoveLocalTo(title_, rest_, 0.2f).SetEase(Ease::OutBack).SetId(kTitleReturn); }

#pragma once

// What the two pickers of the story map share: a chapter view and a section view, their strips and their swipes.

#include <array>
#include <string>

#include "story/map/map_ctrl.h"
#include "story/map/map_slide_vector.h"
#include "story/map/number_strip.h"
#include "story/map/section_boss_ctrl.h"
#include "story/map/title_plate.h"

inline constexpr std::array kDifficultyNameKeys{"Difficulty_UI_01", "Difficulty_UI_02", "Difficulty_UI_03"};

// A view in which the player steps through a list, with the map following.
class PickerView : public Component {
public:
    Ref<Object> UpBtn, DownBtn;  // to the next entry, and to the previous
    Ref<MapCtrl> mapCtrl;
    bool BoolBtn = false;  // takes a choice; false while it animates

    void onUpBtn();
    void onDownBtn();
    void Choose(int entry);

protected:
    virtual void mapMove() = 0;
    // Swaps what is shown for the entry now selected, and ends by setting BoolBtn.
    virtual void ChangeEntry() = 0;
    void ShowArrowsAndMap();

    int selected_ = 0;
    int last_selectable_ = 0;

    ENGINE_MEMBERS(PickerView, Component, UpBtn, DownBtn, mapCtrl, onUpBtn, onDownBtn)
};

// The chapters: a strip of numbers around the title plate.
class ChapterView : public PickerView {
public:
    Ref<SelectInoOriginal> chapterInCtrl;
    Ref<TitlePlate> titleBGCtrl;
    Ref<Object> DegreeOfDiffBtn;

    int SelChapter() const { return selected_; }
    void SetChapter(int chapter) { Choose(chapter); }
    void onClickInSection();

protected:
    void Restart(int sel_chapter, int user_chapter, int all_chapter, bool from_zero);
    virtual void OpenPlate(Action on_open) = 0;
    virtual void EnterChapter() = 0;

private:
    void ChangeEntry() override;

    ENGINE_MEMBERS(ChapterView, PickerView, chapterInCtrl, titleBGCtrl, DegreeOfDiffBtn, onClickInSection)
};

// The sections of one chapter: a strip of marks around the boss card, over a veil.
class SectionView : public PickerView {
public:
    Ref<SelectInoOriginal> sectionInCtrl;
    Ref<SectionBossCtrl> sectionBossCtrl;
    Ref<Text> ChapterNum, ChapterName;
    Ref<Image> Black;

    int SelSection() const { return selected_; }
    void SetSection(int section) { Choose(section); }
    void onBackBtn();
    void onFighting();

protected:
    struct Stage {
        std::string ChapterID;
        std::string BossID;
        bool Passed;
    };

    void ReStartSection(int shown_chapter, int sel_section, int user_section, int all_section);
    virtual Stage SelectedStage() const = 0;
    virtual void BackToChapters() = 0;
    virtual void Fight() = 0;

private:
    void ChangeEntry() override;
    void OpenCard(Action on_open);

    ENGINE_MEMBERS(SectionView, PickerView, sectionInCtrl, sectionBossCtrl, ChapterNum, ChapterName, Black, onBackBtn,
                   onFighting)
};

// The strip of a chapter view.
class ChapterInCtrl : public SelectInoOriginal {
public:
    Ref<ChapterView> chapterCtrl;

    void onSelectBtn(int chapter) override { chapterCtrl->SetChapter(chapter); }

    ENGINE_MEMBERS(ChapterInCtrl, SelectInoOriginal, chapterCtrl)
};

// The strip of a section view.
class SectionInCtrl : public SelectInoOriginal {
public:
    Ref<SectionView> sectionCtrl;

    void onSelectBtn(int section) override { sectionCtrl->SetSection(section); }

    ENGINE_MEMBERS(SectionInCtrl, SelectInoOriginal, sectionCtrl)
};

// Steps a view on a vertical swipe, while the view's title follows the finger a little.
class PickerSlideVector : public MapSlideVector {
protected:
    void Steer(Ref<PickerView> view, Ref<Object> title);

private:
    void onSlideVector(slideVector slide) override;
    void onSlideDrag(float offset) override;
    void StopSlideDrag() override;

    Ref<PickerView> view_;
    Ref<Object> title_;
    Vec3 rest_{0};
};

// The swipes of a chapter view.
class ChapterSlideVector : public PickerSlideVector {
public:
    Ref<ChapterView> ChapterCtrl;
    Ref<Object> TitleBGTransform;

protected:
    void OnWake() override { Steer(ChapterCtrl, TitleBGTransform); }

    ENGINE_MEMBERS(ChapterSlideVector, PickerSlideVector, ChapterCtrl, TitleBGTransform)
};

// The swipes of a section view.
class SectionSlideVector : public PickerSlideVector {
public:
    Ref<SectionView> SectionCtrl;
    Ref<Object> BossCircleTransform;

protected:
    void OnWake() override { Steer(SectionCtrl, BossCircleTransform); }

    ENGINE_MEMBERS(SectionSlideVector, PickerSlideVector, SectionCtrl, BossCircleTransform)
};

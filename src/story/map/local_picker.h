#pragma once

// The story map's picker that knows no server: it takes the local chapter table, and the current stage as the progress.

#include <array>
#include <string>
#include <vector>

#include "data/client/story_tables.h"
#include "story/map/picker_views.h"
#include "story/map/story_mode.h"

class ChapterSectionCtrl;

// The chapters of the local table. Its difficulty only changes names and colours.
class ChapterCtrl : public ChapterView {
public:
    Ref<ChapterSectionCtrl> chapterSectionCtrl;
    Ref<Text> DegreeOfDiffText;

    void StartChapter(int user_chapter, int sel_chapter, int sel_degree_of_diff);
    void onDegreeOfDiffBtn();
    void SetDegreeOfDiff(int degree);

private:
    void mapMove() override;
    void OpenPlate(Action on_open) override;
    void EnterChapter() override;

    int SelDegreeOfDiff = 0;

    ENGINE_MEMBERS(ChapterCtrl, ChapterView, chapterSectionCtrl, DegreeOfDiffText, onDegreeOfDiffBtn)
};

// The sections of one local chapter. Every one looks passed.
class SectionCtrl : public SectionView {
public:
    Ref<ChapterSectionCtrl> chapterSectionCtrl;

    void StartSection(int user_section, int sel_section, int chapter, int sel_degree_of_diff);
    void SetDegreeOfDiff(int degree);

private:
    void mapMove() override { mapCtrl->MoveMapTo(thisChapter.at(selected_)); }
    Stage SelectedStage() const override;
    void BackToChapters() override;
    void Fight() override;

    std::vector<JsonCollection::SectionClass> thisChapter;

    ENGINE_MEMBERS(SectionCtrl, SectionView, chapterSectionCtrl)
};

// The picker's root. It opens on the current stage's chapter or, after a conversation that asks for it, on its section.
class ChapterSectionCtrl : public Component {
public:
    Ref<ChapterCtrl> chapterCtrl;
    Ref<SectionCtrl> sectionCtrl;
    std::array<Color, 3> DegreeOfDiffColors;
    Ref<StoryModeControl> Scontrol;

    int UserChapter = 0, UserSection = 0;
    int SelChapter = 0;
    int SelDegreeOfDiff = 0;
    std::vector<std::string> degreeOfDiff;  // the names

    void StartChapterSection(bool stay_on_chapters, int chapter, int section);
    void StartChapter();
    void StartSection(int chapter, int sel_section, int sel_degree_of_diff);
    // The last section of that chapter which the player has reached.
    int GetUserSection(int chapter) const;
    void onFighting(int section) { Scontrol->Fight(SelChapter, section, 0); }
    void BackIndex() { Log::Info("BackIndex"); }

protected:
    void OnStart() override;

    ENGINE_MEMBERS(ChapterSectionCtrl, Component, chapterCtrl, sectionCtrl, DegreeOfDiffColors, Scontrol, BackIndex)
};

#pragma once

// The story map's picker that follows the progress which the API server reports.

#include <array>
#include <vector>

#include "data/client/server_answers.h"
#include "story/map/picker_views.h"
#include "story/map/story_mode.h"

class ServerChapterSectionCtrl;

class ServerChapterInCtrl : public ChapterInCtrl {};
class ServerSectionInCtrl : public SectionInCtrl {};
class ServerChapterSlideVector : public ChapterSlideVector {};
class ServerSectionSlideVector : public SectionSlideVector {};

// The chapters of one difficulty. Only easy has a chapter 0, so the others show each index plus one.
class ServerChapterCtrl : public ChapterView {
public:
    Ref<ServerChapterSectionCtrl> serverChapterSectionCtrl;

    void ReStartChapter(JsonCollection::DegreeClass degree_class, int total_chapter, bool is_easy);
    int ShowChapter() const { return selected_ + (isEasy ? 0 : 1); }

private:
    void mapMove() override;
    void OpenPlate(Action on_open) override;
    void EnterChapter() override;

    JsonCollection::DegreeClass DegreeClass;
    bool isEasy = true;

    ENGINE_MEMBERS(ServerChapterCtrl, ChapterView, serverChapterSectionCtrl)
};

// The sections of one chapter of that difficulty.
class ServerSectionCtrl : public SectionView {
public:
    Ref<ServerChapterSectionCtrl> chapterSectionCtrl;

    // The sections after `sel_section` are locked.
    void StartSection(const JsonCollection::DegreeClass& degree_class, int sel_chapter, int sel_section, bool is_easy);

private:
    void mapMove() override;
    Stage SelectedStage() const override;
    void BackToChapters() override;
    void Fight() override;

    std::vector<JsonCollection::SectionArrayClass> sections_;

    ENGINE_MEMBERS(ServerSectionCtrl, SectionView, chapterSectionCtrl)
};

// The picker's root: the choice of difficulty, its colours, and the passage between the two views.
class ServerChapterSectionCtrl : public Component {
public:
    enum defaultDegree { easy, normal, difficult };

    std::array<Color, 3> DegreeOfDiffColors;
    Ref<::ServerChapterCtrl> ServerChapterCtrl;
    Ref<::ServerSectionCtrl> ServerSectionCtrl;
    Ref<ServerTitleBGCtrl> titleBGCtrl;
    Ref<SectionBossCtrl> sectionBossCtrl;
    Ref<::MapCtrl> MapCtrl;
    // These take the colour of the difficulty.
    Ref<Graphic> ChapterTitle, ChapterNum, ChapterName, BossOutCircle, CircleImage, ChapterInNum, TitleBGCircle,
        ChapterUp, ChapterDown, SectionUp, SectionDown;
    Ref<Button> easyBtn, normalBtn, difficultBtn;
    Ref<Text> easyBtnText, normalBtnText, difficultBtnText;
    Ref<StoryModeControl> Scontrol;

    std::vector<defaultDegree> defaultDegreeArray;  // the open difficulties
    int selDegreeOfDiff = 0;                        // a position in that list

    // Chooses the open difficulty at that position, or the first when there is none. The position is stored either way.
    void ReDefaultDegree(int position);
    void onDegreeOfDiffBtn() { ReDefaultDegree(selDegreeOfDiff + 1); }
    void OnDifficultyPressed(int difficulty);
    void StartSection(int sel_chapter);
    void StartChapter();
    void onFighting(int section);

protected:
    void OnStart() override;

private:
    defaultDegree Degree() const { return defaultDegreeArray.at(selDegreeOfDiff); }
    std::array<Ref<Button>, 3> Buttons() const { return {easyBtn, normalBtn, difficultBtn}; }
    void Paint(Color color);

    // Copies, as of the last choice: an answer of the server replaces the originals.
    JsonCollection::DegreeClass degreeClass;
    int total_chapter_ = 0;

    ENGINE_MEMBERS(ServerChapterSectionCtrl, Component, DegreeOfDiffColors, ServerChapterCtrl, ServerSectionCtrl,
                   titleBGCtrl, sectionBossCtrl, MapCtrl, ChapterTitle, ChapterNum, ChapterName, BossOutCircle,
                   CircleImage, ChapterInNum, TitleBGCircle, ChapterUp, ChapterDown, SectionUp, SectionDown, easyBtn,
                   normalBtn, difficultBtn, easyBtnText, normalBtnText, difficultBtnText, Scontrol, onDegreeOfDiffBtn,
                   OnDifficultyPressed)
};

/*
 * Turns the server's progress into a choice of difficulty, chapter and section, and passes the
 * chosen stage on to the scene's control. ReDefaultDegree copies the progress of one difficulty,
 * paints the picker and opens the chapter view. From there control runs through StartSection to
 * the section view, which either returns through StartChapter or ends in onFighting. Chapters
 * travel between these classes as list indices and become shown numbers only at the edges.
 */
#include "story/map/server_picker.h"

#include <algorithm>

#include "shell/game.h"

namespace {

constexpr Color kBrightShare{0.25f, 0.25f, 0.25f, 0.25f};
constexpr Color kDarkShare{0.1f, 0.1f, 0.1f, 0.1f};

// The order of the array must match the enum defaultDegree, and any other number makes at() throw.
// The result refers into the shared config, so a caller that keeps it needs a copy.
const JsonCollection::DegreeClass& ProgressOn(int difficulty) {
    const JsonCollection::ChapterSectionClass& all = AppConfig().ServerChapterSection.chapter_section;
    return *std::array{&all.easy, &all.normal, &all.difficult}.at(difficulty);
}

// May return null, which callers must check: the map then stays where it is.
const JsonCollection::FrontChapterSection* MapRecordOf(const JsonCollection::SectionArrayClass& entry) {
    return AppConfig().FrontChapterSectionCollection.GetCharacter(entry.chapter_id);
}

}  // namespace

void ServerChapterCtrl::ReStartChapter(JsonCollection::DegreeClass degree_class, int total_chapter, bool is_easy) {
    DegreeClass = std::move(degree_class);
    isEasy = is_easy;
    const int listed = std::ssize(DegreeClass.chapter_section_array);
    // A negative answer, when no chapter holds the next order, falls back to the first chapter.
    // With 3 chapters listed of 8 in total, the user's last chapter is index 2 and the count is 8.
    const int next_chapter = std::max(DegreeClass.GetChapterByOrder(DegreeClass.next_order), 0);
    Restart(next_chapter, listed - 1, std::max(total_chapter, listed), isEasy);
}

void ServerChapterCtrl::mapMove() {
    if (const auto* place = MapRecordOf(DegreeClass.GetSection(selected_, 0))) mapCtrl->MoveMapTo(*place);
}

void ServerChapterCtrl::OpenPlate(Action on_open) {
    // The number shown and the index differ outside easy: index 0 reads as chapter 1 there, but
    // its sections are still found at 0.
    titleBGCtrl.As<ServerTitleBGCtrl>()->StartOpen(ShowChapter(), DegreeClass.chapter_section_array.at(selected_),
                                                   std::move(on_open));
}

void ServerChapterCtrl::EnterChapter() { serverChapterSectionCtrl->StartSection(selected_); }

void ServerSectionCtrl::StartSection(const JsonCollection::DegreeClass& degree_class, int sel_chapter, int sel_section,
                                     bool is_easy) {
    sections_ = degree_class.chapter_section_array.at(sel_chapter);
    // The section is passed both as the selected one and as the user's last, so with section 2 of
    // 5, indices 3 and 4 are out of reach.
    ReStartSection(sel_chapter + (is_easy ? 0 : 1), sel_section, sel_section, std::ssize(sections_));
}

void ServerSectionCtrl::mapMove() {
    if (const auto* place = MapRecordOf(sections_.at(selected_))) mapCtrl->MoveMapTo(*place);
}

SectionView::Stage ServerSectionCtrl::SelectedStage() const {
    const JsonCollection::SectionArrayClass& entry = sections_.at(selected_);
    const auto* record = MapRecordOf(entry);
    return {entry.chapter_id, record ? record->BossID : "", entry.complete == 1};
}

void ServerSectionCtrl::BackToChapters() { chapterSectionCtrl->StartChapter(); }
void ServerSectionCtrl::Fight() { chapterSectionCtrl->onFighting(selected_); }

// Only difficulties with a next_order of zero or more enter the list, so positions in it are not
// difficulty numbers. With easy and difficult open, difficult sits at position 1. An empty list
// must return early, because Degree() would throw on it.
void ServerChapterSectionCtrl::OnStart() {
    const std::array captions{easyBtnText, normalBtnText, difficultBtnText};
    for (const defaultDegree degree : {easy, normal, difficult}) {
        const bool open = ProgressOn(degree).next_order >= 0;
        Buttons()[degree]->Owner().SetActive(open);
        if (!open) continue;
        captions[degree]->Tint = DegreeOfDiffColors[degree];
        captions[degree]->SetText(UiText(kDifficultyNameKeys[degree]));
        defaultDegreeArray.push_back(degree);
    }
    if (defaultDegreeArray.empty()) {
        ServerChapterCtrl->Owner().SetActive(false);
        return Log::Error("The story has no open difficulty");
    }
    ReDefaultDegree(MySingleton::Instance().RememberDifficult());
}

void ServerChapterSectionCtrl::ReDefaultDegree(int position) {
    MySingleton::Instance().SetRememberDifficult(position);
    // A position past the end wraps to the first, which lets onDegreeOfDiffBtn simply add one:
    // with two open, 1 leads to 2 and so to 0.
    selDegreeOfDiff = position >= 0 && position < std::ssize(defaultDegreeArray) ? position : 0;
    for (const Ref<Button>& button : Buttons()) button->Interactable = button != Buttons()[Degree()];
    degreeClass = ProgressOn(Degree());
    total_chapter_ = AppConfig().ServerChapterSection.chapter_section.total_chapter;
    // Paint precedes StartChapter because the plate reads InCircleColor while it builds its dots.
    Paint(DegreeOfDiffColors[Degree()]);
    StartChapter();
}

// A difficulty that is not in the list yields the list's size as its position, which
// ReDefaultDegree turns into the first.
void ServerChapterSectionCtrl::OnDifficultyPressed(int difficulty) {
    ReDefaultDegree(std::ranges::find(defaultDegreeArray, difficulty) - defaultDegreeArray.begin());
}

void ServerChapterSectionCtrl::Paint(Color color) {
    for (const Ref<Graphic>& graphic : {SectionDown, SectionUp, ChapterDown, ChapterUp, TitleBGCircle, ChapterInNum,
                                        CircleImage, BossOutCircle, ChapterTitle, ChapterName, ChapterNum}) {
        graphic->Tint = color;
    }
    titleBGCtrl->SetTextColor(color);
    titleBGCtrl->InCircleColor = color;
    MapCtrl->MapBrightColor = color * kBrightShare;
    MapCtrl->MapDarkColor = color * kDarkShare;
    // The card's words use the easy colour on each difficulty, while its outer circle, in the list
    // above, follows the chosen one.
    sectionBossCtrl->SetTextColor(DegreeOfDiffColors[easy]);
}

void ServerChapterSectionCtrl::StartChapter() {
    const bool is_easy = Degree() == easy;
    ServerChapterCtrl->Owner().SetActive(true);
    // The total counts chapter 0, which the harder difficulties lack. A total of 9 gives easy 0 to
    // 8, and the others 1 to 8.
    ServerChapterCtrl->ReStartChapter(degreeClass, is_easy ? total_chapter_ : total_chapter_ - 1, is_easy);
}

// Chapters before the last listed one open at their final section. In a last chapter of 4
// sections, a next section of 2 stays 2, 6 is cut to 3, and -1 becomes 0.
void ServerChapterSectionCtrl::StartSection(int sel_chapter) {
    const auto& chapters = degreeClass.chapter_section_array;
    int section = std::ssize(chapters.at(sel_chapter)) - 1;
    if (sel_chapter == std::ssize(chapters) - 1) {
        // The next stage may lie in an earlier and longer chapter, or in none.
        section = std::max(std::min(degreeClass.GetSectionByOrder(degreeClass.next_order), section), 0);
    }
    ServerSectionCtrl->Owner().SetActive(true);
    ServerSectionCtrl->StartSection(degreeClass, sel_chapter, section, Degree() == easy);
}

void ServerChapterSectionCtrl::onFighting(int section) {
    // Passes the shown number and not the index, since the local table is indexed with chapter 0
    // included.
    Scontrol->Fight(ServerChapterCtrl->ShowChapter(), section, Degree());
}

/*
 * Connects the two picker views to the local chapter table. The root turns the player's current
 * stage into a chapter and section index, then starts the chapter view and, when a conversation
 * continues, replaces it with the section view. Both views keep their own selection and call back
 * into the root to enter a chapter, return or fight, while the root holds the chosen chapter and
 * difficulty between them. Its difficulty names must be loaded before the chapter view starts.
 */
#include "story/map/local_picker.h"

#include "shell/game.h"
#include "story/story_texts.h"

namespace {

const auto& Chapters() { return AppConfig().ChapterSection.ChapterSection; }

}  // namespace

void ChapterCtrl::StartChapter(int user_chapter, int sel_chapter, int sel_degree_of_diff) {
    SetDegreeOfDiff(sel_degree_of_diff);
    Restart(sel_chapter, user_chapter, std::ssize(Chapters()), true);
}

void ChapterCtrl::onDegreeOfDiffBtn() {
    // Wraps round after the last name: with three names, 2 is followed by 0.
    SetDegreeOfDiff((SelDegreeOfDiff + 1) % std::ssize(chapterSectionCtrl->degreeOfDiff));
}

void ChapterCtrl::SetDegreeOfDiff(int degree) {
    SelDegreeOfDiff = degree;
    DegreeOfDiffText->SetText(chapterSectionCtrl->degreeOfDiff.at(degree));
    DegreeOfDiffText->Tint = chapterSectionCtrl->DegreeOfDiffColors.at(degree);
    titleBGCtrl->SetTextColor(DegreeOfDiffText->Tint);
}

void ChapterCtrl::mapMove() { mapCtrl->MoveMapTo(Chapters().at(selected_).at(0)); }

void ChapterCtrl::OpenPlate(Action on_open) {
    const auto& sections = Chapters().at(selected_);
    // The chapter's name comes from its first section's texts, so a chapter in the table needs at
    // least one section.
    titleBGCtrl.As<TitleBGCtrl>()->StartOpen(selected_, StoryTextsOf(sections.at(0).ChapterID).ChapterName,
                                             std::ssize(sections), chapterSectionCtrl->GetUserSection(selected_),
                                             std::move(on_open));
}

void ChapterCtrl::EnterChapter() {
    chapterSectionCtrl->StartSection(selected_, chapterSectionCtrl->GetUserSection(selected_), SelDegreeOfDiff);
}

void SectionCtrl::StartSection(int user_section, int sel_section, int chapter, int sel_degree_of_diff) {
    // Must be stored first, because restarting the view already asks for the selected stage, which
    // is read from this copy.
    thisChapter = Chapters().at(chapter);
    SetDegreeOfDiff(sel_degree_of_diff);
    ReStartSection(chapter, sel_section, user_section, std::ssize(thisChapter));
}

void SectionCtrl::SetDegreeOfDiff(int degree) {
    const Color color = chapterSectionCtrl->DegreeOfDiffColors.at(degree);
    ChapterName->Tint = ChapterNum->Tint = color;
    sectionBossCtrl->SetTextColor(color);
}

SectionView::Stage SectionCtrl::SelectedStage() const {
    const JsonCollection::SectionClass& section = thisChapter.at(selected_);
    return {section.ChapterID, section.BossID, true};
}

void SectionCtrl::BackToChapters() { chapterSectionCtrl->StartChapter(); }
void SectionCtrl::Fight() { chapterSectionCtrl->onFighting(selected_); }

void ChapterSectionCtrl::OnStart() {
    for (const char* key : kDifficultyNameKeys) degreeOfDiff.push_back(UiText(key));
    MySingleton& user = MySingleton::Instance();
    const auto* stage = AppConfig().ChapterSection.GetTrget(user.ChapterConversationChapterID);
    if (!stage) stage = AppConfig().ChapterSection.GetTrget(user.MaxNowChapterID());  // before any conversation
    // Reading the flag also clears it, so the section view opens by itself only once for each
    // request.
    const bool continues = std::exchange(user.ContinuNextStage, false);
    // With no matching stage at all, the picker starts at chapter 0, section 0.
    StartChapterSection(!continues, stage ? stage->ChapterArray : 0, stage ? stage->SectionArray : 0);
}

void ChapterSectionCtrl::StartChapterSection(bool stay_on_chapters, int chapter, int section) {
    SelChapter = UserChapter = chapter;
    UserSection = section;
    StartChapter();
    if (stay_on_chapters) return;
    chapterCtrl->Owner().SetActive(false);
    StartSection(chapter, section, SelDegreeOfDiff);
}

void ChapterSectionCtrl::StartChapter() {
    chapterCtrl->Owner().SetActive(true);
    chapterCtrl->StartChapter(UserChapter, SelChapter, SelDegreeOfDiff);
}

void ChapterSectionCtrl::StartSection(int chapter, int sel_section, int sel_degree_of_diff) {
    SelChapter = chapter;
    SelDegreeOfDiff = sel_degree_of_diff;
    sectionCtrl->Owner().SetActive(true);
    sectionCtrl->StartSection(GetUserSection(chapter), sel_section, chapter, sel_degree_of_diff);
}

int ChapterSectionCtrl::GetUserSection(int chapter) const {
    // A chapter other than the current one counts as completed: with 8 sections it gives 7, its
    // last index.
    return chapter == UserChapter ? UserSection : std::ssize(Chapters().at(chapter)) - 1;
}

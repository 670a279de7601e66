/*
 * Leads from the story map into a match or back to the index screen. Fight finds the stage in the
 * local table, and OnFightButtonPressed stores the choice in MySingleton, where it outlasts the
 * change of screen.
 */
#include "story/map/story_mode.h"

#include "shell/game.h"

void StoryModeControl::OnStart() {
    Scenes::SetActive(Owner().SceneName());
    WindowUtils::OpenMainMenu();
    WindowUtils::OpenTestInfo();
}

void StoryModeControl::OnFightButtonPressed(std::string chapter_id, int difficult, std::string boss_id,
                                            std::string protagonist_id, int chapter, int section) {
    MySingleton& user = MySingleton::Instance();
    user.SetChapterID(std::move(chapter_id));
    user.SetChapterDifficultyID(difficult);
    user.BossID = std::move(boss_id);
    user.ProtagonistID = std::move(protagonist_id);
    user.Chapter = chapter;
    user.Section = section;

    // The id is read back from the user, so the setters above must run first. An unknown stage
    // changes no screen, though the choice is already stored by then.
    const std::string stage_id = user.FullChapterID();
    const KythCore::StageContent* stage = BattleConfig().StageCollection.Find(stage_id);
    if (!stage) return Log::Fault("no stage \"{}\"", stage_id);
    WindowUtils::ChangeScreen(stage->IsSelectDeck == 1 ? "SelectDeck" : "StartScene");
}

void StoryModeControl::Fight(int chapter, int section, int difficult) {
    const JsonCollection::SectionClass& stage = AppConfig().ChapterSection.GetSection(chapter, section);
    OnFightButtonPressed(stage.ChapterID, difficult, stage.BossID, stage.ProtagonistID, chapter, section);
}

void StoryModeControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("Index"); }

void StoryModeUI::OnWake() { FillLabels(*this); }

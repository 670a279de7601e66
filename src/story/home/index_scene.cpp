/*
 * Runs the mode choice and the home scene, and fills the panels that show the player's progress.
 * The scene controllers turn presses into screen changes, while indexCtrl and SinglePlayerCtrl set
 * up their buttons and background once, in OnStart(). What the panels show follows from
 * MaxNowChapterID() in MySingleton, which is looked up in the story and section tables. Either
 * lookup may find nothing, and the code then falls back to an empty caption, the old background or
 * the player's own protagonist.
 */
#include "story/home/index_scene.h"

#include "battle_board/lobby/battle_scene.h"
#include "shell/game.h"

using WindowUtils::Closing;

namespace {

constexpr int kSubtitleSize = 16;
// One way of the blink: the tint goes there and back, so a full cycle takes a second.
constexpr float kBlinkSeconds = 0.5f;

void StartButton(indexButton& button, std::string_view title_key, std::string text, bool warning) {
    // The table gives a title its font size along with its word. The key must be in the table, for
    // value() is taken without a fallback.
    const KythCore::UILanguage title = AppConfig().UILanguageCollection.GetTarget(title_key).value();
    button.StartIndexButton(title.Word, title.Size, std::move(text), kSubtitleSize, warning, true);
}

std::string CurrentChapterCaption() {
    const auto* story = AppConfig().StoryData.GetStoryData(MySingleton::Instance().MaxNowChapterID());
    return story ? story->ChapterName + " - " + story->SectionName : "";
}

// Null for a chapter that only the server knows.
const JsonCollection::SectionClass* CurrentSection() {
    return AppConfig().ChapterSection.GetTrget(MySingleton::Instance().MaxNowChapterID());
}

void ShowCurrentBackground(Graphic& background) {
    // Without a section the background keeps the material it already has.
    if (const auto* section = CurrentSection()) {
        background.SetMaterial(Assets::BackgroundMaterial.Load(section->IndexBackground));
    }
}

}  // namespace

void ModeSelectControl::OnStart() {
    Scenes::SetActive("ModeSelect");
    // The first screen of all: touches show from here on, through the sign-in too, not only from the start scene.
    WindowUtils::OpenTouchEffect();
}

void ModeSelectControl::OnOfflineModePressed() { WindowUtils::ChangeScreen("StartScene", Closing::Nothing); }
void ModeSelectControl::OnOnlineModePressed() { WindowUtils::ChangeScreen("Loading", Closing::Nothing); }

void IndexSceneControl::OnStart() {
    bt->Owner().SetActive(!MySingleton::Instance().IsNetAPIOfflineMode);
    Engine::Host().KeepAwake = true;
    Scenes::SetActive("Index");
    WindowUtils::OpenTitleInfo(false);
    WindowUtils::OpenMainMenu();
    WindowUtils::OpenTestInfo();
    PlayMainMusic();
}

void IndexSceneControl::OnJourneyModePressed() {
    // Set before the change, so that the next screen finds the mode in place.
    MySingleton::Instance().GameMode = GameMode::JourneyMode;
    WindowUtils::ChangeScreen("ServerMap", Closing::TitleBar);
}

void IndexSceneControl::OnArenaModePressed() { EnterArena(); }

void indexButton::StartIndexButton(std::string title, int title_size, std::string text, int text_size, bool warning,
                                   bool pressable) {
    ButtonTitle->SetText(std::move(title));
    ButtonTitle->SetFontSize(title_size);
    ButtonText->SetText(std::move(text));
    ButtonText->SetFontSize(text_size);
    Warning->Owner().SetActive(warning);
    if (warning) TintTo(Warning, WarningColor, kBlinkSeconds).SetLoops(Engine::kForever, LoopType::Yoyo);
    thisButton->Interactable = pressable;
    // A button that cannot be pressed is shown with both of its texts at half opacity.
    ButtonTitle->Tint.a = ButtonText->Tint.a = pressable ? 1 : 0.5f;
}

void indexCtrl::OnStart() {
    StartButton(*VSButton, "Main_UI_12", "Rank 20 / Win20", false);
    StartButton(*StoryButton, "Main_UI_13", CurrentChapterCaption(), false);
    PlaceCharacter();
    ShowCurrentBackground(*HeroBG);
}

void indexCtrl::PlaceCharacter() {
    const JsonCollection::SectionClass* section = CurrentSection();
    // ProtagonistID stands in when the chapter has no local section.
    CharacterID = section ? section->ProtagonistID : MySingleton::Instance().ProtagonistID;
    const Ref<Object> figure = Assets::Character.Load(CharacterID);
    // characterCtrl stays empty in this case, which is why StartCharacterAni() tests it.
    if (!figure) return;
    characterCtrl = Object::Copy(figure, Characters)->Get<CharacterCtrl>();
    // A character without an entry keeps the position and scale that it was copied with.
    if (const auto* place = AppConfig().CharacterSet.GetCharacter(CharacterID)) {
        characterCtrl->setPos({place->IndexPosX, place->IndexPosY});
        characterCtrl->setScale(place->IndexScale, 0);
    }
}

void indexCtrl::StartCharacterAni() {
    if (characterCtrl) characterCtrl->OnAttack();
}

void SinglePlayerCtrl::OnStart() {
    Log::Info(MySingleton::Instance().MaxNowChapterID());
    // The warning flag is set for both buttons, so their markers blink here, unlike on the home
    // panel.
    StartButton(*StoryButton, "Main_UI_13", CurrentChapterCaption(), true);
    StartButton(*RaidButton, "Main_UI_15", "副本目前關卡名稱", true);
    ShowCurrentBackground(*SectionBG);
}

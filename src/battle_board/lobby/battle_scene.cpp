/*
 * Shows the player's league standing in the arena lobby and leads on to other screens. On start
 * the standing is copied from the shared configuration into the component, and initial() fills
 * badge, tints, texts and stars from that copy. The battle button goes through EnterArena, which
 * writes its choice into the shared user state before it picks the next screen.
 */
#include "battle_board/lobby/battle_scene.h"

#include "shell/game.h"

namespace {

constexpr int kArenaDifficulty = 3;
constexpr float kDayTextAlpha = 0.75f;

}  // namespace

void EnterArena() {
    MySingleton& user = MySingleton::Instance();
    user.GameMode = GameMode::Arena;
    user.SetChapterDifficultyID(kArenaDifficulty);
    user.SetChapterID("vs_stage");
    const std::string stage_id = user.FullChapterID();
    // The id is read back once mode, difficulty and chapter are set. If no stage has it, the
    // screen does not change, though the user state already holds the arena settings.
    const KythCore::StageContent* stage = BattleConfig().StageCollection.Find(stage_id);
    if (!stage) return Log::Fault("no stage \"{}\"", stage_id);
    WindowUtils::ChangeScreen(stage->IsSelectDeck == 1 ? "SelectDeck" : "Game");
}

void BattleSceneControl::OnStart() {
    Scenes::SetActive("BattleScene");
    WindowUtils::OpenMainMenu();
    WindowUtils::OpenTestInfo();
}

void BattleSceneControl::OnBattleRewardButtonPressed() { WindowUtils::ChangeScreen("BattleRewardScene"); }

void BattleSceneControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("Index"); }

void BattleSceneCtrl::OnStart() {
    battleMydata = AppConfig().BattleMydata.data;
    initial();
}

void BattleSceneCtrl::initial() {
    const JsonCollection::BattleMydata& standing = battleMydata;
    Log::Info(standing.alliance_icon);
    Log::Info(std::to_string(standing.alliance_rank));
    if (const TexturePtr badge = Assets::Badge.Find(standing.alliance_icon)) {
        Log::Info(standing.alliance_icon);
        KythBadgeImg->Picture = badge;
    } else {
        Log::Error("battleMydata.alliance_icon: {} 前端沒有這張圖", standing.alliance_icon);
    }

    const Color color = ColorOfLevel(standing.alliance_level);
    for (const Ref<Graphic>& graphic : Graphics) graphic->Tint = color;
    LevelText->SetText(
        Kyth::Format(fmt::format("{} <size=30>{}</size>", UiText("Arena_UI_01"), standing.alliance_rank), ""));
    BadgeText->SetText(standing.alliance_name);
    DayText->SetText(Kyth::Format(UiText("Arena_UI_02"), standing.settlement_date));
    WinText->SetText(fmt::format("{} <color=white>{}</color>  /  {} <color=white>{}</color>", UiText("Arena_UI_03"),
                                 standing.win, UiText("Arena_UI_04"), standing.lose));
    BattleStarCtrl->Initial(standing.alliance_rank_star, color);
    // Comes after the tint loop, which would overwrite this alpha if the text were also listed in
    // Graphics.
    DayText->Tint.a = kDayTextAlpha;
}

// The level comes from the server: one outside the table takes the nearest colour.
Color BattleSceneCtrl::ColorOfLevel(int level) const {
    // For an empty table the upper bound below would be -1, under the lower one, with nothing to
    // index. With five colours, level 7 takes index 4 and level -1 takes index 0.
    if (LevelColor.empty()) return Engine::kWhite;
    if (level < 0 || level >= std::ssize(LevelColor)) Log::Error("No colour for the league level {}", level);
    return LevelColor[std::clamp<int>(level, 0, std::ssize(LevelColor) - 1)];
}

void BattleSceneUI::OnWake() { FillLabels(*this); }

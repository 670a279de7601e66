/*
 * Plays the opening of a match as a chain of tweens and timers. Name plates, heroes and
 * backgrounds come in first, then the versus mark lands, the camera shakes, the mark fades and the
 * match is started. Each stage starts the next from its completion callback, so a callback that
 * never runs would keep Finish, and with it RealStartGame, from being reached.
 */
#include "battle_board/stage/versus_intro.h"

#include "shell/game.h"
#include "visual_effects/effect_support.h"

namespace {

constexpr float kShort = 0.3f * SpeedManager::VSSceneSpeed;
constexpr float kLong = 0.6f * SpeedManager::VSSceneSpeed;

}  // namespace

void VSCanvasCtrl::OnWake() {
    VStext->Owner().SetActive(false);
    TopText.Plate->SetActive(false);
    BottomText.Plate->SetActive(false);
}

void VSCanvasCtrl::StartText(Side side, const std::string& hero_id, int order, float delay) {
    const NamePlate& plate = PlateOf(side);
    const JsonCollection::CharacterData* hero = AppConfig().CharacterData.GetCharacter(hero_id);
    // Only a missing top hero is logged, but on either side the plate then shows blank texts and
    // the intro goes on.
    if (!hero && side == Side::Top) Log::Error("_ID: {}", hero_id);
    plate.Name->SetText(hero ? hero->CharacterName : "");
    plate.Subtitle->SetText(hero ? hero->CharacterSubtitle : "");
    SetLabel(plate.Order, order == 0 ? "Battle_UI_20" : "Battle_UI_21");

    plate.Plate->SetActive(true);
    // From() makes the shifted position the start, so the plate slides in from 30 units off along
    // x and ends where the scene placed it.
    MoveLocalTo(plate.Plate, plate.Plate->LocalPosition() + Vec3(30, 0, 0), kLong)
        .From()
        .SetDelay(delay)
        .SetEase(Ease::OutCubic);
    for (const Ref<Text>& words : {plate.Name, plate.Subtitle, plate.Order})
        FadeTo(words, 0, kLong).From().SetDelay(delay);
}

void VSCanvasCtrl::EndText(Side side) {
    const NamePlate& plate = PlateOf(side);
    FadeTo(plate.Subtitle, 0, kLong);
    FadeTo(plate.Order, 0, kLong);
    const Tween fade = FadeTo(plate.Name, 0, kLong);
    // Both plates fade for the same time, so one of them is enough to hide the canvas they share.
    if (side == Side::Top) fade.OnComplete([this] { VSCanvasHide(); });
}

void VSCanvasCtrl::StartVS(Action then) {
    VStext->Owner().SetActive(true);
    FadeTo(VStext, 0, kShort).From().SetEase(Ease::InCubic);
    ScaleTo(VStext->Owner(), Vec3(2), kShort).From().SetEase(Ease::InCirc).OnComplete(std::move(then));
}

void VSCanvasCtrl::EndVS(Action then) { FadeTo(VStext, 0, kShort).OnComplete(std::move(then)); }

void VSMainCtrl::StartAnim(const std::string& my_hero, int my_order, const std::string& opponent_hero,
                           int opponent_order) {
    MySingleton& user = MySingleton::Instance();
    const std::string stage_id = user.FullChapterID();
    auto stage = AppConfig().StageCollection.GetTarget(stage_id);
    if (!stage) {
        Log::Error("there is no stage \"{}\"", stage_id);
        // A default stage lets the reads below go on, so an unknown id costs the backgrounds and
        // not the match.
        stage.emplace();
    }
    const bool is_arena = user.GameMode == GameMode::Arena;
    vsCanvasCtrl->SearchHide();
    BringIn(Side::Top, is_arena ? opponent_hero : user.BossID, stage->EnemyBGTexture, opponent_order);
    BringIn(Side::Bottom, is_arena || stage->IsSelectDeck == 1 ? my_hero : user.ProtagonistID, stage->BGTexture,
            my_order);
    Play();
}

void VSMainCtrl::StartSample() {
    After(2 * kLong, [this] {
        vsCanvasCtrl->SearchHide();
        BringIn(Side::Top, "Character001", "Background01", 0);
        Play();
    });
}

void VSMainCtrl::BringIn(Side side, const std::string& hero_id, const std::string& background, int order) {
    gameBGCtrl->StartCharacter(side, hero_id);
    gameBGCtrl->StartBG(side, background);
    vsCanvasCtrl->StartText(side, hero_id, order, 0.5f);
}

// In units of VSSceneSpeed the mark starts at 0.3 and lands at 0.6, the shake ends at 0.9, the
// mark starts to fade at 1.5 and Finish runs at 1.8.
void VSMainCtrl::Play() {
    After(kShort, [this] { vsCanvasCtrl->StartVS([this] { Jitter(); }); });
}

void VSMainCtrl::Jitter() {
    auto displace = [this](float reach) {
        // The jitter replaces x and y instead of adding to them, so the shakes do not pile up. The
        // depth z is kept.
        MainCamera2D->SetLocalPosition({Vec2(Effect::Jitter({reach, reach, 0})), MainCamera2D->LocalPosition().z});
    };
    TweenValue(12.0f, 0, kShort, displace).OnComplete([this] {
        PlaySound("Sound_Combat_VS");
        After(kLong, [this] { vsCanvasCtrl->EndVS([this] { Finish(); }); });
    });
}

void VSMainCtrl::Finish() {
    vsCanvasCtrl->EndText(Side::Top);
    vsCanvasCtrl->EndText(Side::Bottom);
    gameBGCtrl->EndMoveToGame();
    if (NextScript) NextScript->RealStartGame();
}

void VSSceneControl::OnStart() { WindowUtils::OpenTestInfo(); }

void VSSceneControl::OnLoad() { ClientCore::WindowManager::Instance().OpenWindow("Game2"); }

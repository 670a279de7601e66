/*
 * Scripts the flights of a battle card by tweening its position, its turn and its side on separate
 * nodes. The draw and the two burning flights begin with FlyIntoView and go on in a routine that
 * waits; the others hand their legs to TweenUtils, with callbacks for what happens at either end.
 * The flights that land in the player's hand, Deal and DoDealOut, end by switching the collider
 * back on. The seconds returned are only a wait for the caller, and the flight runs on by itself.
 */
#include "battle_board/cards/card_movement.h"

#include "battle_board/hud/game_ui_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/screen_fitting.h"
#include "visual_effects/catalogue/effect_classified_singleton.h"
#include "visual_effects/effect_support.h"
#include "visual_effects/tweens/tween_utils.h"

namespace ClientCore {
namespace {

using Effect::Scaled;

// Cards grow only by coming toward the camera.
const Vec3 kOwnDeck{0, -700, 0};
const Vec3 kOpponentDeck{0, 800, 0};
const Vec3 kOpeningDeck{0, -500, -500};
const Vec3 kDrawShowPoint{0, 0, -1000};
const Vec3 kBurnShowPoint{0, 0, -750};
const Vec3 kOpponentShowPoint{0, 40, -1000};
const Vec3 kHalfTurn{0, 180, 0};
constexpr float kOpeningZ = -750;
constexpr bool kEaseOut = true, kEaseIn = false;

struct OpeningSlot {
    float X, Y, Delay;
};

// By the number of cards, from one.
const std::vector<OpeningSlot> kOpeningSlots[] = {
    {{0, 20, 0.2f}},
    {{-60, 20, 0.2f}, {60, 20, 0.3f}},
    {{0, -60, 0.4f}, {-60, 100, 0.2f}, {60, 100, 0.3f}},
    {{-60, -60, 0.4f}, {60, -60, 0.5f}, {-60, 100, 0.2f}, {60, 100, 0.3f}},
};

}  // namespace

Vec3 CardMovement::MoveV3Camera2DSizeChange(Vec3 point) {
    // Nearer the camera means a smaller z. Up to a camera size of 512 the point is unchanged; at
    // 600 it moves by (512 - 600) * 2 = -176, so a z of -1000 becomes -1176.
    point.z += std::min(0.0f, (512 - CameraSizeControl::Camera2DSize()) * 2);
    return point;
}

Action CardMovement::ColliderSwitch(bool enabled) const {
    // The action may run long after this call, so it holds its own reference to the collider and
    // tests it then.
    return [collider = ThisCardMD->theCollider, enabled] {
        if (collider) collider->SetEnabled(enabled);
    };
}

// It sets out with its back to the player.
void CardMovement::FlyIntoView(Vec3 from, Vec3 to, Vec3 side_turn, Vec3 start_angles) {
    SideTF->SetLocalAngles(kHalfTurn);
    PosTF->SetPosition(from);
    RotateTF->SetAngles(start_angles);
    ThisCardMD->theCollider->SetEnabled(false);
    ThisCardMD->SetIsShow(true);

    KillTweens(SideTF);
    // The turn is added to the half turn set above: another half turn brings the face round, and
    // zero leaves the back showing.
    RotateBy(SideTF, side_turn, Scaled(0.3f)).SetDelay(Scaled(0.1f));
    KillTweens(PosTF);
    MoveTo(PosTF, to, Scaled(0.3f));
}

float CardMovement::DoDealOne() {
    StartRoutine(Deal());
    // This matches the waits in Deal: 1.3 on show and 0.3 to land.
    return Scaled(1.6f);
}

Routine CardMovement::Deal() {
    PlaySound("Sound_Combat_Draw");
    FlyIntoView(kOwnDeck, MoveV3Camera2DSizeChange(kDrawShowPoint), kHalfTurn, Vec3(0));
    co_await Seconds(Scaled(1.3f));

    Log::Info("調整我方抽牌等待時間");
    KillTweens(PosTF);
    // The place is read after the wait, so a ResetInitPos made meanwhile decides where the card
    // lands.
    MoveTo(PosTF, initial_pos_, Scaled(0.25f));
    KillTweens(RotateTF);
    RotateLocalTo(RotateTF, initial_rot_, Scaled(0.15f));
    co_await Seconds(Scaled(0.3f));
    // Until now a press could have started a drag on a node that was still being tweened.
    ThisCardMD->theCollider->SetEnabled(true);
}

float CardMovement::DoDealOpponentOne(Action onEnd) {
    const Vec3 edge(0, 500, 0), pause(0, 400, 0);
    PlaySound("Sound_Combat_Draw");
    RotateTF->SetLocalAngles(kHalfTurn);

    const Action arrive = [card = ThisCardMD, onEnd] {
        card->SetIsShow(false);
        Invoke(onEnd);
    };
    // This second leg starts when the first reaches the pause point, and looks up the hand's
    // position only then.
    const Action join_hand = [position = PosTF, pause, arrive] {
        TweenUtils::TweenDealCardSize(position, Vec3(0.2f));
        const Vec3 hand = GameUIManager::Instance->GetCardEffectStartPos(Side::Top);
        TweenUtils::OnTweenCardMoveOnly(position, pause, hand, kEaseIn, 0, {}, arrive);
    };
    TweenUtils::OnTweenCardMoveOnly(
        PosTF, edge, pause, kEaseOut, 0, [card = ThisCardMD] { card->SetIsShow(true); }, join_hand);
    return Scaled(2);
}

void CardMovement::DoDealIn(int count, int sortNo) {
    // The table is indexed by count - 1, so counts outside one to four must stop here. For
    // example, count 3 with sortNo 1 gives x -60, y 100 and a delay of 0.2.
    if (count < 1 || count > std::ssize(kOpeningSlots)) return Log::Error("DoDealIn 的數量有意料外參數 DoDealIn");
    if (sortNo < 0 || sortNo >= count) return Log::Error("額外參數，請檢查");
    const OpeningSlot slot = kOpeningSlots[count - 1][sortNo];
    const Vec3 place = MoveV3Camera2DSizeChange({slot.X, slot.Y, kOpeningZ});
    TweenUtils::OnTweenCardMoveFront(PosTF, RotateTF, kOpeningDeck, place, 180, slot.Delay, ColliderSwitch(false));
}

float CardMovement::DoDealOutToDeck() {
    TweenUtils::OnTweenCardMoveFront(PosTF, RotateTF, PosTF->Position(), kOpeningDeck, 0, 0, ColliderSwitch(false));
    return Scaled(2);
}

float CardMovement::DoDealOut() {
    ThisCardMD->theCollider->SetEnabled(false);
    RotateTF->SetAngles(initial_rot_);
    TweenUtils::OnTweenCardMoveOnly(PosTF, PosTF->Position(), initial_pos_, kEaseOut, 0, {}, ColliderSwitch(true));
    // The caller need not wait, as the collider comes back by itself on arrival.
    return 0;
}

float CardMovement::DoSecret(Vec3 startPos) {
    Log::Info("{}", CameraSizeControl::Camera2DSize());
    TweenUtils::OnTweenCardMoveFront(PosTF, RotateTF, startPos, MoveV3Camera2DSizeChange(kOpponentShowPoint), 180, 0);
    return Scaled(3);
}

float CardMovement::DoDealtDestroy() {
    FlyIntoView(kOwnDeck, kBurnShowPoint, kHalfTurn, Vec3(0));
    StartRoutine(BurnAfter(Scaled(1.3f), "CardDisapperB"));
    return Scaled(2);
}

float CardMovement::DoDealtOpponentDestroy(Vec3 sideRotate, Vec3 startRotate) {
    FlyIntoView(kOpponentDeck, MoveV3Camera2DSizeChange(kOpponentShowPoint), sideRotate, startRotate);
    After(Scaled(2.5f), [] { Log::Info("調整敵方出牌等待時間"); });
    StartRoutine(BurnAfter(Scaled(2.5f), "CardDisapperA"));
    return Scaled(4);
}

Routine CardMovement::BurnAfter(float seconds, const char* effect) {
    co_await Seconds(seconds);
    ThisCardMD->AllCardObject->SetActive(false);
    EffectClassifiedSingleton::Instance().Classified(effect, PosTF->Position(), PosTF->Position());
}

}  // namespace ClientCore

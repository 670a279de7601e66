/*
 * Runs the four flights of a card in the deck editor. Each one has the same course: Begin fills in
 * the face and places the card, fades and turns or scalings run beside the movement, and EndWith
 * ties the removal to the movement tween. The other tweens must therefore be over when the
 * movement is.
 */
#include "collection/editor/card_show_move_ctrl.h"

#include "core/random.h"
#include "shell/game.h"

namespace {

constexpr float kPlaySpeed = SpeedManager::CardEditSceneSpeed;
constexpr float kDropSeconds = 0.8f, kDropDepth = 150;
constexpr float kRiseSeconds = 0.4f, kRiseHeight = 200;
constexpr float kSwoopSeconds = 0.5f, kSwoopRise = 120;

}  // namespace

void CardShowMoveCtrl::SetCardAlpha(float alpha) {
    SetHalves("_Alpha", alpha);
    FadeTexts(alpha);
}

void CardShowMoveCtrl::CardMoveOut(Vec2 place, const std::string& card_id) {
    Begin(card_id, place);
    Fade(1, 0, kDropSeconds).SetEase(Ease::InQuad);
    Kyth::Random& random = Kyth::LooksRandom();
    const int tilt = random.Range(20, 40) * (random.Range(0, 2) == 0 ? 1 : -1);
    RotateTo(CardRot, Vec3(0, random.Range(30, 60), tilt), kDropSeconds * kPlaySpeed);
    EndWith(MoveTo(CardPos, {place.x, place.y - kDropDepth, 0}, kDropSeconds * kPlaySpeed), {});
}

void CardShowMoveCtrl::CardMoveIn(Vec2 place, const std::string& card_id, Action on_end) {
    // Starts 200 below the row, so the rise ends exactly on it.
    Begin(card_id, place - Vec2(0, kRiseHeight));
    Fade(0, 1, kRiseSeconds);
    Scale(1.8f, 0.9f, kRiseSeconds);
    EndWith(MoveTo(CardPos, {place, 0}, kRiseSeconds * kPlaySpeed).SetEase(Ease::InQuad), std::move(on_end));
}

void CardShowMoveCtrl::OutCardMoveIn(Vec2 place, const std::string& card_id, float deck_y, Action on_end) {
    Begin(card_id, place);
    // Fade scales its duration but not a delay, so the delay is multiplied here. 0.4 + 0.1 makes
    // the 0.5 of kSwoopSeconds: the card vanishes just as it arrives.
    Fade(1, 0, 0.1f).SetDelay(0.4f * kPlaySpeed).SetEase(Ease::InQuad);
    Scale(1.2f, 0.6f, kSwoopSeconds).SetEase(Ease::InBack);
    EndWith(Swoop(kSwoopRise, {0, deck_y}), std::move(on_end));
}

void CardShowMoveCtrl::OutCardMoveOut(Vec2 place, const std::string& card_id, float deck_y, Action on_end) {
    Begin(card_id, {0, deck_y});
    Fade(0, 1, 0.2f);
    Scale(0.6f, 1, kSwoopSeconds).SetEase(Ease::OutBack);
    EndWith(Swoop(-kSwoopRise, place), std::move(on_end));
}

void CardShowMoveCtrl::Begin(const std::string& card_id, Vec2 start) {
    CardDefaultInfo->SetCardData(card_id);
    CardPos->SetPosition({start, 0});
}

Tween CardShowMoveCtrl::Fade(float from, float to, float seconds) {
    // Set at once, because a delayed tween leaves the card at this value until it starts.
    SetCardAlpha(from);
    return TweenValue(from, to, seconds * kPlaySpeed, [this](float alpha) { SetCardAlpha(alpha); });
}

Tween CardShowMoveCtrl::Scale(float from, float to, float seconds) {
    CardSide->SetLocalScale(Vec3(from));
    return ScaleTo(CardSide, Vec3(to), seconds * kPlaySpeed);
}

// Reads the present position, so Begin must come first. A positive rise bends the path upwards
// before it turns to `end`, a negative one downwards.
Tween CardShowMoveCtrl::Swoop(float first_rise, Vec2 end) {
    return MoveAlong(CardPos, {CardPos->Position() + Vec3(0, first_rise, 0), {end, 0}}, kSwoopSeconds * kPlaySpeed);
}

void CardShowMoveCtrl::EndWith(Tween flight, Action on_end) {
    flight.OnComplete([this, on_end] {
        Owner().Destroy();
        Invoke(on_end);
    });
}

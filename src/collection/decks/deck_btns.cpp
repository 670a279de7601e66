/*
 * Animates the hub screen in and out and sends each choice on to its screen. OnStart starts the
 * header and the three buttons, each button a little later than the one before. A release on a
 * button invokes its action, which goes through CloseAll: that stops the entry tweens, starts the
 * fade-out and then changes the screen. Entry tweens carry their starter as id so that they can be
 * stopped together.
 */
#include "collection/decks/deck_btns.h"

#include "shell/game.h"

namespace {

constexpr float kPlaySpeed = SpeedManager::DeckBtnsSceneSpeed;
constexpr float kExitSeconds = 0.2f * kPlaySpeed;
constexpr float kLineTravel = 50;

// From `offset` above its place. The tweens of an entry all have their starter as their id, to end them together.
Tween ArriveFrom(Component& starter, Object& object, float offset, float seconds) {
    // With From, the given position is where the move starts, and the object's present place is
    // where it ends. The object must therefore stand at its resting place when this is called.
    return starter.MoveLocalTo(object, {0, object.LocalPosition().y + offset, 0}, seconds * kPlaySpeed)
        .From()
        .SetId(starter);
}

Tween FadeIn(Component& starter, Ref<Graphic> graphic, float seconds) {
    return starter.FadeTo(graphic, 0, seconds * kPlaySpeed).From().SetId(starter);
}

}  // namespace

void DeckBtnsControl::OnEditDeckButtonPressed() { WindowUtils::ChangeScreen("ListDeck"); }
void DeckBtnsControl::OnCardListButtonPressed() { WindowUtils::ChangeScreen("CardList"); }
void DeckBtnsControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("Index"); }

void DeckBrnAni::StartDeckBrnAni(float rise, float delay, Action action) {
    // Saved before anything moves the icon, as every later icon move is measured from this height.
    DecksIconY = MyDecksIcon->Owner().LocalPosition().y;
    OnBtnGo = std::move(action);
    delay *= kPlaySpeed;
    for (const Ref<Graphic>& box : {BoxBG, LineBox1, LineBox2}) FadeIn(*this, box, 0.4f).SetDelay(delay);
    for (const Ref<Graphic>& text : {DeckBrnText_1, DeckBrnText_2}) FadeIn(*this, text, 0.8f).SetDelay(delay);
    MyDecksIcon->Owner().SetActive(false);
    // The offset is negative, so a rise of 50 starts the button 50 below its place. The icon stays
    // hidden until the move completes, and then makes its own entry.
    ArriveFrom(*this, Owner(), -rise, 0.5f).SetEase(Ease::OutBack).SetDelay(delay).OnComplete([this] { RaiseIcon(); });
}

void DeckBrnAni::RaiseIcon() {
    MyDecksIcon->Owner().SetActive(true);
    MyDecksIcon->Owner().SetLocalPosition({0, -50, 0});
    FadeIn(*this, MyDecksIcon, 0.8f);
    MoveIcon(0, 1).SetId(this);
}

Tween DeckBrnAni::MoveIcon(float above_rest, float seconds) {
    return MoveLocalTo(MyDecksIcon->Owner(), {0, DecksIconY + above_rest, 0}, seconds * kPlaySpeed);
}

void DeckBrnAni::OnPointerDown(const PointerEvent&) {
    // Ends the bounce of an earlier press, so that quick presses do not pull the icon in two
    // directions.
    KillTweens("DecksIconDown");
    MyDecksIcon->Owner().SetLocalPosition({0, DecksIconY - 8, 0});
    MoveIcon(0, 0.25f).SetEase(Ease::OutBack).SetId("DecksIconDown");
}

void DeckBrnAni::EndDeckBrnAni() {
    // Leaves no action behind for a release that comes during the fade-out.
    OnBtnGo = {};
    // The entry tweens have to end first, or they would drive the same graphics as the fades
    // below.
    KillTweens(this);
    for (const Ref<Graphic>& part : {BoxBG, LineBox1, LineBox2, DeckBrnText_1, DeckBrnText_2, MyDecksIcon}) {
        FadeTo(part, 0, kExitSeconds);
    }
    MoveIcon(-100, 0.2f);
}

void DeckBtnsCtrl::OnStart() {
    ArriveFrom(*this, UpLine->Owner(), -kLineTravel, 1);
    ArriveFrom(*this, DownLine->Owner(), kLineTravel, 1);
    for (const Ref<Graphic>& part : Header()) FadeIn(*this, part, 0.6f);

    MyDeckBrn->StartDeckBrnAni(50, 0, [this] { CloseAll([this] { DeckBtnsControl->OnEditDeckButtonPressed(); }); });
    DeckModelBrn->StartDeckBrnAni(60, 0.25f, {});
    // This button makes its entry but has no action, and with its raycast target off it takes no
    // presses.
    DeckModelBrn->CloseBtn();
    CardListBrn->StartDeckBrnAni(70, 0.5f,
                                 [this] { CloseAll([this] { DeckBtnsControl->OnCardListButtonPressed(); }); });
}

void DeckBtnsCtrl::CloseAll(const Action& action) {
    if (!action) return;
    KillTweens(this);
    for (const Ref<DeckBrnAni>& button : {MyDeckBrn, DeckModelBrn, CardListBrn}) {
        button->CloseBtn();
        button->EndDeckBrnAni();
    }
    for (const Ref<Graphic>& part : Header()) FadeTo(part, 0, kExitSeconds);
    // Runs as soon as the fades have been started, without waiting for them to finish.
    action();
}

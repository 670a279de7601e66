#pragma once

// The screen "DeckBtns": the hub between the decks and the collection.

#include <array>

#include "collection/menu_screen.h"

class DeckBtnsControl : public MenuScreen {
public:
    void OnEditDeckButtonPressed();
    void OnCardListButtonPressed();
    void OnBackButtonPressed();

    ENGINE_MEMBERS(DeckBtnsControl, MenuScreen, OnBackButtonPressed)
};

class DeckBtnsUI : public LabelSet<DeckBtnsUI> {
public:
    Ref<Text> Deck_UI_21, Deck_UI_01, Deck_UI_02, Deck_UI_03, Deck_UI_05, Deck_UI_06, Deck_UI_07;

    ENGINE_MEMBERS(DeckBtnsUI, Component, Deck_UI_21, Deck_UI_01, Deck_UI_02, Deck_UI_03, Deck_UI_05, Deck_UI_06,
                   Deck_UI_07)
};

// A large button that rises into place, and acts when it is released.
class DeckBrnAni : public Component, public Engine::PressHandler {
public:
    Ref<Graphic> BoxBG, LineBox1, LineBox2, DeckBrnText_1, DeckBrnText_2, MyDecksIcon;

    void StartDeckBrnAni(float rise, float delay, Action action);
    void EndDeckBrnAni();
    void CloseBtn() { BoxBG->RaycastTarget = false; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Invoke(OnBtnGo); }

private:
    void RaiseIcon();
    Tween MoveIcon(float above_rest, float seconds);

    float DecksIconY = 0;
    Action OnBtnGo;

    ENGINE_MEMBERS(DeckBrnAni, Component, BoxBG, LineBox1, LineBox2, DeckBrnText_1, DeckBrnText_2, MyDecksIcon)
};

// Brings the header and the three buttons in, and fades them out at a choice.
class DeckBtnsCtrl : public Component {
public:
    Ref<::DeckBtnsControl> DeckBtnsControl;
    Ref<Graphic> UpLine, DownLine, DeckIcon, DeckLine, DeckText;
    Ref<DeckBrnAni> MyDeckBrn, DeckModelBrn, CardListBrn;

    void CloseAll(const Action& action);

protected:
    void OnStart() override;

private:
    std::array<Ref<Graphic>, 5> Header() const { return {UpLine, DownLine, DeckIcon, DeckLine, DeckText}; }

    ENGINE_MEMBERS(DeckBtnsCtrl, Component, DeckBtnsControl, UpLine, DownLine, DeckIcon, DeckLine, DeckText, MyDeckBrn,
                   DeckModelBrn, CardListBrn)
};

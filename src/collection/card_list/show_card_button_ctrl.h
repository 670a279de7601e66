#pragma once

#include "collection/grid/edit_the_card.h"

class CardListCrtl;

// The brightness and the saturation of the collection's enlarged card.
class EditCardColor : public CardHalves {
public:
    void initialize() { CollectTexts(); }
    void SetCardAlpha(float brightness);
    void SetCardSaturation(float saturation) { SetHalves("_saturationA", saturation); }
};

// The badge and the buttons below the collection's enlarged card. Composing and decomposing change only what is shown.
class ShowCardButtonCtrl : public Component, public Engine::PressHandler {
public:
    Ref<ParticleSystem> DeComposition, Composition;
    Ref<::EditCardColor> EditCardColor;
    Ref<Object> CardNum;
    Ref<Text> CardNumText;
    Ref<Object> Button;  // compose and decompose
    Ref<Object> More;    // shows the keywords while it is held
    Ref<::CardListCrtl> CardListCrtl;

    void initialize();
    void StartCardButton(const std::string& /*card_id*/) { Reset(true); }
    void CloseCardButton() { Reset(false); }
    void SetCardNum(int count, int rarity);
    void SetCardColor(float brightness) { EditCardColor->SetCardAlpha(brightness); }
    void SetCardSaturation(float saturation) { EditCardColor->SetCardSaturation(saturation); }
    void onCompositionClick();
    void onDecompositionClick();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { ShowMore(false); }

protected:
    void OnDisable() override { decompose_timer_.Kill(); }

private:
    void Reset(bool shown);
    void ShowMore(bool shown);
    void ReCardData(int count);

    int count_ = 0;
    int rarity_ = 0;
    Tween decompose_timer_;

    ENGINE_MEMBERS(ShowCardButtonCtrl, Component, DeComposition, Composition, EditCardColor, CardNum, CardNumText,
                   Button, More, CardListCrtl, onCompositionClick, onDecompositionClick)
};

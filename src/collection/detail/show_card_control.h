#pragma once

// The window "ShowCard" and the small parts that it shares with the detail overlay.

#include "battle_board/cards/card_default_info.h"
#include "shell/application/ui_text.h"
#include "shell/windows/window_manager.h"

// One card, enlarged in a window.
class ShowCardControl : public ClientCore::CardWindow {
public:
    std::string CardId;
    Ref<ClientCore::CardDefaultInfo> CardInfo;
    Ref<Mesh> GlowMR;
    Ref<Image> BGImg;
    Ref<Object> ExpandTextObj;
    Ref<Object> CardTweenMoveTF;

    void SetCardID(const std::string& card_id, float background_alpha, bool glow, bool expanded_text) override;
    void OnCloseButtonPressed() { Close(); }

protected:
    void OnWake() override { windowName = "ShowCard"; }
    void OnStart() override;

    ENGINE_MEMBERS(ShowCardControl, CardWindow, CardInfo, GlowMR, BGImg, ExpandTextObj, CardTweenMoveTF,
                   OnCloseButtonPressed)
};

// The captions at an enlarged card's three numbers.
class TheShowCardTextControl : public Component {
public:
    Ref<Text> Battle_UI_09, Battle_UI_10, Battle_UI_11;

protected:
    void OnWake() override { FillLabels(*this); }

    ENGINE_MEMBERS(TheShowCardTextControl, Component, Battle_UI_09, Battle_UI_10, Battle_UI_11)
};

// The same three words in the beginner's key.
class ShowCardExplanation3Control : public Component {
public:
    Ref<Text> ManaText, AttackText, HpText;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(ShowCardExplanation3Control, Component, ManaText, AttackText, HpText)
};

// A spinner that turns once a second.
class ShowSearchCtrl : public Component {
public:
    Ref<Object> LoadingIconSR;

protected:
    void OnStart() override;

    ENGINE_MEMBERS(ShowSearchCtrl, Component, LoadingIconSR)
};

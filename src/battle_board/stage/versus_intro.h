#pragma once

#include <string>

#include "battle_board/stage/game_bg_ctrl.h"
#include "battle_client/game_start.h"

// A hero's name plate in the intro.
struct NamePlate {
    Ref<Object> Plate;
    Ref<Text> Subtitle, Name, Order;
};
BOOST_DESCRIBE_STRUCT(NamePlate, (), (Plate, Subtitle, Name, Order))

// The words of the intro: the two name plates, the versus mark and, until then, the sign of waiting.
class VSCanvasCtrl : public Component {
public:
    Ref<Object> VSCanvas;
    NamePlate TopText, BottomText;
    Ref<Object> ShowSearch;
    Ref<Text> VStext;

    // The hero of order 0 moves first.
    void StartText(Side side, const std::string& hero_id, int order, float delay);
    // The canvas is hidden once the top plate has faded.
    void EndText(Side side);
    KYTH_SIDE_FORMS(StartText, StartTopText, StartBottomText)
    KYTH_SIDE_FORMS(EndText, EndTopText, EndBottomext)
    void StartVS(Action then);
    void EndVS(Action then);
    void VSCanvasHide() { VSCanvas->SetActive(false); }
    void SearchShow() { ShowSearch->SetActive(true); }
    void SearchHide() { ShowSearch->SetActive(false); }

protected:
    void OnWake() override;

private:
    const NamePlate& PlateOf(Side side) const { return side == Side::Top ? TopText : BottomText; }

    ENGINE_MEMBERS(VSCanvasCtrl, Component, VSCanvas, TopText, BottomText, ShowSearch, VStext)
};

// The intro that opens every match. It starts the match when it is over.
class VSMainCtrl : public Component {
public:
    Ref<GameBGCtrl> gameBGCtrl;
    Ref<VSCanvasCtrl> vsCanvasCtrl;
    Ref<Object> MainCamera2D;
    Ref<ClientCore::GameStart> NextScript;  // none on a bench

    // The story shows the chapter's heroes instead of these, unless the player chose the deck.
    void StartAnim(const std::string& my_hero, int my_order, const std::string& opponent_hero, int opponent_order);
    // For work on its look: the top half alone, with sample ids.
    void StartSample();

private:
    void BringIn(Side side, const std::string& hero_id, const std::string& background, int order);
    void Play();
    void Jitter();
    void Finish();

    ENGINE_MEMBERS(VSMainCtrl, Component, gameBGCtrl, vsCanvasCtrl, MainCamera2D, NextScript, StartSample)
};

// The developer's scene from which the window "Game2" is opened.
class VSSceneControl : public Component {
public:
    void OnLoad();

protected:
    void OnStart() override;

    ENGINE_MEMBERS(VSSceneControl, Component, OnLoad)
};

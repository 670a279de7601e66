#pragma once

#include <string>

#include "collection/detail/description.h"
#include "data/tables/stage_records.h"
#include "story/hints/hint_placement.h"
#include "story/hints/visible_area.h"

// The hint overlay: a darkened screen with a highlighted hole and a box of text. A hint waits for the tap that its
// click rule asks for, then hides and runs its action. A new hint replaces the one shown, whose action is dropped.
class AreaDescriptionCtrl : public Component, public Engine::PressHandler {
public:
    using DirectionPos = HintPlacement::DirectionPos;
    using SeatPos = HintPlacement::SeatPos;
    using ClickSet = HintPlacement::ClickSet;

    Ref<Object> AllObject;
    Color DescriptionBGColor, HeroSayBGColor, DescriptionWordColor, HeroSayWordColor;
    Ref<Camera> Camera2d_v;
    Ref<Image> DescriptionBG;
    Ref<Image> DescriptionLine;
    TexturePtr BGSprite;
    Ref<VisibleAreaUI> VisibleArea;
    Ref<::Description> Description;
    Ref<Object> DescriptionPos;
    Ref<Object> DescriptionBox;
    Ref<Object> ClickCircle;
    Ref<Object> DescriptionClick;
    Ref<Image> SayImg;

    // Raised as each hint begins. Panels that would lie in its way, such as a card's detail, close on it.
    static Event<>& OnHintBegins();

    // A box beside a highlighted rectangle, whose position counts from the anchor.
    void SetVisibleArea(const std::string& text, int word_size, int width, DirectionPos side, Vec2 position, Vec2 size,
                        SeatPos anchor, ClickSet rule, Action action);
    // The same as speech.
    void SetHeroSay(const std::string& text, int word_size, int width, DirectionPos side, Vec2 position, Vec2 size,
                    SeatPos anchor, ClickSet rule, Action action);
    // A box in the middle of the screen.
    void SetDescription(const std::string& text, int word_size, int width, ClickSet rule, Action action);
    // Speech beside the speaker's head.
    void SetGameSay(const std::string& text, int word_size, const std::string& head_id, DirectionPos side,
                    Action action);
    // One of the four above, by a table row's Type. Any other type shows nothing and runs the action at once.
    void ShowHint(const KythCore::HintContent& hint, Action action);

    // Ends the hint as an accepted tap does, so not in its first moment.
    void CloseAreaDescription();
    void Initialize() { AllObject->SetActive(false); }

    void OnPointerDown(const PointerEvent& event) override;
    void ThisUpdate();

private:
    enum class Look { Plain, Speech };

    void Begin(Look look, Action action);
    void LayOutBox(const std::string& text, int word_size, int width, DirectionPos side, Vec2 size);
    void Highlight(Vec2 centre, Vec2 size, ClickSet rule);
    void DarkenAll();
    void SetClickRule(ClickSet rule);
    void DescriptionScale(float from = 1.2f);
    Vec2 RePos(Vec2 position, SeatPos anchor) const;
    bool WaitsForRelease() const { return click_set_ == ClickSet::Press || click_set_ == ClickSet::NoPress; }

    Look look_ = Look::Plain;
    Action go_action_;
    ClickSet click_set_ = ClickSet::All;
    bool act_go_ = true;     // the present press may end the hint
    double press_time_ = 0;  // when the present press becomes a hold
    double wait_time_ = 0;   // until when the hint cannot be ended

    ENGINE_MEMBERS(AreaDescriptionCtrl, Component, AllObject, DescriptionBGColor, HeroSayBGColor, DescriptionWordColor,
                   HeroSayWordColor, Camera2d_v, DescriptionBG, DescriptionLine, BGSprite, VisibleArea, Description,
                   DescriptionPos, DescriptionBox, ClickCircle, DescriptionClick, SayImg)
};

// The game's one overlay, which lives across scenes.
class AreaDescriptionManager : public AreaDescriptionCtrl {
public:
    static AreaDescriptionManager& Instance();

protected:
    void OnWake() override;
};

// Sits on the overlay's visible part, so that the pointer is watched only while a hint is shown.
class AreaDescriptionAllObj : public Component {
public:
    Ref<::AreaDescriptionCtrl> AreaDescriptionCtrl;

protected:
    void OnUpdate() override { AreaDescriptionCtrl->ThisUpdate(); }

    ENGINE_MEMBERS(AreaDescriptionAllObj, Component, AreaDescriptionCtrl)
};

#pragma once

#include <array>
#include <string>

#include "engine/prelude.h"

// The scene "Story": a chapter's opening, which leads to its conversation.
class StorySceneControl : public Component {
public:
    void OnNext();

protected:
    void OnStart() override;
};

// That scene's caption.
class StorySceneUI : public Component {
public:
    Ref<Text> Story_UI_01;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(StorySceneUI, Component, Story_UI_01)
};

// Plays the opening of the chosen section: background, logo and title, then the briefing, which scrolls by itself.
// It must wake after the logos, which choose their materials when they wake.
class StoryLoadAni : public Component {
public:
    Ref<ScrollView> MaskScroll;
    Ref<Graphic> GradientUp, GradientDown;
    std::array<Ref<Graphic>, 2> Logos;
    Ref<Graphic> StoryBG;
    Ref<Object> BGMov;
    Ref<Image> index_LineUp, index_LineDown;
    Ref<Button> MoreBtn;  // skips
    Ref<Text> SectionName, MainPoint;
    Ref<Object> MaskMov;  // holds the briefing
    Ref<Object> StoryIn;  // the box around that
    Ref<StorySceneControl> Scontrol;

    void onSkip();
    // Hands the scrolling over to the player.
    void OnStopMov();
    static void PlayAudio(const std::string& chapter_id);

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void BeginBriefing();
    void FadeIn(Ref<Graphic> graphic, float delay);
    void FadeLogos(float alpha, float delay);

    Color GradientUpColor, GradientDownColor;
    std::string chapterID;

    ENGINE_MEMBERS(StoryLoadAni, Component, MaskScroll, GradientUp, GradientDown, Logos, StoryBG, BGMov, index_LineUp,
                   index_LineDown, MoreBtn, SectionName, MainPoint, MaskMov, StoryIn, Scontrol, onSkip)
};

// The area in which a press stops the briefing's own scrolling.
class StoryMovStopBtn : public Component, public Engine::PressHandler {
public:
    Ref<StoryLoadAni> storyLoadAni;

    void OnPointerDown(const PointerEvent&) override { storyLoadAni->OnStopMov(); }

    ENGINE_MEMBERS(StoryMovStopBtn, Component, storyLoadAni)
};

#pragma once

#include <string>

#include "engine/prelude.h"

// The narration box: a text typed over a darkened backdrop. Show it before opening it.
class ConStoryInCtrl : public Component {
public:
    Ref<Object> StoryIn;
    Ref<Image> Black;
    Ref<Text> MainText;

    void Initialize() { HideStoryIn(); }
    void ShowStoryIn();
    // A fade that this interrupts never runs its action.
    void HideStoryIn();
    bool StoryInIsActive() const { return StoryIn->IsActive(); }

    // The action runs when the text has faded in, which may be before the typing has ended.
    void StoryInOpen(std::string text, Color color, Action on_open = {});
    // Fades the box out and leaves it active.
    void StoryInClose(Action on_close = {});

    ENGINE_MEMBERS(ConStoryInCtrl, Component, StoryIn, Black, MainText)
};

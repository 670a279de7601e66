#pragma once

#include <string>

#include "engine/prelude.h"

// The story map's scene: the ways out of it, into a match or back home.
class StoryModeControl : public Component {
public:
    // `chapter` and `section` index the local chapter table.
    void OnFightButtonPressed(std::string chapter_id, int difficult, std::string boss_id, std::string protagonist_id,
                              int chapter, int section);
    // The same for the stage at that place in the table.
    void Fight(int chapter, int section, int difficult);
    void OnBackButtonPressed();

protected:
    void OnStart() override;

    ENGINE_MEMBERS(StoryModeControl, Component, OnBackButtonPressed)
};

// The story map's fixed captions.
class StoryModeUI : public Component {
public:
    Ref<Text> Stage_UI_01, Stage_UI_02;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(StoryModeUI, Component, Stage_UI_01, Stage_UI_02)
};

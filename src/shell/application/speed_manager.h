#pragma once

// The factors by which each screen multiplies the durations of its animations.
struct SpeedManager {
    static constexpr float IndexSceneSpeed = 1;
    static constexpr float MapSceneSpeed = 0.6f;
    static constexpr float StorySceneSpeed = 0.5f;
    static constexpr float ChapterConversationSceneSpeed = 0.8f;
    static constexpr float DeckBtnsSceneSpeed = 1;
    static constexpr float CardEditSceneSpeed = 1;
    static constexpr float SelectDeckSceneSpeed = 1;
    static constexpr float VSSceneSpeed = 1;
    static constexpr float GameEffectSpeed = 0.5f;
};

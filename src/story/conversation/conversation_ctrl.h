#pragma once

#include <vector>

#include "story/conversation/background_effect_ctrl.h"
#include "story/conversation/con_characters_ctrl.h"
#include "story/conversation/con_story_in_ctrl.h"
#include "story/conversation/conversation_in_ctrl.h"

// The scene "ChapterConversation" and its way out: to the battle, or after a won one back to the story.
class ChapterConversationSceneControl : public Component {
public:
    void OnNext() { StartRoutine(Leave()); }

protected:
    void OnStart() override;

private:
    Routine Leave();
};

// Plays a chapter's conversation, one row for each tap.
class ConversationCtrl : public Component {
public:
    Ref<Object> SkipBtn;
    Ref<ConversationInCtrl> conversationIn;
    Ref<ConStoryInCtrl> ConStoryIn;
    Ref<ConCharactersCtrl> conCharactersCtrl;
    Ref<BackgroundEffectCtrl> backgroundEffectCtrl;
    Ref<Object> BGMov;
    Color StoryColor;
    Ref<ChapterConversationSceneControl> Scontrol;

    int AllOrder() const { return static_cast<int>(rows_.size()); }
    int ConversationOrder() const { return order_; }

    void onSkip();   // the tap: on to the next row
    void AllSkip();  // the skip button: to the end

protected:
    void OnWake() override;
    void OnStart() override;

private:
    const JsonCollection::ChapterConversation& Row() const { return rows_.at(order_); }
    JsonCollection::ConversationText RowText() const;

    void StartOrder();
    void ReopenNarration();
    void ReopenSpeech();
    void BackgroundClose(float time);
    void BackgroundOpen(float time);
    void GoNext();
    void OnNextOrder();
    void onEnd();
    void GoEnd();

    std::vector<JsonCollection::ChapterConversation> rows_;
    int order_ = 0;
    bool skip_action_ = false;  // taps are accepted
    bool is_end_ = false;
    bool has_left_ = false;

    ENGINE_MEMBERS(ConversationCtrl, Component, SkipBtn, conversationIn, ConStoryIn, conCharactersCtrl,
                   backgroundEffectCtrl, BGMov, StoryColor, Scontrol, AllSkip)
};

// The tap area. It takes at most four taps a second.
class ChapterConversationBtn : public Component, public Engine::PressHandler {
public:
    Ref<ConversationCtrl> conversationCtrl;

    void OnPointerDown(const PointerEvent&) override;

private:
    double on_time_ = 0;

    ENGINE_MEMBERS(ChapterConversationBtn, Component, conversationCtrl)
};

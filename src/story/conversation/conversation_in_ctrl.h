#pragma once

#include <string>

#include "engine/prelude.h"

// The speech box: a speaker's name and line between two rules.
class ConversationInCtrl : public Component {
public:
    Ref<Image> index_LineUp;
    Ref<Image> index_LineDown;
    Ref<Text> MainPoint;
    Ref<Object> ConversationIn;  // the box, whose height fits the text
    float DefaultWaitTime = 0.6f;

    void Initialize();
    void ShowConversationIn();
    void HideConversationIn() { ConversationIn->SetActive(false); }
    bool ConversationInIsActive() const { return ConversationIn->IsActive(); }

    // Only WaitToNext runs `on_read`.
    void ConversationOpen(std::string line, const std::string& name, Action on_read);
    void ConversationClose(Action on_close);

    // An automatic advance, for a scene that binds it: goes on once the line has had time to be read.
    void WaitToNext();
    void StopWait();

private:
    Tween Resize(float height, float seconds);

    std::string conversation_text_;
    Action open_complete_;
    Color line_color_;
    Tween resizing_;
    Tween waiting_;

    ENGINE_MEMBERS(ConversationInCtrl, Component, index_LineUp, index_LineDown, MainPoint, ConversationIn,
                   DefaultWaitTime, WaitToNext)
};

/*
 * Opens the speech box by growing its height to fit the text and closes it by shrinking the height
 * to zero. Both go through Resize, so one movement replaces the other. The text and action stored
 * on opening are what WaitToNext later uses to time and run the automatic advance.
 */
#include "story/conversation/conversation_in_ctrl.h"

#include "core/text.h"
#include "shell/application/speed_manager.h"

namespace {

constexpr float kSpeed = SpeedManager::ChapterConversationSceneSpeed;
constexpr float kRoomAroundText = 60;
constexpr float kReadingSecondsPerCharacter = 0.1f;
constexpr float kReadingPauseSeconds = 1.5f;

}  // namespace

void ConversationInCtrl::Initialize() {
    // Read before ShowConversationIn first clears the tint, since that is the colour the rules
    // fade back to.
    line_color_ = index_LineUp->Tint;
    ConversationIn->SetSizeDelta(Vec2(0));
    HideConversationIn();
}

void ConversationInCtrl::ShowConversationIn() {
    ConversationIn->SetActive(true);
    for (const Ref<Image>& line : {index_LineUp, index_LineDown}) {
        line->Tint = Engine::kClear;
        TintTo(line, line_color_, 0.5f * kSpeed);
    }
}

void ConversationInCtrl::ConversationOpen(std::string line, const std::string& name, Action on_read) {
    conversation_text_ = std::move(line);
    open_complete_ = std::move(on_read);
    MainPoint->SetText("<size=24><color=orange>" + name + "</color></size> \n\n" + conversation_text_);
    // Measured after the new text is set. A preferred height of 130.7 gives a box of 130 + 60 =
    // 190.
    const float height = MainPoint->PreferredHeight();
    Log::Info("preferredHeight={}", height);
    Resize(std::trunc(height) + kRoomAroundText, 0.4f * kSpeed);
}

void ConversationInCtrl::ConversationClose(Action on_close) {
    Resize(0, 0.2f * kSpeed).SetEase(Ease::InQuad).OnComplete(std::move(on_close));
}

Tween ConversationInCtrl::Resize(float height, float seconds) {
    resizing_.Kill();
    return resizing_ = ResizeTo(ConversationIn, {0, height}, seconds);
}

void ConversationInCtrl::WaitToNext() {
    // Counts decoded characters, not bytes, so a Chinese character does not weigh three times a
    // Latin one. With the default wait, 20 characters take 0.6 + 2 + 1.5 = 4.1 seconds.
    const float reading = kReadingSecondsPerCharacter * Kyth::DecodeUtf8(conversation_text_).size();
    waiting_.Kill();
    waiting_ = After(DefaultWaitTime + reading + kReadingPauseSeconds, [this] { Invoke(open_complete_); });
}

void ConversationInCtrl::StopWait() {
    // Cleared along with the timer, so a wait started before the next line opens has no old action
    // left to run.
    open_complete_ = nullptr;
    waiting_.Kill();
}

/*
 * Steps through the rows of a chapter's conversation, then leaves the scene. StartOrder stages the
 * row at order_: it closes the boxes that are active, and their closing actions reopen the one the
 * row needs and hide the other. A tap passes through onSkip to GoNext, which first lets a
 * departing figure out; OnNextOrder then raises order_ and starts the next row or ends. onEnd
 * fades out what is still shown, and GoEnd hands over to the scene control, whose routine picks
 * the next screen.
 */
#include "story/conversation/conversation_ctrl.h"

#include "shell/game.h"

namespace {

constexpr float kSpeed = SpeedManager::ChapterConversationSceneSpeed;
constexpr double kSecondsBetweenTaps = 0.25;
constexpr float kPanDistance = 128;
constexpr char kPanTween[] = "BGMovLocalPosition";

// Any other side means the centre, so a row that comes in from "Left" and names no way out pans
// from x = -128 to 0.
Vec3 GetApproachV3(std::string_view side) {
    if (side == "Right") return {kPanDistance, 0, 0};
    if (side == "Left") return {-kPanDistance, 0, 0};
    return Vec3(0);
}

// Lists each speaker once, in order of first appearance: rows by A, B, a narration and A give A,
// B.
std::vector<std::string> SpeakersOf(const std::vector<JsonCollection::ChapterConversation>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) {
        if (!row.IsNarration() && std::ranges::count(ids, row.CharacterID) == 0) ids.push_back(row.CharacterID);
    }
    return ids;
}

}  // namespace

void ChapterConversationSceneControl::OnStart() {
    Scenes::SetActive("ChapterConversation");
    WindowUtils::OpenTestInfo();
}

Routine ChapterConversationSceneControl::Leave() {
    // An empty script ends while the curtain is still opening, and a change asked for then would be dropped.
    co_await Until([] { return !WindowUtils::IsChangingScreen(); });
    MySingleton& user = MySingleton::Instance();
    if (!user.AfterGame) {
        WindowUtils::ChangeScreen("Game");
    } else if (user.PractiseOver()) {
        user.ContinuNextStage = true;
        WindowUtils::ChangeScreen("ServerMap");
    } else {
        WindowUtils::ChangeScreen("StartScene");
    }
    // Cleared after the choice above has read it, so the next conversation leads to the battle
    // unless the flag is set again.
    user.AfterGame = false;
}

void ConversationCtrl::OnWake() {
    // Has to come before the rows are copied from the configuration. OnStart relies on rows_ being
    // filled by then.
    ApplicationManager::Instance().LoadChapterConversation();
    rows_ = AppConfig().ChapterConversationCollection.ConverList;
    conCharactersCtrl->StartLoadChapter(SpeakersOf(rows_));
}

void ConversationCtrl::OnStart() {
    skip_action_ = true;
    conversationIn->Initialize();
    ConStoryIn->Initialize();
    conCharactersCtrl->Initialize(AppConfig().CharacterSet, {rows_});
    if (!rows_.empty()) return StartOrder();
    Log::Error("The conversation of \"{}\" has no rows", MySingleton::Instance().ChapterConversationChapterID);
    onEnd();
}

JsonCollection::ConversationText ConversationCtrl::RowText() const {
    const auto& texts = AppConfig().ConversationText.ConverTextList;
    const auto* text = KythCore::FindBy(texts, &JsonCollection::ConversationText::ID, Row().ConversationID);
    if (!text) Log::Fault("no conversation text \"{}\"", Row().ConversationID);
    return text ? *text : JsonCollection::ConversationText{};
}

void ConversationCtrl::StartOrder() {
    conCharactersCtrl->ifChapterIsOut();
    if (Row().IsNarration()) {
        if (!ConStoryIn->StoryInIsActive()) ConStoryIn->ShowStoryIn();
    } else {
        if (!conversationIn->ConversationInIsActive()) conversationIn->ShowConversationIn();
        conCharactersCtrl->StartNewChapter(order_);
    }

    // A box that was just shown is closed as well, so both kinds of row open from the same closing
    // action. Going from speech to narration, both boxes are active: the narration closes and
    // reopens with its text, while the speech box closes and is then hidden.
    if (ConStoryIn->StoryInIsActive()) ConStoryIn->StoryInClose([this] { ReopenNarration(); });
    if (conversationIn->ConversationInIsActive()) conversationIn->ConversationClose([this] { ReopenSpeech(); });

    // The test for the first row comes first, since there is no row before it to compare with. A
    // new background closes in 0.25 and opens in 0.75 of kSpeed. A narration that keeps its
    // background takes 0.5 and 1.5, because its pan has to start afresh; a speech that keeps it
    // leaves the picture alone.
    if (order_ == 0 || Row().Background != rows_[order_ - 1].Background) {
        BackgroundClose(0.25f);
    } else if (Row().IsNarration()) {
        BackgroundClose(0.5f);
    }
}

void ConversationCtrl::ReopenNarration() {
    if (!Row().IsNarration()) return ConStoryIn->HideStoryIn();
    ConStoryIn->StoryInOpen(RowText().Conversation, StoryColor);
}

void ConversationCtrl::ReopenSpeech() {
    if (Row().IsNarration()) return conversationIn->HideConversationIn();
    const JsonCollection::ConversationText text = RowText();
    conversationIn->ConversationOpen(text.Conversation, text.ConversationName, [this] { GoNext(); });
}

void ConversationCtrl::BackgroundClose(float time) {
    backgroundEffectCtrl->BGVisibleClose(time * kSpeed, [this, time] {
        // The old pan is stopped before the position is set, or it would go on moving the picture
        // away from its new start. A speech row gets the centre and no pan.
        KillTweens(kPanTween);
        const Vec3 start = Row().IsNarration() ? GetApproachV3(Row().ApproachIn) : Vec3(0);
        BGMov->SetLocalPosition(start);
        if (Row().IsNarration()) {
            Log::Info("({}, {}, {})", start.x, start.y, start.z);
            MoveLocalTo(BGMov, GetApproachV3(Row().ApproachOut), Row().InTime * kSpeed).SetId(kPanTween);
        }
        BackgroundOpen(3 * time);
    });
}

void ConversationCtrl::BackgroundOpen(float time) {
    backgroundEffectCtrl->SetBackground(Row().Background, Row().BackgroundType);
    backgroundEffectCtrl->BGVisibleOpen(kSpeed * time);
}

void ConversationCtrl::onSkip() {
    if (is_end_ || !skip_action_) return;
    conCharactersCtrl->StopTweens();
    // Drops the automatic advance, which would otherwise move on a second time after this tap.
    conversationIn->StopWait();
    GoNext();
}

void ConversationCtrl::AllSkip() {
    Log::Info("Skip按鈕");
    onEnd();
}

void ConversationCtrl::GoNext() {
    // Taps are refused until OnNextOrder, so a second one during the figure's way out cannot skip
    // a row.
    skip_action_ = false;
    if (conCharactersCtrl->ChapterObj() && conCharactersCtrl->CkChapterIsOut()) {
        conCharactersCtrl->ChapterMoveOut([this] { OnNextOrder(); });
    } else {
        OnNextOrder();
    }
}

void ConversationCtrl::OnNextOrder() {
    // The skip button may have ended the conversation while a figure was on its way out, and its
    // late action must not start another row.
    if (is_end_) return;
    skip_action_ = true;
    if (++order_ < AllOrder()) {
        StartOrder();
    } else {
        onEnd();
    }
}

void ConversationCtrl::onEnd() {
    // Reached from the last row, an empty script and the skip button; whichever comes first does
    // the work.
    if (std::exchange(is_end_, true)) return;
    SkipBtn->SetActive(false);
    conCharactersCtrl->DestroyFigure();
    backgroundEffectCtrl->BGVisibleClose(0.2f);

    const bool speaks = conversationIn->ConversationInIsActive();
    const bool narrates = ConStoryIn->StoryInIsActive();
    if (speaks) {
        conversationIn->ConversationClose([this] {
            // Both boxes can be active in the middle of a change of rows. Each closing then calls
            // GoEnd, and has_left_ lets the first one through.
            GoEnd();
            conversationIn->HideConversationIn();
        });
    }
    if (narrates) {
        ConStoryIn->StoryInClose([this] {
            GoEnd();
            ConStoryIn->HideStoryIn();
        });
    }
    if (!speaks && !narrates) GoEnd();
}

void ConversationCtrl::GoEnd() {
    if (std::exchange(has_left_, true)) return;
    Log::Info("End");
    Scontrol->OnNext();
}

void ChapterConversationBtn::OnPointerDown(const PointerEvent&) {
    // The wait counts from the last tap that was passed on, so ignored taps do not prolong it.
    if (Time::Now() <= on_time_ + kSecondsBetweenTaps) return;
    Log::Info("{}:{}", Time::Now(), on_time_);
    conversationCtrl->onSkip();
    on_time_ = Time::Now();
}

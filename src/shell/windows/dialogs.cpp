/*
 * Fills in the dialogs and runs the callers' actions when a button is pressed or a wait is over.
 * Some dialogs close first and then act, others act under a guard and then close. The waiting
 * dialog is driven by time: SetInit must store its settings before OnStart reads them, and its
 * routines then time the actions and animate the title.
 */
#include "shell/windows/dialogs.h"

#include "core/text.h"
#include "shell/audio/audio_manager.h"

namespace {

constexpr float kRoomAroundContent = 250;
constexpr float kWaitingLeadSeconds = 0.5f;
constexpr float kDotSeconds = 0.5f;
constexpr int kMaxDots = 3;
constexpr float kSpinnerDegreesPerFrame = -5;

// For the dialogs that act before they close: an action that throws must not leave them up for good.
void RunGuarded(const Action& action) {
    Log::Guard("dialog action", [&] { Invoke(action); });
}

}  // namespace

void TextDialog::SetText(std::string title, std::string content) {
    TitleText->SetText(std::move(title));
    ContentText->SetText(std::move(content));
}

void WarningDialog::OnWake() { PlaySound("Sound_UI_Warring"); }

// A text too long for the screen shrinks instead, so that the buttons stay within reach.
Routine WarningDialog::FitToContent() {
    // Waits so that text set in this frame is in place before it is measured.
    co_await EndOfFrame();
    // Counted in characters, not bytes: a text of none or one leaves the dialog at the size it
    // has.
    if (Kyth::DecodeUtf8(ContentText->GetText()).size() < 2) co_return;
    const float height = std::min(ContentText->PreferredHeight() + kRoomAroundContent, Engine::Screen::kWorldHeight);
    BGRTF->SetSizeDelta({BGRTF->SizeDelta().x, height});
}

void AlertDialogControl::SetText(std::string title, std::string content, std::string button_text, bool is_warning) {
    TextDialog::SetText(std::move(title), std::move(content));
    ButtonText->SetText(std::move(button_text));
    WarningIcon->SetActive(is_warning);
    MessageIcon->SetActive(!is_warning);
}

void AlertDialogControl::OnAcceptButtonPressed() {
    PlaySound(kSmallButtonClickSound);
    // Closing comes first, so an action that throws cannot leave the dialog up.
    Close();
    Invoke(OnAccept);
}

void ConfirmationDialogControl::SetText(std::string title, std::string content, std::string cancel_text,
                                        std::string yes_text) {
    SetText(std::move(title), std::move(content));
    CencelButtonText->SetText(std::move(cancel_text));
    YesButtonText->SetText(std::move(yes_text));
}

void ConfirmationDialogControl::Answer(const Action& action) {
    PlaySound(kSmallButtonClickSound);
    RunGuarded(action);
    Close();
}

void MessageDialogControl::OnAcceptButtonPressed() {
    RunGuarded(OnAccept);
    Close();
}

// The first and third texts are ignored; only the amount is shown.
void BounsAlertDialogControl::SetText(const std::string&, std::string money_text, const std::string&) {
    MoneyText->SetText(std::move(money_text));
    Pop->SetSizeDelta({0, 100});
    ResizeTo(Pop, {0, 150}, 0.5f);
    MissionBackEffect->Play();
}

void BounsAlertDialogControl::OnAcceptButtonPressed() {
    Close();
    Invoke(OnAccept);
}

void WaitingDialogControl::SetInit(std::string title, bool loop, float wait_seconds) {
    TextString = std::move(title);
    isWaitCallClose = loop;
    WaitTime = wait_seconds;
}

void WaitingDialogControl::OnStart() {
    // Without a title there are no dots to animate, and the spinner moves to the world's origin
    // instead.
    if (TextString.empty()) {
        LoadingImg->Owner().SetPosition(Vec3(0));
    } else {
        StartRoutine(ShowDots());
    }
    StartRoutine(RunActions());
}

void WaitingDialogControl::OnUpdate() { LoadingImg->Owner().Rotate({0, 0, kSpinnerDegreesPerFrame}); }

Routine WaitingDialogControl::RunActions() {
    co_await Seconds(kWaitingLeadSeconds);
    // With a WaitTime of 2, a looping dialog runs OnOpen after 2.5 seconds and does not close
    // itself here; any other runs OnOpen after 0.5 and OnSuccess after 2.5, then closes.
    if (isWaitCallClose) {
        co_await Seconds(WaitTime);
    } else {
        StartRoutine(SucceedAfterWait());
    }
    Invoke(OnOpen);
}

Routine WaitingDialogControl::SucceedAfterWait() {
    co_await Seconds(WaitTime);
    RunGuarded(OnSuccess);
    Close();
}

Routine WaitingDialogControl::ShowDots() {
    // Counts 0, 1, 2, 3 and back to 0, since (3 + 1) % 4 is 0; one round takes 2 seconds.
    for (int dots = 0;; dots = (dots + 1) % (kMaxDots + 1)) {
        TitleText->SetText(TextString + std::string(dots, '.'));
        co_await Seconds(kDotSeconds);
    }
}

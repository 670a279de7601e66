/*
 * Drives the window functions inside a running game and checks which dialogs and screens end up
 * loaded. A dialog is a scene, so a test opens one, lets frames or seconds pass, clicks, and then
 * counts the loaded scenes of that name. Actions handed to the windows append a word to `ran`, so
 * its contents show which of them ran and in what order. Opening takes time, so the game must
 * advance before a test looks for a window.
 */
#include <gmock/gmock.h>

#include "shell/windows/dialogs.h"
#include "support/game/shell_game.h"

namespace {

using ClientCore::WindowManager;
using testing::ElementsAre;
using Testing::ShellGame;

constexpr char kWarning[] = "sound_ui_warring";
constexpr char kClick[] = "sound_ui_smallbutton_click";

class Windows : public testing::Test {
protected:
    Windows() { game.WaitForScreen("ModeSelect"); }

    static int Copies(const std::string& scene) { return std::ranges::count(Scenes::LoadedNames(), scene); }
    // The action holds a pointer to the fixture, so it must not run after the test has ended.
    Action Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }

    ShellGame game{{.Scene = "ModeSelect", .EmptyScenes = {"Loading", "Next", "Other"}}};
    std::vector<std::string> ran;
};

// The second call comes while the first dialog is still on its way. Neither a second copy nor the
// action "second" may be left over once OK is clicked.
TEST_F(Windows, ASecondOpenIsDroppedWithItsAction) {
    WindowUtils::OpenAlartDialog("Title", "first", true, Note("first"));
    WindowUtils::OpenAlartDialog("Title", "second", true, Note("second"));
    game.Click("\"OK\"");
    game.Step(5);
    EXPECT_THAT(ran, ElementsAre("first"));
    EXPECT_EQ(Copies("AlertDialog"), 0);
}

// Closing cancels a load in progress, and "discarded" is never run. The reopening right after it
// must yield one copy, not two.
TEST_F(Windows, OneClosedWhileItLoadsNeverArrives) {
    WindowManager::Instance().OpenWindow("MessageDialog", Note("discarded"));
    WindowManager::Instance().CloseWindow("MessageDialog");
    WindowManager::Instance().OpenWindow("MessageDialog", Note("opened"), Note("closed"));
    game.Step(3);
    EXPECT_EQ(Copies("MessageDialog"), 1);
    WindowManager::Instance().CloseWindow("MessageDialog");
    EXPECT_EQ(Copies("MessageDialog"), 0);
    EXPECT_THAT(ran, ElementsAre("opened", "closed"));
}

// Unloading the scene bypasses the window functions, which must not go on treating the window as
// open. BarGround tells the two openings apart: it appears with true and not with false.
TEST_F(Windows, OneUnloadedDirectlyCanBeOpenedAgain) {
    WindowUtils::OpenTitleInfo(true);
    game.WaitFor("BarGround");
    Scenes::Unload("TitleInfo");
    WindowUtils::OpenTitleInfo(false);
    game.WaitFor("PlayerName");
    game.ExpectNo("BarGround");
}

// An alert is gone before its action runs, so that action can open the next alert. A confirmation
// is still open while its action runs, so the nested "two" is dropped.
TEST_F(Windows, AnAlertClosesThenActsAndAConfirmationActsThenCloses) {
    WindowUtils::OpenAlartDialog("", "one", false, [] { WindowUtils::OpenAlartDialog("", "two", true, {}, "Done"); });
    game.WaitFor("MessageIcon");
    game.Click("Accept");
    game.WaitFor("WarningIcon");
    game.Click("\"Done\"");
    EXPECT_THAT(game.TakeSounds(), ElementsAre(kWarning, kClick, kWarning, kClick));

    WindowUtils::Confirm("one", [] { WindowUtils::Confirm("two", {}); });
    game.Click("Accept");
    game.Step(5);
    EXPECT_EQ(Copies("ConfirmationDialog"), 0);

    // The labels come as "No", "Yes" but the actions as yes, no, so the last action belongs to the
    // first label.
    WindowUtils::OpenConfirmationDialog("", "three", "No", "Yes", Note("yes"), Note("no"));
    game.Click("\"No\"");
    EXPECT_THAT(ran, ElementsAre("no"));
    // Two warnings, from "one" and "three". A third would mean that the nested confirmation had
    // opened.
    EXPECT_THAT(game.TakeSounds(), ElementsAre(kWarning, kClick, kWarning, kClick));
}

TEST_F(Windows, EveryDialogBlocksWhatLiesBeneathAndFitsALongText) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += "A rather long sentence that needs room. ";
    const std::pair<std::string, Action> dialogs[] = {
        {"AlertDialog", [&] { WindowUtils::OpenAlartDialog("Title", text); }},
        {"ConfirmationDialog", [&] { WindowUtils::Confirm(text, {}); }},
        {"MessageDialog", [&] { WindowUtils::OpenMessageDialog("Title", text + text + text); }},
        {"BounsAlertDialog", [] { WindowUtils::OpenBounsAlartDialog("", "1000", ""); }},
        {"WaitingDialog", [] { WindowUtils::OpenWaitingDialog("caller", "Wait", true, 0, {}); }},
    };
    for (const auto& [id, open] : dialogs) {
        SCOPED_TRACE(id);
        open();
        game.Wait(0.6f);
        EXPECT_FALSE(Drive::Locate("Offline").value().Reachable);
        EXPECT_THAT(Drive::OverflowingTexts(), testing::IsEmpty());
        // Where the dialog is a WarningDialog, its background must grow with the text: a preferred
        // height of 400 gives 650.
        if (const auto dialog = Scenes::FindFirst<WarningDialog>()) {
            EXPECT_EQ(dialog->BGRTF->Size().y, dialog->ContentText->PreferredHeight() + 250);
        }
        id == "WaitingDialog" ? WindowUtils::CloseWaitingDialog("caller") : game.Click("Accept");
        EXPECT_EQ(Copies(id), 0);
    }
}

// Openings are counted per caller: a twice and b once make three. Closing a leaves two, "unknown"
// changes nothing, b leaves one, and the second a removes the dialog. Later openings lose their
// actions.
TEST_F(Windows, TheWaitingDialogStaysUntilItsLastCallerHasGone) {
    WindowUtils::OpenWaitingDialog("a", "Wait", true, 0, Note("a opened"), Note("a succeeded"));
    WindowUtils::OpenWaitingDialog("a", "", true, 0, Note("dropped"));
    WindowUtils::OpenWaitingDialog("b", "", true, 0, Note("dropped"));
    game.Wait(0.45f);
    EXPECT_THAT(ran, testing::IsEmpty());
    game.Wait(0.8f);
    game.Expect("\"Wait..\"");
    EXPECT_THAT(ran, ElementsAre("a opened"));
    for (const char* caller : {"a", "unknown", "b", "a"}) {
        EXPECT_EQ(Copies("WaitingDialog"), 1);
        WindowUtils::CloseWaitingDialog(caller);
    }
    EXPECT_EQ(Copies("WaitingDialog"), 0);
}

TEST_F(Windows, AWaitingDialogThatDoesNotLoopClosesItself) {
    WindowUtils::OpenWaitingDialog("a", "", false, 1, Note("opened"), Note("succeeded"), Note("failed"));
    game.Wait(1);
    EXPECT_THAT(ran, ElementsAre("opened"));
    game.Wait(0.7f);
    EXPECT_THAT(ran, ElementsAre("opened", "succeeded"));
    EXPECT_EQ(Copies("WaitingDialog"), 0);
}

// A change to the current screen does nothing, and one requested during another is dropped. The
// action for Next must run before that scene is loaded, or it notes "too late".
TEST_F(Windows, TheCurtainCoversActsLoadsAndTakesThePointerUntilItIsGone) {
    WindowUtils::OpenChangeLoading("ModeSelect", Note("already there"));
    WindowUtils::OpenChangeLoading("Next", [&] { ran.push_back(Copies("Next") ? "too late" : "covered"); });
    WindowUtils::OpenChangeLoading("Other", Note("dropped"));
    game.Wait(0.45f);
    EXPECT_THAT(ran, testing::IsEmpty());
    while (WindowUtils::IsChangingScreen()) {
        ASSERT_FALSE(Drive::Locate("Offline").value().Reachable);
        game.Step();
    }
    EXPECT_THAT(ran, ElementsAre("covered"));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("ModeSelect", "TouchEffect", "Next"));
}

TEST_F(Windows, TheBlackSceneLeadsToTheLoginWithoutTheSharedWindows) {
    WindowUtils::OpenTitleInfo(true);
    WindowUtils::OpenMainMenu();
    WindowUtils::OpenTestInfo();
    WindowUtils::ChangeScreen("EmptyBlack", WindowUtils::Closing::Nothing);
    game.WaitForScreen("Loading");
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("TouchEffect", "Loading")) << "touches still show";
}

// Assigning `user_name` alone leaves the bar as it was; the currency setters refresh it, name
// included. The name's tag is shown as plain text, and -5 is padded to a sign and six digits.
TEST_F(Windows, TheTitleBarFollowsTheCurrencies) {
    WindowUtils::OpenTitleInfo(true);
    game.WaitFor("\"Player\"");
    MySingleton& user = MySingleton::Instance();
    user.user_name = "<b>Wren";
    game.Step();
    game.Expect("\"Player\"");
    user.Set_user_gold(1234567);
    user.Set_user_diamond(-5);
    EXPECT_THAT(Drive::VisibleTexts(), testing::IsSupersetOf({"<b>Wren", "1234567", "-000005"}));
}

}  // namespace

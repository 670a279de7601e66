#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "core/files.h"

#include "net/url.h"
#include "online/common.h"
#include "online/publisher/tu_sdk_manager.h"
#include "online/websocket_bridge.h"
#include "shell/application/player_prefs_manager.h"
#include "shell/game.h"
#include "support/game/online_game.h"
#include "support/game/pointer_player.h"

namespace {

using testing::ElementsAre;

// A target in quotes is looked up by its shown text, a bare one by its path.
std::string Quoted(const std::string& text) { return '"' + text + '"'; }
std::string TextOf(std::string_view path) { return Scenes::Find(path)->Get<Text>()->GetText(); }

class Login : public testing::Test {
protected:
    Login() {
        Net::SetBrowser([this](const std::string& url) { opened_.push_back(url); });
    }
    // The recorder set in the constructor captures this object, so it must not outlive it.
    ~Login() override { Net::SetBrowser(nullptr); }

    void Launch(const std::string& profile = "default") { game_ = &online_.Launch("Loading", profile); }

    void Click(std::initializer_list<const char*> targets) {
        for (const char* target : targets) game_->Click(target);
    }

    void AcceptAlert(const std::string& text) {
        game_->WaitFor(Quoted(text));
        game_->Click("Alert/Frame/Accept");
    }

    void LaunchToChoice(const std::string& profile = "default") {
        Launch(profile);
        Click({"Notice/Enter", "Privacy/Agree", "Terms/Agree", "Consent/Confirm"});
    }

    // Gives the user's id.
    std::string ReachStartScene() {
        game_->WaitForScreen("StartScene");
        // The scene can be up while requests are still running, so the user's id is read only
        // after they are answered.
        Testing::WaitForAnswers(*game_);
        EXPECT_FALSE(Scenes::IsLoaded("Loading"));
        EXPECT_FALSE(Scenes::IsLoaded("WaitingDialog"));
        return MySingleton::Instance().user_id;
    }

    // From the start scene, through each narration and conversation, by pointer alone.
    void WinThePracticeStages() {
        for (const char* stage : {"chapter0.1", "chapter0.2", "chapter0.3"}) {
            SCOPED_TRACE(stage);
            // The tap limit keeps a stuck conversation from looping for good. The wait below then
            // reports it.
            for (int taps = 0; taps < 1000 && !Scenes::IsLoaded("Game"); ++taps) game_->Tap("0,0");
            game_->WaitForScreen("Game");
            EXPECT_EQ(MySingleton::Instance().ChapterID(), stage);
            Testing::PointerPlayer hand(*game_);
            ASSERT_TRUE(hand.PlayToTheEnd());
            hand.Leave();
            // Without this wait the next pass would find the old "Game" still loaded, skip its
            // taps and check the wrong stage.
            game_->WaitUntil([] { return !Scenes::IsLoaded("Game"); }, "the end of the match");
            Testing::WaitForAnswers(*game_);
        }
        EXPECT_TRUE(MySingleton::Instance().PractiseOver());
    }

    Testing::OnlineGame online_;
    // Refers to the options of the servers themselves. Tests restart the servers after a change,
    // before they look for its effect.
    StandIn::Catalog& catalog_ = online_.Servers.Options.Offer;
    Testing::DrivenGame* game_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(Login, AGuestKeepsItsProgressOverRestartsAndOnAnotherProfile) {
    const Log::Capture log;
    Launch();
    // Privacy is left out on purpose: confirming must raise an alert and leave the panel open for
    // the missing consent.
    Click({"Notice/Enter", "Terms/Agree", "Consent/Confirm"});
    AcceptAlert(UiText("Loading_UI_08"));
    Click({"Privacy/Agree", "Consent/Confirm", "AsGuest", "Guest/Cancel", "AsGuest", "Guest/Confirm"});
    game_->WaitFor("RememberCode");
    // Kept for the second profile, where the code is the only way back to this account.
    const std::string code = TextOf("Plate/Code");
    Click({"SignIn"});
    const std::string user = ReachStartScene();
    WinThePracticeStages();
    for (const std::string& secret : {code, MySingleton::Instance().user_guid, MySingleton::Instance().user_token_id}) {
        EXPECT_FALSE(log.Contains(secret));
    }

    Launch();
    online_.Servers.Restart();
    // With a stored account the notice is the only step left, and no consents or sign-in choices
    // follow.
    Click({"Notice/Enter"});
    EXPECT_EQ(ReachStartScene(), user);
    EXPECT_TRUE(MySingleton::Instance().PractiseOver());

    LaunchToChoice("second");
    // The field is still empty here, so the first confirmation has to be refused.
    Click({"ByCode", "CodeEntry/Confirm"});
    AcceptAlert("No account has this code");
    Click({"CodeEntry/Field"});
    game_->Type(code);
    Click({"CodeEntry/Confirm"});
    EXPECT_EQ(ReachStartScene(), user);
}

TEST_F(Login, TheStartSceneNarratesTheServersChapter) {
    online_.Servers.PassStages(online_.Account, 1);
    Launch();
    // Written after the launch but before the notice is closed, so the login finds this account as
    // a stored one.
    PlayerPrefsManager::Set_user_guid(online_.Account.Guid);
    Click({"Notice/Enter"});
    ReachStartScene();
    // One stage has been passed, so the narration must come from the second.
    EXPECT_EQ(MySingleton::Instance().ChapterConversationChapterID, "chapter0.2");
}

TEST_F(Login, ThePublishersButtonSignsIn) {
    LaunchToChoice();
    Click({"ByPublisher", "SignIn"});
    ReachStartScene();
    EXPECT_EQ(MySingleton::Instance().user_is_device_binding, 1);
}

TEST_F(Login, ANameIsFilteredAndARefusedOneReturnsToItsPanel) {
    LaunchToChoice();
    Click({"ByFacebook", "NameEntry/Confirm"});
    game_->Expect(Quoted(UiText("Loading_UI_11")));
    Click({"NameEntry/Field"});
    game_->Type("ad min!");
    game_->Expect(Quoted(UiText("Loading_UI_10")));
    Click({"NameEntry/Confirm", "Confirmation/Frame/Accept"});
    AcceptAlert("This name cannot be used");
    // The refused attempt has already stored an account. The second name must go to that one, so
    // the id is compared again at the end.
    const std::string guid = PlayerPrefsManager::Get_user_guid();

    Scenes::Find("NameEntry/Field")->Get<InputField>()->SetText("旅人é_1");
    Click({"NameEntry/Confirm", "Confirmation/Frame/Accept", "SignIn"});
    ReachStartScene();
    // The filter drops the accented letter and keeps the Chinese characters, the underscore and
    // the digit.
    EXPECT_EQ(MySingleton::Instance().user_name, "旅人_1");
    EXPECT_EQ(MySingleton::Instance().user_guid, guid);
}

TEST_F(Login, ABlockingNoticeOffersOnlyARestartAfterTenSeconds) {
    // The first notice does not block, so its button leads on. The second blocks, so the third
    // must not be reached.
    catalog_.Notices = {{false, "file:///etc/passwd", {{"en", "First"}}},
                        {true, "https://example.com/status", {{"en", "Closed"}}},
                        {false, "", {{"en", "Never"}}}};
    online_.Servers.Restart();
    Launch();
    Click({"Notice/Link", "Notice/Enter"});
    game_->Expect(Quoted("Retry[9]"));
    game_->Wait(9);
    // The countdown is still running, so this tap must change nothing: the "Closed" notice is
    // still there below.
    game_->Tap("Notice/Enter");
    Click({"Notice/Link"});
    game_->Expect(Quoted("Closed"));
    // The link was clicked on both notices, but the file address of the first must not reach the
    // browser.
    EXPECT_THAT(opened_, ElementsAre("https://example.com/status"));

    catalog_.Notices.clear();
    online_.Servers.Restart();
    // 9 and 1.5 seconds together pass the ten, so the button works again and starts the login
    // over, now without notices.
    game_->Wait(1.5f);
    Click({"Notice/Enter"});
    game_->WaitFor("Consent");
}

TEST_F(Login, OnlyAHigherNumberAsTheVersionStopsTheLogin) {
    catalog_.Notices.clear();
    // The one version that stops the login comes last, because its alert has to be still open
    // after the loop.
    for (const char* version : {"151", "152.0", "", "152"}) {
        catalog_.Version = version;
        online_.Servers.Restart();
        Launch();
        // Waits for either outcome, so a wrong one fails at the check below instead of running out
        // of time.
        game_->WaitUntil([&] { return game_->Sees("Splash") || Online::IsAlertOpen(); }, "the version check");
        EXPECT_EQ(Online::IsAlertOpen(), catalog_.Version == "152") << version;
    }
    AcceptAlert(UiText("Warring_Message_19"));
    game_->Wait(5);
    EXPECT_THAT(opened_, ElementsAre(catalog_.UpdateUrl));
    EXPECT_FALSE(game_->Sees("Consent"));
}

TEST_F(Login, FailedStepsAreRetriedAndOnlyARefusalForgetsTheAccount) {
    online_.Servers.Stop();
    Launch();
    PlayerPrefsManager::Set_user_guid("unknown to the server");
    game_->WaitFor(Quoted(UiText("Loading_UI_15")));
    online_.Servers.Restart();
    Click({"Alert/Frame/Accept", "Notice/Enter"});
    game_->WaitFor("Splash");

    online_.Servers.Stop();
    {
        // Takes over the login port while the real servers are stopped. The braces end it before
        // Restart needs the port again.
        StandIn::WebServer proxy(online_.Servers.Address());
        proxy.ServeHttp(ServerPorts::kLogin, [](const auto&) {
            return StandIn::WebResponse{502, "<html>Bad Gateway"};
        });
        game_->WaitFor(Quoted(UiText("Loading_UI_15")));
    }
    EXPECT_FALSE(Scenes::IsLoaded("WaitingDialog"));
    // A bad gateway is no answer about the account, so the stored id has to survive it.
    EXPECT_NE(PlayerPrefsManager::Get_user_guid(), "");

    online_.Servers.Restart();
    Click({"Alert/Frame/Accept"});
    // Now the server itself refuses the unknown id. Only this clears it and brings back the
    // consents.
    AcceptAlert("失敗");
    game_->WaitFor("Consent");
    EXPECT_EQ(PlayerPrefsManager::Get_user_guid(), "");
}

TEST_F(Login, AServerKeyThatCannotBeUsedSendsNothingAndLeadsBackToTheLoginEachTime) {
    const std::filesystem::path settings = online_.Home.Path() / "settings.json";
    const std::filesystem::path large_key = online_.Home.Path() / "large_key.pem";
    const std::string make_large_key = fmt::format(
        "openssl genrsa 3072 2>/dev/null | openssl rsa -pubout 2>/dev/null | tr -d '\\n' >'{}'", large_key.string());
    ASSERT_EQ(std::system(make_large_key.c_str()), 0);
    // The names double as profiles, so each case starts without an account left by the one before.
    // The large key has 3072 bits, a size the expected log line rules out.
    const std::map<std::string, std::optional<std::string>> keys = {
        {"none", std::nullopt}, {"empty", ""}, {"large", Kyth::ReadFile(large_key)}};

    for (const auto& [profile, key] : keys) {
        SCOPED_TRACE(profile);
        Kyth::JsonValue document = Kyth::ParseJson(*Kyth::ReadFile(settings));
        // Erased first in each case, so "none" has no key at all while the other two put theirs
        // back.
        document.as_object().erase("PublicKey");
        if (key) document.as_object()["PublicKey"] = *key;
        Kyth::ReplaceFile(settings, Kyth::PrintJson(document));

        const Log::Capture log;
        LaunchToChoice(profile);
        Click({"AsGuest", "Guest/Confirm"});
        game_->WaitFor("RememberCode");
        Click({"SignIn"});
        game_->WaitFor(Quoted(UiText("Warring_Message_20")));
        game_->Expect(Quoted(UiText("Loading_UI_14")));
        AcceptAlert(UiText("Warring_Message_20"));
        game_->WaitForScreen("EmptyBlack");
        EXPECT_TRUE(log.Contains("pem file content is incorrect, Only support the key size is 1024 or 2048"));
        EXPECT_FALSE(log.Contains("WebSocket Send"));
        EXPECT_TRUE(MySingleton::Instance().IsNetAPIOfflineMode);
        EXPECT_FALSE(Scenes::IsLoaded("StartScene"));

        // The login runs again as at any start: its notice, and the stored account's sign-in, which meets the same
        // alert with nothing left over from the first.
        game_->WaitForScreen("Loading");
        Click({"Notice/Enter"});
        game_->WaitFor(Quoted(UiText("Warring_Message_20")));
        // Exactly one waiting entry: one left from the first attempt would appear here as a
        // second.
        EXPECT_THAT(WindowUtils::OpenWaitingDialogIDList(), ElementsAre("OnLoginSure"));
        // Without a stored account, the same road ends at the sign-in choices.
        PlayerPrefsManager::Set_user_guid("");
        AcceptAlert(UiText("Warring_Message_20"));
        game_->WaitForScreen("Loading");
        Click({"Notice/Enter", "Privacy/Agree", "Terms/Agree", "Consent/Confirm"});
        game_->WaitFor("AsGuest");
        EXPECT_THAT(WindowUtils::OpenWaitingDialogIDList(), testing::IsEmpty());
    }
}

TEST_F(Login, ThePublisherBridgeReadsOnlyLoginCallbacks) {
    const Log::Capture log;
    game_ = &online_.Launch("ApiTest");
    Click({"Pay", "ReloadSave", "UploadSave", "CreateSave", "Login"});
    game_->WaitUntil([&] { return log.Contains("response.result: 1"); }, "the probe's answer");
    EXPECT_TRUE(log.Contains("buyResult"));

    std::vector<std::string> logins;
    TUSdkManager& bridge = TUSdkManager::Instance();
    bridge.LoginResponAction = [&](auto user, auto time, auto sign) {
        logins.push_back(user + "," + time + "," + sign);
    };
    for (const char* text : {"login|ann||SIGN|17", "login|ann|x", "loginCancelled", "", "other|a|b|c|d"})
        bridge.getResponse(text);
    EXPECT_THAT(logins, ElementsAre("ann,17,SIGN", ",,"));
    // The sign is handed to the action but must stay out of the log.
    EXPECT_FALSE(log.Contains("SIGN"));
}

}  // namespace

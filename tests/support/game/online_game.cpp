/*
 * Starts games against local servers and signs them in without the login screen. SignIn stores the
 * account, asks the login server for a token, copies the answer into the shared user data and only
 * then opens the socket. OnlineGame keeps the home and the account while its game is replaced, so
 * stored data lives on from one launch to the next.
 */
#include "support/game/online_game.h"

#include "data/api/http_messages.h"
#include "online/socket/web_socket_singleton.h"
#include "online/websocket_bridge.h"
#include "shell/application/player_prefs_manager.h"
#include "shell/game.h"

namespace Testing {

void SignIn(DrivenGame& game, const TestAccount& account) {
    PlayerPrefsManager::Set_user_guid(account.Guid);
    PlayerPrefsManager::Set_remember_guid(account.RememberCode);
    MySingleton& user = MySingleton::Instance();
    const GetLoginAsk ask{.user_guid = account.Guid, .user_language = ApplicationManager::Instance().Set_Language()};
    const auto login = Kyth::FromJsonValue<GetLoginResponse>(
        HttpApi(user.ApiServerIP).Post(ServerPorts::kLogin, "Login/GetLogin", Kyth::ToJsonValue(ask)));
    user.user_guid = account.Guid;
    user.user_remember_guid = account.RememberCode;
    user.user_token_id = login.user_token_id;
    user.user_id = login.user_id;
    user.user_name = login.user_name;

    // The flag is shared with the callback, so it stays valid even if the wait below throws and
    // the connection opens later.
    const auto opened = std::make_shared<bool>(false);
    WebSocketBridge::ToConnect([opened] { *opened = true; });
    game.WaitUntil([&] { return *opened; }, "the connection");
    WaitForAnswers(game);
}

void WaitForAnswers(DrivenGame& game) {
    game.WaitUntil([] { return WebSocketSingleton::Instance().UnansweredTexts().empty(); }, "the server's answers");
}

DrivenGame& OnlineGame::Start(const std::string& scene, const std::string& language) {
    // Launches without a scene, so that the requested one loads only after the sign-in and finds
    // the user data filled.
    DrivenGame& game = Launch("", "default", language);
    SignIn(game, Account);
    if (!scene.empty()) {
        Scenes::Load(scene);
        game.WaitForScreen(scene);
    }
    return game;
}

DrivenGame& OnlineGame::Launch(const std::string& scene, const std::string& profile, const std::string& language) {
    GameOptions options = TestOptions(Home, scene, language);
    options.Profile = profile;
    // Destroys the running game before it builds the new one, so references from an earlier Start
    // or Launch are invalid from here on.
    return game_.emplace(options);
}

}  // namespace Testing

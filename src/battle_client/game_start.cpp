/*
 * Carries the battle scene from its start to its exit. StartUp waits for the assets, connects in
 * arena mode and creates the board and the local player. SearchSuccess keeps the start message and
 * its task while the intro plays, and RealStartGame then hands both to that player. The ways out
 * differ in their target scene but share LeaveFor.
 */
#include "battle_client/game_start.h"

#include "battle_board/board/desk_manager.h"
#include "battle_board/hud/game_history.h"
#include "battle_board/stage/versus_intro.h"
#include "battle_client/custom_client_manager.h"
#include "battle_client/player.h"
#include "online/arena/kyth_link_manager.h"
#include "shell/game.h"

namespace ClientCore {
namespace {

constexpr int kOverTheBoard = 20, kBehindTheBoard = 0;

// Undoes the KeepAwake that OnStart set. AfterGame is written on every exit, so a true value from
// an earlier won story does not linger.
void LeaveFor(const std::string& scene, bool after_won_story) {
    Engine::Host().KeepAwake = false;
    PlayMainMusic();
    MySingleton::Instance().AfterGame = after_won_story;
    WindowUtils::OpenChangeLoading(scene, [] {
        WindowUtils::LeaveScreen();
        Log::Info("ExitGame do something");
    });
}

bool IsArena() { return MySingleton::Instance().GameMode == GameMode::Arena; }

}  // namespace

void GameStart::OnWake() { SetCameraDepths(kOverTheBoard); }

void GameStart::OnStart() {
    Engine::Host().KeepAwake = true;
    Scenes::SetActive("Game");
    WindowUtils::OpenTestInfo();
    PlayGameMusic();
    StartRoutine(StartUp());
}

Routine GameStart::StartUp() {
    const MySingleton& user = MySingleton::Instance();
    // With bundles off the condition below already holds, so this frame is the pause before the
    // set-up goes on.
    if (!user.IsAssetBundleOpen) co_await NextFrame();
    co_await Until([&] { return !user.IsAssetBundleOpen || user.JsonAssetBundle; });

    if (user.GameMode == GameMode::JourneyMode) {
        Log::Info("執行單機旅程模式！！");
    } else if (user.GameMode == GameMode::Arena) {
        Log::Info("執行網路競技場模式！！");
        const Ref<KythLinkManager> link = KythLinkManager::Instance();
        // Added before ServerConnect, so that no message can arrive while nobody listens.
        link->OnMessage.Add(this, [](const MessageProtocol::ClientMessage& message) {
            CustomClientManager::Instance->InvokeMethod(message.Name(), message);
        });
        link->ServerConnect();
        co_await Until([&] { return link->IsConnect; });
        Log::Info("IsConnect: {}", link->IsConnect);
    } else {
        // In other modes neither board nor player is created. BottomPlayer stays empty, which is
        // why the button handlers test it.
        co_return;
    }
    DeskManager::Instance->Creat();
    BottomPlayer = CreateHumanPlayer("PlayerA");
}

Ref<Player> GameStart::CreateHumanPlayer(const std::string& name) {
    const Ref<Object> object = ToolScript::CreatObject(HumanPlayerModel);
    object->Name = name;
    const Ref<Player> player = object->Get<Player>();
    player->GameUIControl = this;
    return player;
}

void GameStart::SearchSuccess(const MessageProtocol::OnStartGameInfo& msg, TaskPtr task) {
    // Must come before the two assignments below: in the story StartAnim reads BossID and
    // ProtagonistID, and would otherwise show the heroes of the message instead of the chapter's.
    SearchAnimCtri->StartAnim(msg.PlayerChooseHero, msg.PlayerGameIndex, msg.OpponentChooseHero, msg.OpponentGameIndex);
    MySingleton::Instance().BossID = msg.OpponentChooseHero;
    MySingleton::Instance().ProtagonistID = msg.PlayerChooseHero;
    start_message_ = msg;
    start_task_ = std::move(task);
}

void GameStart::RealStartGame() {
    SetCameraDepths(kBehindTheBoard);
    StartRoutine(BottomPlayer->RealGameStart(start_message_, start_task_));
}

void GameStart::OnRegistrationRefused() {
    WindowUtils::OpenAlartDialog(UiText("Box_UI_01"), UiText("Warring_Message_23"), true,
                                 [] { LeaveFor("SelectDeck", false); });
}

// The three cameras get consecutive depths and so keep their order among themselves: 20, 21, 22
// during the intro and 0, 1, 2 once the match is on.
void GameStart::SetCameraDepths(int lowest) {
    for (const Ref<Camera>& camera : {BGcam, HeroCam, UICam}) camera->Depth = lowest++;
}

void GameStart::OnEndTurnButtonTopPressed() {
    if (TopPlayer) TopPlayer->StopTurn();
}

void GameStart::OnEndTurnButtonBottomPressed() {
    if (BottomPlayer) BottomPlayer->StopTurn();
}

void GameStart::OnReDrawConfirmButtonBottomPressed() {
    if (BottomPlayer) BottomPlayer->OnReDrawFeedBack(1);
}

void GameStart::OnReDrawCancelButtonBottomPressed() {
    if (BottomPlayer) BottomPlayer->OnReDrawFeedBack(0);
}

void GameStart::OnHistoryButtonPressed() { GameHistoryManager::Instance->OnShow(); }

void GameStart::OnQuitButtonPressed() { WindowUtils::Confirm(UiText("Warring_Message_01"), SureQuit); }

void GameStart::SureQuit() {
    // Until the practice is over, quitting leads to the start scene whatever the mode.
    if (!MySingleton::Instance().PractiseOver()) return LeaveFor("StartScene", false);
    LeaveFor(IsArena() ? "Index" : "ServerMap", false);
}

// In the story the local player holds seat 0.
void GameStart::OnGameOverButtonPressed() {
    if (IsArena()) return LeaveFor("Index", false);
    // The arena has returned above, so this is the story. It is the only exit that sets AfterGame
    // to true.
    if (MySingleton::Instance().WhoWinTheGame == 0) return LeaveFor("ChapterConversation", true);
    LeaveFor(MySingleton::Instance().PractiseOver() ? "ServerMap" : "StartScene", false);
}

}  // namespace ClientCore

#pragma once

#include <string>

#include "battle_server/protocol/records.h"
#include "shell/task_quest_class.h"

class VSMainCtrl;

namespace ClientCore {

class Player;

// Starts the match of the battle scene and leaves it, and takes the scene's buttons.
class GameStart : public Component {
public:
    // The intro's cameras. They hide the board by drawing over it, and draw behind it once the match is on.
    Ref<Camera> BGcam, HeroCam, UICam;
    Ref<VSMainCtrl> SearchAnimCtri;
    Ref<Object> HumanPlayerModel;
    Ref<Player> TopPlayer;  // only if the scene has one
    Ref<Player> BottomPlayer;

    virtual Ref<Player> CreateHumanPlayer(const std::string& name);
    // Plays the intro, which calls RealStartGame. The task is finished once the match has been announced.
    void SearchSuccess(const MessageProtocol::OnStartGameInfo& msg, TaskPtr task);
    void RealStartGame();
    // The deck chosen for the match cannot be had: the player is told and goes back to the choice.
    void OnRegistrationRefused();

    void OnEndTurnButtonTopPressed();
    void OnEndTurnButtonBottomPressed();
    void OnReDrawConfirmButtonBottomPressed();
    void OnReDrawCancelButtonBottomPressed();
    void OnQuitButtonPressed();
    void OnGameOverButtonPressed();
    void OnHistoryButtonPressed();
    void OnSettingButtonPressed() {}  // a match has no settings

    static void SureQuit();

protected:
    void OnWake() override;
    void OnStart() override;

private:
    Routine StartUp();
    void SetCameraDepths(int lowest);

    MessageProtocol::OnStartGameInfo start_message_;
    TaskPtr start_task_;

    ENGINE_MEMBERS(GameStart, Component, BGcam, HeroCam, UICam, SearchAnimCtri, HumanPlayerModel, TopPlayer,
                   OnEndTurnButtonTopPressed, OnEndTurnButtonBottomPressed, OnReDrawConfirmButtonBottomPressed,
                   OnReDrawCancelButtonBottomPressed, OnQuitButtonPressed, OnGameOverButtonPressed,
                   OnHistoryButtonPressed, OnSettingButtonPressed)
};

}  // namespace ClientCore

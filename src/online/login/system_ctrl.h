#pragma once

#include <string>

#include "data/client/server_answers.h"
#include "engine/prelude.h"

// Shows the server's notices one page at a time. A blocking notice offers only a restart, and that after a wait.
class SystemCtrl : public Engine::Component {
public:
    Ref<Text> SystemTitle;
    Ref<Text> SystemMsg;
    Ref<Text> LinkText;
    Ref<Button> LinkButton;
    Ref<Text> EnterText;
    Ref<Button> EnterButton;

    // An absent action keeps the one that was given before.
    void SystemStart(Action next, Action restart);
    void onEnterButton();
    void OnLinkButton();

    ENGINE_MEMBERS(SystemCtrl, Engine::Component, SystemTitle, SystemMsg, LinkText, LinkButton, EnterText, EnterButton,
                   onEnterButton, OnLinkButton)

private:
    void ResetSystem();
    void SetSystem(const JsonCollection::SystemData& notice);
    void noGoNext();
    Routine Timing();

    Action next_action_;
    Action restart_action_;
    std::string link_to_url_;
    int post_result_ = 0;
    std::size_t system_order_ = 0;
};

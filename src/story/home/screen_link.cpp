/*
 * Turns a button press into a screen change whose callback leaves the current screen first and
 * then unloads the button's own scene.
 */
#include "story/home/screen_link.h"

#include "shell/game.h"

void ScreenLink::OnWake() {
    Owner().Get<Button>()->OnClick.Add(this, [this] { ChangeScreenFrom(Owner().SceneName(), Screen); });
}

void ScreenLink::ChangeScreenFrom(const std::string& from, const std::string& screen) {
    WindowUtils::OpenChangeLoading(screen, [from] {
        WindowUtils::LeaveScreen();
        Scenes::Unload(from);
    });
}

/*
 * Activates the component's own scene before opening the shared windows over it.
 */
#include "collection/menu_screen.h"

#include "shell/game.h"

void MenuScreen::OnStart() {
    Scenes::SetActive(Owner().SceneName());
    if (WithMainMenu) WindowUtils::OpenMainMenu();
    WindowUtils::OpenTestInfo();
}

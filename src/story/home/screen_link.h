#pragma once

#include <string>

#include "engine/prelude.h"

// Makes the button on its object lead to another screen, from a screen or from a window.
class ScreenLink : public Component {
public:
    std::string Screen;

    // Changes the screen, and unloads the scene `from` behind the curtain along with the active one.
    static void ChangeScreenFrom(const std::string& from, const std::string& screen);

protected:
    void OnWake() override;

    ENGINE_MEMBERS(ScreenLink, Component, Screen)
};

// The controller of a screen that needs no other: it makes its scene the active one.
class PlainScreen : public Component {
protected:
    void OnStart() override { Scenes::SetActive(Owner().SceneName()); }
};

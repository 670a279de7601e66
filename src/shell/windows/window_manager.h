#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

namespace ClientCore {

// A window that is open, or whose scene is still loading.
struct WindowDescriptor {
    std::string Id;  // also the name of its scene
    Action OnOpen;
    Action OnClose;
    Engine::SceneLoad Load;
};

// Keeps the open windows. Each is a scene of its own, loaded on top of the screen.
class WindowManager : public Component {
public:
    static WindowManager& Instance();

    // `on_open` runs once the scene has woken, before it starts. Opening what is open drops both actions.
    void OpenWindow(const std::string& id, Action on_open = {}, Action on_close = {});
    // A window that is still loading never arrives.
    void CloseWindow(std::string id, bool prevent_unload = false);
    bool IsOpen(std::string_view id) const;
    void UnloadScene(const std::string& id) { Scenes::Unload(id); }

private:
    Routine LoadScene(std::shared_ptr<WindowDescriptor> window);

    std::vector<std::shared_ptr<WindowDescriptor>> windows_;
};

// The base of window controllers. It keeps the manager's list right when the window's scene is unloaded directly.
class Window : public Component {
public:
    std::string windowName;  // the name of its scene, unless set

    // Unloads the scene at once; the controller's memory lasts until the frame ends.
    void Close();

protected:
    void OnQuit() override { is_shutting_down_ = true; }
    void OnDestroy() override;

private:
    const std::string& Id() const { return windowName.empty() ? Owner().SceneName() : windowName; }

    bool is_shutting_down_ = false;

    ENGINE_MEMBERS(Window, Component, windowName, Close)
};

// A window that asks something of the player.
class Dialog : public Window {
public:
    Action OnAccept;
    Action OnCancel;
};

// A window that shows one card.
class CardWindow : public Window {
public:
    virtual void SetCardID(const std::string& card_id, float background_alpha, bool glow, bool expanded_text) = 0;
};

}  // namespace ClientCore

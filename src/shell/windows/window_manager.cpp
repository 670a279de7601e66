/*
 * Keeps one list of windows, both open and still loading, and loads the scene of each. OpenWindow
 * lists a descriptor and starts LoadScene, which waits for the scene and then runs OnOpen;
 * CloseWindow takes the descriptor out and runs OnClose. A controller whose scene is destroyed
 * calls CloseWindow too, so both ways of closing end in the same place.
 */
#include "shell/windows/window_manager.h"

namespace ClientCore {
namespace {

Ref<WindowManager> instance;

const std::string& IdOf(const std::shared_ptr<WindowDescriptor>& window) { return window->Id; }

}  // namespace

WindowManager& WindowManager::Instance() { return Engine::PersistentSingleton(instance, "WindowManager"); }

bool WindowManager::IsOpen(std::string_view id) const {
    return std::ranges::find(windows_, id, IdOf) != windows_.end();
}

void WindowManager::OpenWindow(const std::string& id, Action on_open, Action on_close) {
    if (IsOpen(id)) return Log::Info("OpenWindow != null {}", id);
    windows_.push_back(
        std::make_shared<WindowDescriptor>(id, std::move(on_open), std::move(on_close), Scenes::Load(id)));
    StartRoutine(LoadScene(windows_.back()));
}

Routine WindowManager::LoadScene(std::shared_ptr<WindowDescriptor> window) {
    co_await window->Load;
    // The window may have been closed during the wait. Pointers are compared, not ids, so a window
    // reopened under the same id is not mistaken for this one.
    if (std::ranges::count(windows_, window) == 0) {
        Log::Error("LoadScene window is null!! scene id: {}", window->Id);
    } else if (window->Load.HasArrived()) {
        Invoke(std::exchange(window->OnOpen, {}));
    } else {
        std::erase(windows_, window);  // its file is broken, which has been reported
    }
}

// The window leaves the list first: unloading it destroys its controller, which closes it again.
void WindowManager::CloseWindow(std::string id, bool prevent_unload) {
    const auto entry = std::ranges::find(windows_, id, IdOf);
    if (entry == windows_.end()) return;
    // Keeps the descriptor alive after the list has dropped its reference.
    const std::shared_ptr<WindowDescriptor> window = *entry;
    windows_.erase(entry);
    window->Load.Cancel();
    Invoke(window->OnClose);
    if (!prevent_unload && window->Load.HasArrived()) Scenes::Unload(id);
}

void Window::Close() {
    if (IsAlive()) WindowManager::Instance().CloseWindow(Id());
}

void Window::OnDestroy() {
    // The scene is already going, so it must not be unloaded again.
    if (!is_shutting_down_) WindowManager::Instance().CloseWindow(Id(), true);
}

}  // namespace ClientCore

#pragma once

#include <string>

#include "engine/scene/object.h"

// What the parts of the online services share.
namespace Online {

// A one-button warning.
void Alert(std::string title, std::string content, Engine::Action on_accept = {}, std::string button_text = {});
bool IsAlertOpen();

// For behind the curtain, on a screen that has neither title bar nor menu.
void LeaveScreenAndTestInfo();

// Opens an address that a server has named, or logs why not.
void OpenLink(const std::string& url);

// For a waking singleton: makes it the persistent instance, or removes it and returns false when there is another.
template <class T>
bool BecomeInstance(Engine::Ref<T>& instance, T& self, std::string_view name) {
    if (instance && instance != &self) {
        Kyth::Log::Warning("A singleton already exists! Destroying new {}.", name);
        self.DestroyComponent();
        return false;
    }
    instance = self;
    self.Owner().MakePersistent();
    return true;
}

}  // namespace Online

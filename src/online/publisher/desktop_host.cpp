/*
 * Answers the publisher's calls on a desktop: Call finds a method by name, and Answer sends its
 * text to the bridge object, with fields separated by bars.
 */
#include "online/publisher/desktop_host.h"

#include <ctime>

#include "core/dispatch.h"
#include "data/api/server_settings.h"
#include "engine/scene/scenes.h"
#include "engine/world.h"
#include "online/publisher/tu_sdk_manager.h"

DesktopHost& DesktopHost::currentActivity() {
    static Engine::Ref<DesktopHost> instance;
    return Engine::PersistentSingleton(instance, "DesktopHost");
}

void DesktopHost::Call(std::string_view method, const Kyth::JsonArray& arguments) {
    if (!Kyth::InvokeByName(*this, method, Kyth::JsonValue(arguments))) {
        throw std::runtime_error(fmt::format("the host has no method {}", method));
    }
}

void DesktopHost::login() {
    const ServerSettings settings = ServerSettings::Load(Engine::Options().HomeFolder);
    // Without both settings there is nobody to sign in, so the login counts as cancelled.
    if (settings.PublisherKey.empty() || settings.PublisherUserID.empty()) return Answer("loginCancelled");
    const std::int64_t now = std::time(nullptr);
    // The time that is signed must be the one sent below.
    const std::string sign = PayloadCipher::SignPublisherLogin(settings.PublisherUserID, now, settings.PublisherKey);
    Answer(fmt::format("login|{}|desktop|{}|{}", settings.PublisherUserID, sign, now));
}

void DesktopHost::Answer(std::string text) {
    After(0, [text = std::move(text)] {
        // The bridge is looked up at delivery; if it is gone, the answer is dropped.
        if (const auto bridge = Engine::Scenes::Find(TUSdkMgr::kObjectName)) bridge->Get<TUSdkMgr>()->getResponse(text);
    });
}

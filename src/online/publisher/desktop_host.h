#pragma once

#include <string>
#include <string_view>

#include "core/json.h"
#include "engine/scene/component.h"

// Stands in for the phone's host activity and the publisher's SDK inside it. Its methods are reached by name, and each
// answers on a later frame with a callback text to the object "TUSdkManager".
class DesktopHost : public Engine::Component {
public:
    static DesktopHost& currentActivity();

    // Throws when the host has no such method.
    void Call(std::string_view method, const Kyth::JsonArray& arguments = {});

    // Signs in the user that the settings name, with the key that they share with the stand-in.
    void login();
    // A desktop has no payment and no cloud saves: these report that nothing was done.
    void startPay(const Kyth::JsonValue&) { Answer("buyResult|unavailable"); }
    void reload() { Answer("reloadSaveResult|unavailable"); }
    void upload() { Answer("uploadSaveResult|unavailable"); }
    void createSave() { Answer("updateSaveResult|unavailable"); }

    BOOST_DESCRIBE_CLASS(DesktopHost, (), (login, startPay, reload, upload, createSave), (), ())

private:
    void Answer(std::string text);
};

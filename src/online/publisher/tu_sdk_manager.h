#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// The bridge to the publisher's SDK: calls the host by method name, and takes its callback texts.
class TUSdkMgr : public Engine::Component {
public:
    static constexpr const char* kObjectName = "TUSdkManager";  // where the host sends its callbacks

    // The first bridge that started.
    static Engine::Ref<TUSdkMgr> sharedInstance() { return instance; }

    std::string IAP_Product_ID;  // from the settings when left empty
    std::string IAP_CPOrder_ID = "1";
    int IAP_CPServer_ID = 1;
    std::string IAP_CPRole_ID;
    int IAP_CPRole_Level = 1;
    std::string IAP_CPToken_URL;

    virtual void loginClick();
    void buyClick();
    void reloadSaveClick();
    void uploadSaveClick();
    void createSaveClick();
    void updateSaveClick() {}
    void changeScene(const std::string& scene_name);

    // Fields separated by "|", the first naming the kind of callback.
    void getResponse(const std::string& text);

    ENGINE_MEMBERS(TUSdkMgr, Engine::Component, IAP_Product_ID, IAP_CPOrder_ID, IAP_CPServer_ID, IAP_CPRole_ID,
                   IAP_CPRole_Level, IAP_CPToken_URL, loginClick, buyClick, reloadSaveClick, uploadSaveClick,
                   createSaveClick, updateSaveClick, changeScene, getResponse)

protected:
    void OnStart() override;
    virtual void LoginResponse(const std::vector<std::string>&) {}

private:
    static inline Engine::Ref<TUSdkMgr> instance;
};

// The persistent bridge through which the login scene asks for the publisher's login.
class TUSdkManager : public TUSdkMgr {
public:
    using LoginAction =
        std::function<void(const std::string& user_id, const std::string& timestamp, const std::string& sign)>;

    static TUSdkManager& Instance();

    // The action stays, and runs at every "login" callback from now on.
    void ToLogin(LoginAction action);

    LoginAction LoginResponAction;

protected:
    void OnWake() override;
    void LoginResponse(const std::vector<std::string>& fields) override;
};

#pragma once

#include <string>

#include "engine/prelude.h"

// The player's panel: name, league and record, and a choice of portraits that is shown here and sent nowhere.
class UserInfoCtrl : public Component {
public:
    Ref<Object> Info;               // grows and shrinks with the page
    Ref<Object> InfoData, SelHead;  // the two pages
    Ref<Image> HeadImg, AllianceIcon;
    Ref<Object> HeadButton, InHeadButton;
    Ref<Text> NameText, IDText, BadgeTitle, WinText, InfoDataText;

    void Init();
    void ChangeHeadBtn() { ShowPage(SelHead); }
    void ChangeHead(const std::string& head);
    void CloseInfo() { Owner().SetActive(false); }

protected:
    void OnStart() override { Init(); }

private:
    void ShowPage(Ref<Object> page);

    ENGINE_MEMBERS(UserInfoCtrl, Component, Info, InfoData, SelHead, HeadImg, AllianceIcon, HeadButton, InHeadButton,
                   NameText, IDText, BadgeTitle, WinText, InfoDataText, Init, ChangeHeadBtn, CloseInfo)
};

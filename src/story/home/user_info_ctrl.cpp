/*
 * Fills the player's panel from the title info and switches it between two pages. Init() does the
 * whole setup and can be run again. The portrait buttons it makes report to ChangeHead(), which
 * sets the portrait and returns to the information page. ShowPage() shows one page, hides the
 * other and sizes the panel to fit.
 */
#include "story/home/user_info_ctrl.h"

#include "shell/game.h"
#include "shell/widgets/small_widgets.h"

namespace {

constexpr float kOpeningHeight = 200;
constexpr float kInformationHeight = 400;
constexpr float kHeadChoiceHeight = 300;

// An image without a picture would be a white box.
void ShowIfAny(Image& image, TexturePtr picture) {
    image.SetEnabled(picture != nullptr);
    image.Picture = std::move(picture);
}

}  // namespace

void UserInfoCtrl::Init() {
    Owner().SetActive(true);
    // Starts low, so that ShowPage() makes the panel grow from 200 to 400 as it opens.
    Info->SetSizeDelta({0, kOpeningHeight});
    ShowPage(InfoData);

    const JsonCollection::ServerTitleInfoClass& player = AppConfig().ServerTitleInfoArray.title_info;
    // Removes the buttons of an earlier Init(), which would otherwise appear twice.
    InHeadButton->DestroyChildren();
    for (const std::string& head : player.Heads) {
        const Ref<Object> button = Object::Copy(HeadButton, InHeadButton);
        button->Name = head;
        // The leading :: names the class, which the field of the same name hides here.
        button->Get<::HeadButton>()->Init(head, [this](const std::string& chosen) { ChangeHead(chosen); });
    }
    NameText->SetText(player.user_name);
    IDText->SetText("USER ID : " + player.community_id);
    BadgeTitle->SetText(fmt::format("{}<size=18>  階級{}</size>", player.alliance_name, player.alliance_rank));
    WinText->SetText(
        fmt::format("勝場 <color=white>{}</color> / 敗場 <color=white>{}</color>", player.win, player.lose));
    InfoDataText->SetText(player.player_info);
    ShowIfAny(*AllianceIcon, Assets::Badge.Find(player.alliance_icon));
}

void UserInfoCtrl::ChangeHead(const std::string& head) {
    ShowIfAny(*HeadImg, Assets::SpeakerHead.Find(head));
    ShowPage(InfoData);
}

void UserInfoCtrl::ShowPage(Ref<Object> page) {
    InfoData->SetActive(page == InfoData);
    SelHead->SetActive(page == SelHead);
    ResizeTo(Info, {0, page == InfoData ? kInformationHeight : kHeadChoiceHeight}, 0.6f).SetEase(Ease::OutBack);
}

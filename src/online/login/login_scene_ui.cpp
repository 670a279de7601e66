/*
 * Captions the login scene when it wakes, taking the text key of each label from the field's own
 * name.
 */
#include "online/login/login_scene_ui.h"

#include "shell/game.h"

namespace {

// Most labels are named after their key.
std::string_view KeyOf(std::string_view label) {
    // The prefix covers ConfirmButton and its numbered variants.
    if (label.starts_with("ConfirmButton")) return "Button_UI_01";
    if (label == "CancleButton2") return "Button_UI_02";
    if (label == "Main_UI_06") return "Loading_UI_24";
    return label;
}

}  // namespace

void LoginSceneUI::OnWake() {
    Kyth::ForEachField<LoginSceneUI>(
        [this](std::string_view name, auto label) { SetLabel(this->*label, KeyOf(name)); });
}

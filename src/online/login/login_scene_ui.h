/*
 * Declares the labels whose field names serve as text keys, so renaming one changes its caption.
 */
#pragma once

#include "engine/prelude.h"

// The captions of the login scene.
class LoginSceneUI : public Component {
public:
    Ref<Text> Loading_UI_01, Loading_UI_02, Loading_UI_03, Loading_UI_19, Loading_UI_20, Loading_UI_21, Loading_UI_22,
        Loading_UI_23, Loading_UI_25, Option_UI_11, Option_UI_12, Option_UI_13;
    // These names are not keys themselves; KeyOf translates them.
    Ref<Text> Main_UI_06, ConfirmButton, ConfirmButton2, ConfirmButton3, ConfirmButton4, CancleButton2;

protected:
    void OnWake() override;

    // OnWake walks the members described here, so a new label needs an entry too.
    ENGINE_MEMBERS(LoginSceneUI, Component, Loading_UI_01, Loading_UI_02, Loading_UI_03, Loading_UI_19, Loading_UI_20,
                   Loading_UI_21, Loading_UI_22, Loading_UI_23, Loading_UI_25, Option_UI_11, Option_UI_12, Option_UI_13,
                   Main_UI_06, ConfirmButton, ConfirmButton2, ConfirmButton3, ConfirmButton4, CancleButton2)
};

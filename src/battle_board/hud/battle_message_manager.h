#pragma once

#include <string>

#include "engine/prelude.h"

// The band that opens across the screen to announce the match and each turn.
class BattleMessageManager : public Component {
public:
    static inline Ref<BattleMessageManager> Instance;

    Ref<Object> bgTF;
    Ref<Text> messageText;

    // Replaces what is shown, and gives the seconds until it begins to close. The other colour is the opponent's.
    float SetText(std::string text, bool useDefaultColor);

protected:
    void OnWake() override;

private:
    void Show();
    Routine Disappear(float after_seconds);

    ENGINE_MEMBERS(BattleMessageManager, Component, bgTF, messageText)
};

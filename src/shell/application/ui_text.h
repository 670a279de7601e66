#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"

// The interface text of that key in the current language. A missing key is a fault, and reads as itself.
std::string UiText(std::string_view key);
// Gives the label the key's text and font size.
void SetLabel(Ref<Text> label, std::string_view key);

// For a component whose Ref<Text> fields are named after their keys: fills each that the scene has set.
template <class Labels>
void FillLabels(const Labels& labels) {
    Kyth::ForEachField<Labels>([&](std::string_view name, auto field) {
        if constexpr (std::is_same_v<decltype(labels.*field), const Ref<Text>&>) {
            if (labels.*field) SetLabel(labels.*field, name);
        }
    });
}

// Fills the text on its own object when it wakes, for a caption that no code needs to name.
class UiLabel : public Component {
public:
    std::string Key;

protected:
    void OnWake() override { SetLabel(Owner().Get<Text>(), Key); }

    ENGINE_MEMBERS(UiLabel, Component, Key)
};

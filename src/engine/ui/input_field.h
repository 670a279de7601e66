#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace Engine {

// One line of text that the player edits after pressing it.
class InputField : public Control, public SelectHandler {
public:
    Ref<Text> Label;
    Ref<Object> Placeholder;  // active while it is empty
    int CharacterLimit = 0;   // on typing; none when 0
    bool ReadOnly = false;
    Event<const std::string&> OnChanged;
    Event<const std::string&> OnEndEdit;  // at Enter, or a press elsewhere

    InputField() { PressedTint = kWhite; }

    const std::string& GetText() const { return text_; }
    // Raises OnChanged before returning, if the text differs.
    void SetText(std::string text);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDeselect() override { EndEdit(); }
    void OnTextInput(std::string_view typed) override;
    void OnComposition(std::string_view unfinished) override;
    void OnKey(Key key) override;

protected:
    void OnWake() override { Show(); }
    void OnDisable() override { StopEditing(); }
    void OnLateUpdate() override;

private:
    void Replace(int first, int count, std::u32string_view replacement);
    void StopEditing();
    void EndEdit();
    void Show();

    std::string text_;
    std::u32string composition_;
    int caret_ = 0;
    bool editing_ = false;
    Ref<Object> caret_mark_;

    ENGINE_MEMBERS(InputField, Control, Label, Placeholder, CharacterLimit, ReadOnly, OnChanged, OnEndEdit, text_)
};

}  // namespace Engine

#pragma once

// The two ways to name a deck.

#include <string>

#include "shell/windows/window_manager.h"

// Shows the pencil just after the end of the title. Both have their pivot on the left, and one parent.
void ShowPencilAfter(const Text& title, Object& pencil);

// The editor's own name field. It takes any text; the server judges names.
class EditDeckNameInputControl : public Component {
public:
    Ref<Text> DeckTitle;
    Ref<Object> EditIcon;

    void OnInputChange(const std::string& name);
    void OnInputEnd(const std::string& name);
    void EditIconChange() { ShowPencilAfter(*DeckTitle, *EditIcon); }

    ENGINE_MEMBERS(EditDeckNameInputControl, Component, DeckTitle, EditIcon, OnInputChange, OnInputEnd)
};

// The window "EditDeckName". It takes Chinese characters, Latin letters, digits, "_" and "-".
class EditDeckNameControl : public ClientCore::Dialog {
public:
    Ref<InputField> NameText;
    Ref<Text> NameWarningText;

    void OnInputNameChangeValue(const std::string& name) { Check(name); }
    void OnSureButtonPressed();
    void OnCancelButtonPressed();

protected:
    void OnWake() override;

private:
    // Cleans the field and says what was wrong, if anything.
    bool Check(std::string name);

    ENGINE_MEMBERS(EditDeckNameControl, Dialog, NameText, NameWarningText, OnInputNameChangeValue, OnSureButtonPressed,
                   OnCancelButtonPressed)
};

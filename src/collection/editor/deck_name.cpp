/*
 * Backs the two ways to name a deck. The inline field writes each change straight into the shared
 * SaveDeck, while the dialog stores nothing itself: it filters its text, and a good name runs
 * OnAccept and closes the window.
 */
#include "collection/editor/deck_name.h"

#include "collection/decks/deck_data_ctrl.h"
#include "collection/menu_screen.h"
#include "shell/game.h"

namespace {

constexpr float kPencilGap = 10;

bool IsAllowed(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return within(0x4E00, 0x9FA5) || within('a', 'z') || within('A', 'Z') || within('0', '9') || code == '_' ||
           code == '-';
}

}  // namespace

void ShowPencilAfter(const Text& title, Object& pencil) {
    // A title wider than its box counts as the box: 300 in a box of 200 puts the pencil 210 from
    // the title's left edge.
    const float width = std::min(title.PreferredWidth(), title.Owner().Size().x);
    SetLocalX(pencil, title.Owner().LocalPosition().x + width + kPencilGap);
    pencil.SetActive(true);
}

void EditDeckNameInputControl::OnInputChange(const std::string& name) {
    EditIcon->SetActive(false);
    EditDeckStatic::SaveDeck().deck_name = name;
}

void EditDeckNameInputControl::OnInputEnd(const std::string& name) {
    EditDeckStatic::SaveDeck().deck_name = name;
    EditIconChange();
}

void EditDeckNameControl::OnWake() {
    windowName = "EditDeckName";
    NameWarningText->Owner().SetActive(false);
}

bool EditDeckNameControl::Check(std::string name) {
    std::u32string characters = Kyth::DecodeUtf8(name);
    const bool was_cleaned = std::erase_if(characters, std::not_fn(IsAllowed)) > 0;
    if (was_cleaned) NameText->SetText(Kyth::EncodeUtf8(characters));

    // `name` is still the text before cleaning. "a b" turns into "ab" in the field but is refused
    // this once with the first message; the next check finds "ab" and accepts it.
    const bool is_good = !was_cleaned && !name.empty();
    NameWarningText->Owner().SetActive(!is_good);
    if (!is_good) NameWarningText->SetText(UiText(was_cleaned ? "Loading_UI_10" : "Loading_UI_11"));
    return is_good;
}

void EditDeckNameControl::OnSureButtonPressed() {
    if (!Check(NameText->GetText())) return;
    Invoke(OnAccept);
    Close();
}

void EditDeckNameControl::OnCancelButtonPressed() {
    Invoke(OnCancel);
    Close();
}

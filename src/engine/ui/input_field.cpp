/*
 * Edits a line of text at a caret, from the pointer press that starts editing until Enter or a
 * stop. The text is stored as UTF-8, but the caret and all lengths count code points, so edits
 * decode, change and encode again. Unfinished input is kept apart in composition_ and only mixed
 * into what the label shows. Typed text and deletions go through Replace, which places the caret,
 * refreshes the label and reports the change.
 */
#include "engine/ui/input_field.h"

#include "core/text.h"
#include "engine/render/stage.h"
#include "engine/world.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 2;

int Length(std::string_view text) { return static_cast<int>(Kyth::DecodeUtf8(text).size()); }

}  // namespace

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    caret_ = Length(text_);
    Show();
    // Passes a copy, since a handler may set the text again during the call.
    OnChanged(std::string(text_));
}

void InputField::Replace(int first, int count, std::u32string_view replacement) {
    text_ = Kyth::EncodeUtf8(Kyth::DecodeUtf8(text_).replace(first, count, replacement));
    caret_ = first + static_cast<int>(replacement.size());
    Show();
    OnChanged(std::string(text_));
}

void InputField::Show() {
    // The caret may lie past the end of a text that has become shorter.
    caret_ = std::clamp(caret_, 0, Length(text_));
    Label->Rich = Label->Wrap = false;
    // The unfinished input appears at the caret but isn't part of text_, so neither handlers nor
    // the limit count it.
    Label->SetText(Kyth::EncodeUtf8(Kyth::DecodeUtf8(text_).insert(caret_, composition_)));
    if (Placeholder) Placeholder->SetActive(Label->GetText().empty());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!Interactable || ReadOnly) return;
    editing_ = true;
    Input::TextEntryArea() = ScreenBounds(event.Press.Projection, Owner(), Owner().LocalRect());
    // Made at the first press and kept for later ones; StopEditing only hides it.
    if (!caret_mark_) {
        caret_mark_ = Object::Create("Caret", Label->Owner());
        caret_mark_->Add<Sprite>()->Tint = Label->Tint;
        caret_mark_->SetSize({kCaretWidth, Label->FontSize() * 1.1f});
        caret_mark_->SetPivot({0.5f, 0.15f});
    }

    const float x = event.PointIn(Label->Owner()).x;
    auto distance = [&](int index) { return std::abs(Label->CaretPoint(index).x - x); };
    // Walks right while the next gap is no farther from the pointer. With gaps at 0, 10 and 20 and
    // a press at 14, the distances 14, 4 and 6 stop it at 1. The length is checked first, so no
    // gap past the end is asked for.
    for (caret_ = 0; caret_ < Length(text_) && distance(caret_ + 1) <= distance(caret_);) ++caret_;
}

void InputField::OnTextInput(std::string_view typed) {
    if (!editing_) return;
    composition_.clear();
    std::u32string codes = Kyth::DecodeUtf8(typed);
    std::erase_if(codes, [](char32_t code) { return code < ' '; });
    // With a limit of 10 and 8 in place, two more are taken. A text already over the limit takes
    // none.
    if (CharacterLimit > 0) codes = codes.substr(0, std::max(CharacterLimit - Length(text_), 0));
    // The label still shows the composition that was just cleared, so it needs a refresh even when
    // nothing is added.
    if (codes.empty()) return Show();
    Replace(caret_, 0, codes);
}

void InputField::OnComposition(std::string_view unfinished) {
    if (!editing_) return;
    composition_ = Kyth::DecodeUtf8(unfinished);
    Show();
}

void InputField::OnKey(Key key) {
    // While input is being composed, these keys must not edit the text around it.
    if (!editing_ || !composition_.empty()) return;
    const int length = Length(text_);
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) Replace(caret_ - 1, 1, {});
            break;
        case Key::Delete:
            if (caret_ < length) Replace(caret_, 1, {});
            break;
        case Key::Left:
        case Key::Right:
            caret_ = std::clamp(caret_ + (key == Key::Left ? -1 : 1), 0, length);
            // No refresh is needed, as OnLateUpdate places the mark each frame.
            break;
        case Key::Home:
        case Key::End:
            caret_ = key == Key::Home ? 0 : length;
            break;
        case Key::Enter:
            EndEdit();
            break;
    }
}

void InputField::StopEditing() {
    // Past this line the mark exists, because only OnPointerDown starts editing and it makes the
    // mark.
    if (!std::exchange(editing_, false)) return;
    Input::TextEntryArea().reset();
    composition_.clear();
    caret_mark_->SetActive(false);
    Show();
}

void InputField::EndEdit() {
    // Reports the end once, and only after editing has stopped, so a handler finds the field at
    // rest. StopEditing alone ends it without a report.
    if (!editing_) return;
    StopEditing();
    OnEndEdit(std::string(text_));
}

void InputField::OnLateUpdate() {
    if (!editing_) return;
    // Blinks: shown for the first 0.6 of every second.
    caret_mark_->SetActive(std::fmod(Time::Now(), 1.0) < 0.6);
    // Stands behind the unfinished input, which the label shows from caret_ on.
    caret_mark_->SetLocalPosition(Vec3(Label->CaretPoint(caret_ + static_cast<int>(composition_.size())), 0));
}

}  // namespace Engine

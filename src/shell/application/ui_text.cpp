/*
 * Looks up interface text by key in the application's tables. Both public functions go through
 * FindText, which logs a fault for an unknown key and returns null; they then show the key itself.
 */
#include "shell/application/ui_text.h"

#include "shell/application/application_manager.h"

namespace {

const KythCore::UILanguage* FindText(std::string_view key) {
    const KythCore::UILanguage* entry = AppConfig().UILanguageCollection.Find(key);
    if (!entry) Log::Fault("no interface text \"{}\"", key);
    return entry;
}

}  // namespace

std::string UiText(std::string_view key) {
    const KythCore::UILanguage* entry = FindText(key);
    return entry ? entry->Word : std::string(key);
}

void SetLabel(Ref<Text> label, std::string_view key) {
    const KythCore::UILanguage* entry = FindText(key);
    label->SetText(entry ? entry->Word : std::string(key));
    // An unknown key leaves the label at the size it had.
    if (entry) label->SetFontSize(entry->Size);
}

/*
 * Fills the lists of keyword, icon and effect rows from parallel vectors, where one index
 * describes one row. Each list first shows as many rows as there are names, then hands each row
 * its texts, and the row fits its own height to them.
 */
#include "collection/detail/keyword_rows.h"

#include "shell/application/assets.h"

namespace {

void FitRow(Object& row, const Text& text, float room) {
    row.SetSizeDelta({row.SizeDelta().x, text.PreferredHeight() + room});
}

}  // namespace

// Grows the pool but never shrinks it: going from 3 rows to 5 copies the template twice, and going
// on to 2 hides three rows.
void KeywordRowList::ShowRows(std::size_t count) {
    while (rows_.size() < count) rows_.push_back(Object::Copy(KeywordModle, TF));
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->SetActive(i < count);
}

void KeywordTextCtrl::StartKeywordIcon(std::string name, std::string explanation) {
    KeywordName->SetText(std::move(name));
    KeywordData->SetText(std::move(explanation));
    FitRow(*KeywordText, *KeywordData, 50);
}

void KeywordTextMonitor::Setword(const Words& names, const Words& explanations) {
    ShowRows(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The explanations must be at least as many as the names, or at() throws.
        Row(i).Get<KeywordTextCtrl>()->StartKeywordIcon(names[i], explanations.at(i));
    }
}

void KeywordIconCtrl::StartKeywordIcon(std::string name, const std::string& tag_id) {
    SkillName->SetText(std::move(name));
    FitRow(*KeywordIcon, *SkillName, 78);
    GridIcon->Picture = Assets::TagIcon.Find(tag_id);
    // Without this, a tag that has no icon would leave an image without a picture in the row.
    GridIcon->SetEnabled(GridIcon->Picture != nullptr);
}

void KeywordIconMonitor::SetIcon(const Words& names, const Words& tag_ids) {
    ShowRows(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        Row(i).Get<KeywordIconCtrl>()->StartKeywordIcon(names[i], tag_ids.at(i));
    }
}

void ExtraEffectTextCtrl::StartShowSkillBox(const std::string&, const std::string&, std::string explanation, int icon) {
    SkillData->SetText(std::move(explanation));
    // An index outside Icon throws.
    IconImage->Picture = Icon.at(icon);
    FitRow(*ThisRectTransform, *SkillData, 40);
}

void ExtraEffectTextMonitor::Setword(const Words& types, const Words& names, const Words& explanations,
                                     const std::vector<int>& icons) {
    // The names set the number of rows; the other three vectors must not be shorter.
    ShowRows(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        Row(i).Get<ExtraEffectTextCtrl>()->StartShowSkillBox(types.at(i), names[i], explanations.at(i), icons.at(i));
    }
}

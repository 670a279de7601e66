#pragma once

// The three lists of rows that explain a card in its detail overlay.

#include <string>
#include <vector>

#include "engine/prelude.h"

// The base of the lists. Rows are never destroyed; those not in use are hidden.
class KeywordRowList : public Component {
public:
    using Words = std::vector<std::string>;

    Ref<Object> KeywordModle;  // the template of a row
    Ref<Object> TF;            // the rows' parent

protected:
    // Shows exactly `count` rows.
    void ShowRows(std::size_t count);
    Object& Row(std::size_t index) const { return *rows_.at(index); }

private:
    std::vector<Ref<Object>> rows_;

    ENGINE_MEMBERS(KeywordRowList, Component, KeywordModle, TF)
};

// A keyword's name and explanation.
class KeywordTextCtrl : public Component {
public:
    Ref<Object> KeywordText;
    Ref<Text> KeywordName;
    Ref<Text> KeywordData;

    void StartKeywordIcon(std::string name, std::string explanation);

    ENGINE_MEMBERS(KeywordTextCtrl, Component, KeywordText, KeywordName, KeywordData)
};

class KeywordTextMonitor : public KeywordRowList {
public:
    void Setword(const Words& names, const Words& explanations);
};

// A keyword's name and icon.
class KeywordIconCtrl : public Component {
public:
    Ref<Object> KeywordIcon;
    Ref<Text> SkillName;
    Ref<Image> GridIcon;

    void StartKeywordIcon(std::string name, const std::string& tag_id);

    ENGINE_MEMBERS(KeywordIconCtrl, Component, KeywordIcon, SkillName, GridIcon)
};

class KeywordIconMonitor : public KeywordRowList {
public:
    void SetIcon(const Words& names, const Words& tag_ids);
};

// An effect that a card has gained. Only its explanation and its icon are shown.
class ExtraEffectTextCtrl : public Component {
public:
    Ref<Object> ThisRectTransform;
    std::vector<TexturePtr> Icon;  // 0 a secret, 1 an appended effect
    Ref<Image> IconImage;
    Ref<Text> SkillData;

    void StartShowSkillBox(const std::string& type, const std::string& name, std::string explanation, int icon);

    ENGINE_MEMBERS(ExtraEffectTextCtrl, Component, ThisRectTransform, Icon, IconImage, SkillData)
};

class ExtraEffectTextMonitor : public KeywordRowList {
public:
    void Setword(const Words& types, const Words& names, const Words& explanations, const std::vector<int>& icons);
};

#pragma once

#include <string>
#include <vector>

#include "data/client/server_answers.h"
#include "engine/prelude.h"

// The plate that springs open to show a chapter's number and name, and a dot for each of its sections.
// Opening and shutting interrupt each other, and the interrupted one's action never runs.
class TitlePlate : public Component {
public:
    Ref<Object> RTtitleBG;
    Ref<Object> TitleCircle;  // holds the dots
    Ref<Text> ChapterName, ChapterNum, Chapter;
    Ref<Object> Circle;   // the dot's template
    Color InCircleColor;  // of the sections still ahead

    void StartClose(Action on_close);
    void SetTextColor(Color color) { ChapterName->Tint = ChapterNum->Tint = Chapter->Tint = color; }

protected:
    void OnWake() override;
    void Open(int number, std::string name, const std::vector<bool>& sections_reached, Action on_open);

    ENGINE_MEMBERS(TitlePlate, Component, RTtitleBG, TitleCircle, ChapterName, ChapterNum, Chapter, Circle,
                   InCircleColor)
};

// The plate of a chapter of the server's progress.
class ServerTitleBGCtrl : public TitlePlate {
public:
    void StartOpen(int chapter_num, const std::vector<JsonCollection::SectionArrayClass>& sections, Action on_open);
};

// The plate of a chapter of the local table.
class TitleBGCtrl : public TitlePlate {
public:
    void StartOpen(int chapter_num, std::string chapter_name, int all_section, int user_section, Action on_open);
};

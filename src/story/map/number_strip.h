#pragma once

#include <vector>

#include "engine/prelude.h"

// A vertical strip of numbered buttons. It glides until the selected entry is at its origin, and hides that entry's
// button so that its owner can show the selection there.
class SelectInoOriginal : public Component {
public:
    Ref<Object> SelObjIn;
    Ref<Object> ChapterNumBtn;  // the template
    std::vector<Ref<Object>> ChapterNumBtnArray;
    int AllChapter = 0;
    int UserChapte = 0;  // the last entry that can be selected
    int NowChapter = 0;

    // Rebuilds the strip and glides to `chapter`. The labels count from 0 when `is_easy`, otherwise from 1.
    void StartSelectInCtrl(int user_chapter, int all_chapter, int chapter, Action on_end, bool is_easy);
    void SetSelectIn(int chapter, Action on_end);
    // Sends every button to its place, and gives the place of the selected one.
    int MoveChapter(int chapter);
    static int GetChapterYPos(int selected, int entry);

    virtual void onSelectBtn(int) {}

private:
    Action OnMoveEnd;

    ENGINE_MEMBERS(SelectInoOriginal, Component, SelObjIn, ChapterNumBtn)
};

// One entry of the strip, shown as a number or as an icon.
class ChapterNumBtn : public Component, public Engine::PressHandler {
public:
    Ref<Object> SelObj;
    Ref<SelectInoOriginal> selectInoOriginal;
    int ThisChapterNum = 0;
    bool isAction = false;

    void SetChapterNum(int num, int show_num);
    void SetAlpha(float alpha) { SelObj->Get<Graphic>()->Tint.a = alpha; }
    void SetAction(bool action) { isAction = action; }
    void SetChapterMove(int y);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    ENGINE_MEMBERS(ChapterNumBtn, Component, SelObj)
};

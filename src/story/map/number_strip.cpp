/*
 * Builds the strip from a template and moves it on two levels: each button slides to its place
 * among the others, while the whole strip glides the opposite way by the selected button's place.
 * When the glide ends, that button is hidden and the owner's callback runs. A press shrinks an
 * unlocked button, and its release springs it back and reports its index to the strip.
 */
#include "story/map/number_strip.h"

#include <algorithm>

#include "core/text.h"
#include "shell/application/speed_manager.h"

namespace {

constexpr float kSpeed = SpeedManager::MapSceneSpeed;
constexpr int kGap = 175;
constexpr int kGapAtSelection = 275;
constexpr int kGapAtRebuild = 150;
constexpr float kLockedAlpha = 0.2f;
constexpr Vec3 kPressedScale{0.75f, 0.75f, 1};
constexpr char kGlide[] = "ChapterMoveEnd";
constexpr char kSpringBack[] = "ChapterNumScale";

}  // namespace

void SelectInoOriginal::StartSelectInCtrl(int user_chapter, int all_chapter, int chapter, Action on_end, bool is_easy) {
    SelObjIn->DestroyChildren();
    ChapterNumBtn->SetActive(false);
    ChapterNumBtnArray.clear();
    AllChapter = all_chapter;
    UserChapte = user_chapter;
    for (int entry = 0; entry < AllChapter; ++entry) {
        const Ref<Object> object = ChapterNumBtnArray.emplace_back(Object::Copy(ChapterNumBtn, SelObjIn));
        object->Name = "Entry" + std::to_string(entry);
        // Entries start 150 apart and then spread to their final gaps while the strip glides.
        object->SetLocalPosition({0, -kGapAtRebuild * entry, 0});
        ::ChapterNumBtn& button = *object->Get<::ChapterNumBtn>();
        button.SetChapterNum(entry, is_easy ? entry : entry + 1);
        button.selectInoOriginal = this;
        button.SetAlpha(entry > UserChapte ? kLockedAlpha : 1);
        button.SetAction(entry <= UserChapte);
    }
    SetSelectIn(chapter, std::move(on_end));
}

void SelectInoOriginal::SetSelectIn(int chapter, Action on_end) {
    for (const Ref<Object>& button : ChapterNumBtnArray) button->SetActive(true);
    NowChapter = chapter;
    OnMoveEnd = std::move(on_end);
    // An earlier glide still running would end with the new `NowChapter` and `OnMoveEnd`, and so
    // call back too early.
    KillTweens(kGlide);
    const Vec3 target(0, -MoveChapter(chapter), 0);
    // A distance of 175 takes 0.35 and anything from 325 up takes 0.65, both times `kSpeed`.
    const float seconds = std::min(0.002f * glm::distance(SelObjIn->LocalPosition(), target), 0.65f) * kSpeed;
    MoveLocalTo(SelObjIn, target, seconds).SetId(kGlide).OnComplete([this] {
        ChapterNumBtnArray.at(NowChapter)->SetActive(false);
        Invoke(OnMoveEnd);
    });
}

int SelectInoOriginal::MoveChapter(int chapter) {
    for (int entry = 0; entry < std::ssize(ChapterNumBtnArray); ++entry) {
        ChapterNumBtnArray[entry]->Get<::ChapterNumBtn>()->SetChapterMove(GetChapterYPos(chapter, entry));
    }
    const int selected = std::min(AllChapter, chapter);
    // The place is calculated, not read from the button, which is still on its way there.
    return GetChapterYPos(selected, selected);
}

int SelectInoOriginal::GetChapterYPos(int selected, int entry) {
    int y = 0;
    // The gaps on both sides of the selection are wider: with 2 selected, entry 2 is at -175 - 275
    // = -450 and entry 3 at -725.
    for (int above = 0; above < entry; ++above)
        y -= above == selected - 1 || above == selected ? kGapAtSelection : kGap;
    return y;
}

void ChapterNumBtn::SetChapterNum(int num, int show_num) {
    ThisChapterNum = num;
    if (const Ref<Text> label = SelObj->Get<Text>()) label->SetText(Kyth::PadNumber(show_num, 2));
}

void ChapterNumBtn::SetChapterMove(int y) { MoveLocalTo(Owner(), {0, y, 0}, kSpeed).SetId("MoveChapter"); }

void ChapterNumBtn::OnPointerDown(const PointerEvent&) {
    if (!isAction) return;
    // A spring-back still running would overwrite the pressed scale.
    KillTweens(kSpringBack);
    SelObj->SetLocalScale(kPressedScale);
}

void ChapterNumBtn::OnPointerUp(const PointerEvent&) {
    if (!isAction) return;
    SelObj->SetLocalScale(kPressedScale);
    ScaleTo(SelObj, Vec3(1), 0.5f * kSpeed).SetEase(Ease::OutBack).SetId(kSpringBack);
    selectInoOriginal->onSelectBtn(ThisChapterNum);
}

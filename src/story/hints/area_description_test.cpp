/*
 * Walks through the hint overlay's calls one at a time, so that the kinds of hint can be looked at
 * on screen. Begin() starts at number 1, and each ShowFrom() call builds an action that shows the
 * following number. The steps share no state: the number travels inside the action.
 */
#include "story/hints/area_description_test.h"

#include "story/hints/area_description_ctrl.h"

namespace {

using Side = HintPlacement::DirectionPos;
using Anchor = HintPlacement::SeatPos;
using Rule = HintPlacement::ClickSet;

const std::string kGreeting = "欢迎来到提示测试台。\n点击任意位置继续。";
const std::string kEnglish = "This is the place to look at.";
const std::string kParagraph = "这是居中的说明框。\n只有点击说明框本身，\n才会进入下一条提示。";
const std::string kShortTap = "轻点亮起的区域，\n下面的按钮也会收到这次点击。";
const std::string kReply = "头像也可以放在右边。";

void ShowFrom(int number) {
    AreaDescriptionCtrl& overlay = AreaDescriptionManager::Instance();
    // The number is captured by value, since the action may run after this call has returned. From
    // 1 the chain runs to 7, whose action calls ShowFrom(8) and lands in the default case.
    const Action next = [number] { ShowFrom(number + 1); };
    switch (number) {
        case 1:
            return overlay.SetGameSay(kGreeting, 15, "KYTH_195", Side::Right, next);
        case 2:
            return overlay.SetVisibleArea(kEnglish, 16, 200, Side::Down, {200, -200}, Vec2(200), Anchor::UL, Rule::All,
                                          next);
        case 3:
            return overlay.SetDescription(kParagraph, 24, 400, Rule::OnlyDescription, next);
        case 4:
            return overlay.SetVisibleArea(kShortTap, 12, 350, Side::Left, {-200, 200}, Vec2(150), Anchor::UR,
                                          Rule::NoPress, next);
        case 5:
            return overlay.SetHeroSay(kShortTap, 12, 350, Side::Left, {-200, 200}, Vec2(150), Anchor::UR, Rule::NoPress,
                                      next);
        case 6:
            return overlay.SetHeroSay(kEnglish, 16, 200, Side::Down, {200, -200}, Vec2(200), Anchor::UL, Rule::Press,
                                      next);
        case 7:
            return overlay.SetGameSay(kReply, 15, "KYTH_033", Side::Left, next);
        default:
            // The action is empty, so nothing follows and the chain ends instead of looping.
            return overlay.SetGameSay(kGreeting, 15, "KYTH_195", Side::Right, {});
    }
}

}  // namespace

Routine AreaDescriptionTest::Begin() {
    co_await NextFrame();
    ShowFrom(1);
}

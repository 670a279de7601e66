/*
 * Sets hints on the shared overlay, which darkens the screen around a hole and shows a text box,
 * and checks what ends them and where their parts lie. Each hint carries a click rule and an
 * action that runs when a fitting press ends it. A press right after a hint appears is ignored, so
 * most tests wait before touching the screen. The later tests cover the hole's geometry, hints
 * queued from a table, and a chain whose presses may reach a button below.
 */
#include <gmock/gmock.h>

#include "story/hints/area_description_ctrl.h"
#include "support/game/shell_game.h"

namespace {

using Testing::ShellGame;
using Side = HintPlacement::DirectionPos;
using Anchor = HintPlacement::SeatPos;
using Rule = HintPlacement::ClickSet;

AreaDescriptionManager& Overlay() { return AreaDescriptionManager::Instance(); }
bool HintIsShown() { return Overlay().AllObject->IsActive(); }

TEST(HintOverlay, EachClickRuleEndsOnItsOwnGesturesAlone) {
    // The middling press of 0.45 s is neither short enough for NoPress nor long enough for Press.
    // The last target, at y 400, lies outside both the hole and the box.
    const struct {
        const char* Target;
        float Seconds;
        char Mark;
    } gestures[] = {
        {"0,0", 0.05f, 'h'}, {"0,0", 0.7f, 'H'}, {"0,0", 0.45f, 'm'}, {"HintBox", 0.05f, 'b'}, {"0,400", 0.05f, 'd'}};
    // h, m and H: a short, a middling and a long press in the hole; b: the box; d: the dark.
    const std::pair<Rule, std::string> rules[] = {
        {Rule::OnlyVisibleArea, "hHm"},
        {Rule::AreaAndDescription, "hHmb"},
        {Rule::All, "hHmbd"},
        {Rule::Press, "H"},
        {Rule::NoPress, "h"},
        {Rule::Null, ""},
        {Rule::OnlyDescription, "hHmb"},  // the overlay never hears of a press through the hole, so it counts
    };
    ShellGame game;
    for (const auto& [rule, expected] : rules) {
        std::string ended_by;
        for (const auto& gesture : gestures) {
            // Every gesture gets a fresh hint. If the one before did not end its hint, setting a
            // new one drops the old action, so no mark can arrive late. The marks therefore appear
            // in table order, for example "hHmb".
            Overlay().SetVisibleArea("Text", 20, 200, Side::Down, {0, 0}, {100, 100}, Anchor::Center, rule,
                                     [&] { ended_by += gesture.Mark; });
            game.Wait(0.6f);
            game.Hold(gesture.Target, gesture.Seconds);
        }
        EXPECT_EQ(ended_by, expected) << static_cast<int>(rule);
    }
}

TEST(HintOverlay, AHintIsSafeAtFirstAndANewOneDropsItsAction) {
    ShellGame game;
    std::string ran;
    AreaDescriptionCtrl::OnHintBegins().Add([&] { ran += "begins "; });
    Overlay().SetDescription("One", 20, 300, Rule::All, [&] { ran += "one"; });
    // Replaces the first hint before anything was tapped, so that one's action must never run. A
    // head that does not exist must not keep the hint from working.
    Overlay().SetGameSay("Two", 20, "no such head", Side::Up, [&] { ran += "two"; });
    game.Tap("0,0");
    // The tap came in the same moment as the hint, so it does not count.
    EXPECT_TRUE(HintIsShown());
    game.Wait(0.5f);
    game.Tap("0,0");
    EXPECT_FALSE(HintIsShown());
    EXPECT_EQ(ran, "begins begins two");
}

TEST(HintOverlay, APositionCountsFromItsAnchor) {
    ShellGame game({.Size = {768, 1024}});
    // Half the screen is 384 by 512, and the offset below is (10, 20). UL thus gives -384 + 10 and
    // 512 + 20, and Right gives 384 + 10 and 0 + 20. A value outside the enumeration puts the hole
    // at the centre and ignores the offset.
    const std::pair<Anchor, Vec2> cases[] = {{Anchor::UL, {-374, 532}},  {Anchor::Down, {10, -492}},
                                             {Anchor::Right, {394, 20}}, {Anchor::UR, {394, -492}},
                                             {Anchor::DR, {394, -492}},  {Anchor{9}, {0, 0}}};
    for (const auto& [anchor, expected] : cases) {
        Overlay().SetHeroSay("Text", 20, 301, Side::Left, {10, 20}, {100, 60}, anchor, Rule::All, {});
        EXPECT_LT(glm::distance(Overlay().VisibleArea->VisiblePos(), expected), 0.01f) << static_cast<int>(anchor);
        // The 200 agrees with half the hole's width, 50, plus half the box width of 301 rounded
        // down to 150. It is the same for every anchor.
        EXPECT_EQ(Overlay().DescriptionBox->LocalPosition(), Vec3(-200, 0, 0));
    }
}

TEST(HintOverlay, TheBoxHasAnEmptyLastLineForItsClickIcon) {
    ShellGame game;
    Overlay().SetDescription("One line", 20, 300, Rule::All, {});
    const Ref<Text> text = Overlay().Description->DescriptionText;
    // The text is changed behind the overlay's back, and the box must still follow. The extra 20
    // equals the text size, one line's worth.
    text->SetText("Two\nlines");
    EXPECT_FLOAT_EQ(Overlay().DescriptionBox->Size().y, text->PreferredHeight() + 20);
}

TEST(HighlightHole, ItsNinePiecesTileTheExtent) {
    ShellGame game;
    const Ref<Object> piece = Object::Create("Piece");
    piece->Add<Sprite>();
    const Ref<Object> holder = Object::Create("Hole");
    // The holder stays inactive until both piece objects are assigned, so the component does not
    // come alive without them.
    holder->SetActive(false);
    const auto hole = holder->Add<VisibleArea>();
    hole->VisibleObj = hole->BlackObj = piece;
    holder->SetActive(true);
    hole->SetWHMix(1001, 640);
    hole->StartVisibleArea({100, 0}, {200, 700}, Engine::kBlack);

    const auto area = [&](VisibleArea::Piece which) {
        const Object& object = *hole->areaObjArray[which];
        return std::array{object.LocalPosition().x, object.LocalPosition().y, object.LocalScale().x,
                          object.LocalScale().y};
    };
    // Half of 1001 is taken as 500. The hole spans x from 0 to 200, so the left piece runs from
    // -500 to 0, with its centre at -250 and a width of 500.
    EXPECT_THAT(area(VisibleArea::kCenter), testing::ElementsAre(100, 0, 200, 700));
    EXPECT_THAT(area(VisibleArea::kLeft), testing::ElementsAre(-250, 0, 500, 700));
    // The hole is taller than the extent: its top is at 350, the extent's at 320. The piece
    // between them has its centre at 335 and a height of 320 - 350 = -30, so it is turned over and
    // not clamped to zero.
    EXPECT_THAT(area(VisibleArea::kUpperRight), testing::ElementsAre(350, 335, 300, -30));
    EXPECT_THAT(area(VisibleArea::kLower), testing::ElementsAre(100, -335, 200, -30));
}

TEST(SceneHints, WaitForEachOtherInTableOrderAndAnUnknownTypeHoldsNothingUp) {
    // The TitleInfo row stands first but shows last, since its window opens when the scene's own
    // hints are already waiting. The lower-case scene name must not match, and type 7 must be
    // passed over so that "second" still gets its turn.
    ShellGame game({.Scene = "ModeSelect", .Files = {{"educationhintlist.json", R"({"EducationHintList": [
        {"Scene": "TitleInfo", "Type": 3, "Word": "third", "WordSize": 20},
        {"Scene": "ModeSelect", "Type": 1, "Word": "first", "WordSize": 20, "WordWidth": 200, "ClickSet": 3},
        {"Scene": "modeselect", "Type": 3, "Word": "never", "WordSize": 20},
        {"Scene": "ModeSelect", "Type": 7},
        {"Scene": "ModeSelect", "Type": 2, "Word": "second", "WordSize": 20, "WordWidth": 200, "ClickSet": 3, "Alignment": 4}
    ]})"}}});
    WindowUtils::OpenTitleInfo(true);
    for (const char* text : {"\"first\"", "\"second\"", "\"third\""}) {
        game.Wait(1);
        game.Expect(text);
        game.Tap("0,300");
    }
    // Gives a wrongly accepted fourth hint, such as "never", time to appear.
    game.Wait(1);
    EXPECT_FALSE(HintIsShown());
}

TEST(HintBench, PlaysItsChainAndAPressThroughTheHoleReachesTheButtonBelow) {
    ShellGame game({.Scene = "HintTest"});
    game.WaitFor("HintBox");
    const Ref<Toggle> beneath = Scenes::Find("Beneath")->Get<Toggle>();
    // The last column is the toggle's state after the press. The first press on it is held back by
    // the overlay, while the fourth and fifth steps pass through the hole and switch it on and off
    // again.
    const struct {
        const char* Target;
        float Seconds;
        bool ToggleAfter;
    } steps[] = {{"Beneath", 0.05f, false}, {"Trophy", 0.05f, false},  {"HintBox", 0.05f, false},
                 {"Beneath", 0.05f, true},  {"Beneath", 0.05f, false}, {"Trophy", 0.6f, false},
                 {"0,0", 0.05f, false},     {"0,0", 0.05f, false}};
    for (const auto& step : steps) {
        game.Wait(0.6f);
        ASSERT_TRUE(HintIsShown());
        game.Hold(step.Target, step.Seconds);
        EXPECT_EQ(beneath->IsOn(), step.ToggleAfter);
    }
    EXPECT_FALSE(HintIsShown());
}

}  // namespace

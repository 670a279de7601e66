/*
 * Exercises the small interface parts: camera sizing, touch effects, gestures, portrait buttons,
 * animated bars and the ToolScript helpers. Scenes are written as JSON in the tests or taken from
 * the game, and input is simulated by taps, holds and drags. The Widgets fixture offers one pad
 * with a child and collects event marks in a string, so the order of events can be compared as
 * text.
 */
#include <gmock/gmock.h>

#include "shell/widgets/animators.h"
#include "shell/widgets/event_listeners.h"
#include "shell/widgets/screen_fitting.h"
#include "shell/widgets/small_widgets.h"
#include "shell/widgets/tool_script.h"
#include "support/game/shell_game.h"

namespace {

using Testing::ShellGame;

TEST(ScreenFitting, SizesA2DCameraAndPublishesTheSize) {
    // FitHeight keeps a half height of 512 as long as the half width is at least 288. At 750 by
    // 1000 it is 512 * 0.75 = 384, so 512 stays. At 500 by 1000 it would be 256, so the size grows
    // to 288 / 0.5 = 576.
    const struct {
        int Width;
        const char* Scale;
        float Size;
    } cases[] = {{750, "FitHeight", 512}, {500, "FitHeight", 576}, {600, "FitWidth", 640}, {500, "FitWidth", 216}};
    for (const auto& test : cases) {
        // Doubled braces are literal braces to fmt; the single pair in the text takes the scale
        // mode.
        const std::string scene = fmt::format(
            R"([{{"Name": "Flat", "Camera": {{}}, "CameraSizeControl": {{"AutoScale": "{}"}}}},
                {{"Name": "Deep", "Camera": {{"Perspective": true}}, "CameraSizeControl": {{"CameraType": "Camera3D"}}}}])",
            test.Scale);
        ShellGame game({.Scene = "Fit", .Size = {test.Width, 1000}, .Files = {{"Fit.scene", scene}}});
        std::vector<float> published;
        // Has to listen before the first step, in which the size is published. The exact match
        // also shows that two cameras cause only one announcement.
        CameraSizeControl::CameraChangEvent().Add([&](float size) { published.push_back(size); });
        game.Step();
        EXPECT_THAT(published, testing::ElementsAre(testing::FloatEq(test.Size)));

        // The 3D camera shows as much of the plane z = 0 as a 2D one that fits the height.
        const Vec3 top = ToolScript::GetWorldPos(Engine::Screen::Size(), Scenes::Find("Deep")->Get<Camera>());
        EXPECT_NEAR(top.y, test.Width == 500 ? 576 : 512, 0.1);
    }
}

TEST(WidgetBench, RunsAndItsButtonsSound) {
    ShellGame game({.Scene = "WidgetTest"});
    for (const char* button : {"Pulse", "Trigger"}) game.Click(button);
    EXPECT_THAT(game.TakeSounds(), testing::ElementsAre("sound_ui_slide", "sound_combat_draw"));
    const auto sparks = Scenes::FindFirst<CharacterEffects>()->Effects.at(0);
    game.WaitUntil([&] { return sparks->IsPlaying(); }, "the figure's sparks");
}

class Widgets : public testing::Test {
protected:
    Widgets() {
        // The scene has to run a step before the pad is looked up.
        game.Step();
        pad = Scenes::Find("Pad");
    }

    template <class... Arguments>
    void Listen(Event<Arguments...>& event, char mark) {
        event.Add([this, mark](Arguments...) { heard += mark; });
    }
    // Returns the marks and clears them, so each check sees only what happened since the one
    // before.
    std::string Heard() { return std::exchange(heard, {}); }

    ShellGame game{{.Scene = "Pad", .Files = {{"Pad.scene", R"([{"Name": "Ground", "Canvas": {"Depth": 1}, "Children": [
        {"Name": "Pad", "Size": [400, 400], "Image": {"Tint": "#336699"}, "Children": [
            {"Name": "Inner", "Position": [150, 150], "Size": [20, 80], "Image": {}, "Text": {}}]}]}])"}}}};
    Ref<Object> pad;
    std::string heard;
};

TEST(TouchEffect, EachNewTouchShowsOnceFromTheFirstScreenOn) {
    ShellGame game({.Scene = "ModeSelect"});
    game.WaitForScreen("ModeSelect");
    const auto shown = [] {
        return std::ranges::count(Scenes::FindAll<ParticleSystem>(), "touch_effect",
                                  [](const Ref<ParticleSystem>& particles) { return particles->Owner().Name; });
    };
    const auto before = shown();
    game.Press({0, 100});
    game.Step(10);
    EXPECT_EQ(shown(), before + 1) << "a held finger shows the effect once";
    game.Release();
    // Two seconds are enough for the effect to end and vanish, which brings the count back.
    game.Wait(2);
    EXPECT_EQ(shown(), before);
}

TEST_F(Widgets, TheListenerTellsTapsFromHoldsAndDrags) {
    const Ref<TTEventListener> listener = TTEventListener::Get(pad);
    Listen(listener->onClick, 'c');
    // With only a click listener, even a drag counts as a click. The same drag gives nothing
    // further down, once the press listeners have been added.
    game.Drag("0,0", "100,0");
    EXPECT_EQ(Heard(), "c");

    Listen(listener->onStartPress, 's');
    Listen(listener->onPress, 'p');
    // A hold of 0.1 seconds is a plain click. At 0.3 the press has started but still ends as a
    // click, and at 0.55 it has become a press, which takes the place of the click.
    for (const auto& [seconds, expected] : {std::pair(0.1f, "c"), {0.3f, "sc"}, {0.55f, "sp"}}) {
        game.Hold("0,0", seconds);
        game.Wait(1);
        EXPECT_EQ(Heard(), expected) << seconds;
    }
    game.Drag("0,0", "100,0", 0.05f);
    EXPECT_EQ(Heard(), "");

    Listen(listener->onDoubleClick, 'D');
    for (int i = 0; i < 3; ++i) game.Tap("0,0");
    // The first tap gives "c", the second "D" and then "c", and the third starts afresh with "c"
    // instead of making another double click.
    EXPECT_EQ(Heard(), "cDcc");

    Listen(listener->onLongPress, 'l');
    game.Hold("0,0", 0.3f);
    game.Wait(1);
    // With a long-press listener the hold repeats "l" several times and no longer ends in a click.
    // The range allows for frame timing.
    EXPECT_THAT(Heard(), testing::MatchesRegex("sl{4,7}"));
}

TEST_F(Widgets, APortraitIsChosenOnlyByAClickOnItsOwnObject) {
    const auto button = pad->Add<HeadButton>();
    button->HeadImage = pad->Get<Image>();
    button->HeadBG = Object::Create("Mark", pad)->Add<Image>();
    button->Init("hero_002", [&](const std::string& name) { heard += name; });
    // This tap lands on the child Inner and must not choose the portrait. If it did, the name
    // would be heard twice.
    game.Tap("150,150");
    game.Tap("0,0");
    EXPECT_EQ(Heard(), "hero_002");
}

TEST_F(Widgets, ThePulseGivesItsColourBackAndTheManaBarGrows) {
    const Color resting = pad->Get<Image>()->Tint;
    const auto pulse = pad->Add<BtnBGColorAni>();
    pulse->BGImage = pad->Get<Image>();
    const auto bar = pad->Add<ManaDataCtrl>();
    bar->ManaLine = pad->Find("Inner");
    bar->initialize();
    bar->SetProportion(1);
    game.Wait(1.1f);
    // At full proportion the line is 62 high, not the 80 that the scene gave it.
    EXPECT_EQ(bar->ManaLine->Size(), Vec2(20, 62));
    EXPECT_NE(pulse->BGImage->Tint, resting);
    pulse->CanRun = false;
    // The pulse notices CanRun only in its next step, where it restores the colour it started
    // from.
    game.Step();
    EXPECT_EQ(pulse->BGImage->Tint, resting);
}

TEST_F(Widgets, ToolsReuseObjectsWriteByCharacterAndNeedNoCamera) {
    ToolScript::ObjectQueue queue;
    const Ref<Object> copy = ToolScript::ObjectReUse(queue, pad);
    ToolScript::ObjectRecovery(queue, copy);
    // The recovered copy comes back instead of a new one, active again and moved to the given
    // place.
    EXPECT_EQ(ToolScript::ObjectReUse({1, 2, 0}, queue, pad), copy);
    EXPECT_TRUE(copy->IsActive());
    EXPECT_EQ(copy->Position(), Vec3(1, 2, 0));

    const Ref<Text> label = pad->GetInChildren<Text>();
    label->StartRoutine(ToolScript::WordToChar(label, "卡牌組", 0.1f));
    // The characters appear at 0, 0.1 and 0.2 seconds, so two of the three are there after 0.15.
    game.Wait(0.15f);
    EXPECT_EQ(label->GetText(), "卡牌");

    // The pad scene has no camera, so the corner of the screen is worked out from the canvas,
    // whose half width is 288.
    EXPECT_NEAR(ToolScript::GetWorldPos(Engine::Screen::Size()).x, 288, 0.01);
    EXPECT_FLOAT_EQ(ToolScript::PointRotation({0, 0}, {1, 1}), 45);
}

}  // namespace

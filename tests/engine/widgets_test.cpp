/*
 * Drives a screen of widgets by taps, drags, keys and scripts, and checks what they hold, report
 * and draw. The constructor loads the Widgets scene and steps once, so that At can find its
 * objects. Run feeds a script to the driver and gathers what it prints in Output.
 */
#include <sstream>

#include "engine/engine_test.h"

namespace {

using Drive::WorldToScreen;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        Scenes::Load("Widgets", Engine::LoadMode::Single);
        Drive.Step();
    }

    template <class T>
    Ref<T> At(const std::string& name) {
        return Scenes::Find(name)->Get<T>();
    }

    void Run(const std::string& script) {
        std::istringstream lines(script);
        Drive.Run(lines, Output);
    }

    std::ostringstream Output;
};

TEST_F(WidgetsTest, AScriptTapsDragsAndTypes) {
    // Quoted words are matched against shown text, bare ones against objects.
    Run("tap Switch\n"
        "drag Knob 200,180\n"
        "tap Screen/Name\n"
        "type \"小明 abcdefgh\"\n"
        "expect \"小明 abcde\"\n"
        "expect no \"Your name\"\n"
        "click \"Sparks\"\n"
        "tree");
    EXPECT_TRUE(At<Toggle>("Switch")->IsOn());
    EXPECT_EQ(At<Slider>("Volume")->Value(), 8);
    // Eight characters fit the field: two Chinese ones, a blank and five letters; the rest is cut.
    EXPECT_EQ(At<InputField>("Name")->GetText(), "小明 abcde");
    EXPECT_EQ(At<ParticleSystem>("Sparks")->ParticleCount(), 80);
    EXPECT_THAT(Output.str(), HasSubstr("Screen/Row/Switch  Image -20,180 48x48 touchable"));
    Drive.Wait(1.1f);
    EXPECT_FALSE(At<ParticleSystem>("Sparks")->IsPlaying());
    EXPECT_THAT([&] { Run("wait 0\ntap Nothing"); }, ThrowsMessage<Drive::Failure>(HasSubstr("line 2: tap Nothing")));
    Run("monkey 200");
}

TEST_F(WidgetsTest, AnInputFieldEditsByCodePoint) {
    const Ref<InputField> field = At<InputField>("Name");
    std::string changes;
    field->OnChanged.Add([&](const std::string& text) { changes += text + "|"; });
    field->SetText("雪a");
    Drive.Tap("Screen/Name");
    // The tap leaves the caret behind the a; Left puts it between the two, and Backspace takes out
    // 雪 whole, though it is three bytes in UTF-8.
    Engine::Input::PressKey(Engine::Key::Left);
    Engine::Input::PressKey(Engine::Key::Backspace);
    // Text being composed is shown at the caret but is no change yet: OnChanged hears only of the
    // 雨 that replaces it.
    Engine::Input::Compose("yu");
    Drive.Step();
    Drive.Expect("\"yua\"");
    Drive.Type("雨");
    EXPECT_EQ(changes, "雪a|a|雨a|");
}

TEST_F(WidgetsTest, AScrollViewTakesTheDragFromAButtonAndClipsThePointer) {
    int clicks = 0;
    At<Button>("Turned")->OnClick.Add([&] { ++clicks; });
    Drive.Tap("Turned");
    Drive.Drag(Drive.PointOf("Turned"), Drive.PointOf("Turned") + Vec2(0, 100));
    EXPECT_EQ(clicks, 1);

    Engine::Input::Scroll(Drive.PointOf("List"), -50);
    Drive.Wait(1);
    EXPECT_NEAR(At<ScrollView>("List")->NormalizedPosition().y, 0, 1e-3f);
    Drive.Expect("Last");
    // Outside the frame of the list its content must not catch the pointer, so the input field is
    // hit first.
    EXPECT_EQ(Engine::Pointer::RaycastAll(WorldToScreen({-190, 100})).front().Target->Name, "Name");
}

TEST_F(WidgetsTest, APressedObjectMayDieInMidDrag) {
    const Ref<Object> card = Scenes::Find("Flat");
    std::string calls;
    const auto listener = card->Add<Engine::PointerListener>();
    listener->Down.Add([&](const PointerEvent&) { calls += "down "; });
    listener->Up.Add([&](const PointerEvent&) { calls += "up "; });
    // Unloads the scene of the listener that is running. The release afterwards finds no listener,
    // so no up is noted, but the gesture itself is still reported.
    listener->Drag.Add([&](const PointerEvent&) {
        calls += "drag ";
        Scenes::Unload("Widgets");
    });
    std::vector<Engine::Gesture> gestures;
    Engine::Pointer::OnGesture().Add([&](Engine::Gesture gesture) { gestures.push_back(gesture); });

    Drive.Press(Drive.PointOf(card));
    Engine::Input::Move({5, 5});
    Engine::Input::Move({10, 48});
    Drive.Step(3);
    Engine::Input::Release({10, 48});
    Drive.Step();
    EXPECT_EQ(calls, "down drag ");
    ASSERT_EQ(gestures.size(), 3u);
    // Both moves came in one frame and give one gesture at the later point. Input counts y from
    // the top, gestures from the bottom: 2048 - 48 = 2000.
    EXPECT_EQ(gestures[1].Position, Vec2(10, 2000));
}

TEST_F(WidgetsTest, TextWrapsShrinksAndMeasuresWhileHidden) {
    const Ref<Object> object = Object::Create("Label");
    object->SetActive(false);
    object->SetSize({100, 0});
    const Ref<Text> text = object->Add<Text>();
    text->SetFontSize(20);

    // Five characters of 20 fill the width of 100. The stop would open the second line, so the
    // fifth character goes with it, and the carets before both share a line.
    text->SetText("一二三四五。六");
    EXPECT_EQ(text->PreferredWidth(), 140);
    EXPECT_EQ(text->PreferredHeight(), 50);
    EXPECT_EQ(text->CaretPoint(4).y, text->CaretPoint(5).y) << "a full stop takes a character along to the next line";
    text->SetText("一二三四ウィ");
    EXPECT_EQ(text->CaretPoint(4).y, text->CaretPoint(5).y) << "a small kana takes the kana before it along";
    text->SetText("一二三四ボー");
    EXPECT_EQ(text->CaretPoint(4).y, text->CaretPoint(5).y) << "so does the long-vowel mark";

    text->SetText("<size=40>一<color=red>二</color></size>三 <i>\xFF");
    EXPECT_EQ(text->PlainText(), "一二三 <i>\uFFFD");
    object->SetSize({100, 50});
    EXPECT_FALSE(text->Overflows());
    // Until now the text could shrink to fit; a limit of 1 forbids that.
    text->MinShrink = 1;
    EXPECT_TRUE(text->Overflows());
}

TEST_F(WidgetsTest, TheTypewriterStepsOverTags) {
    const Ref<Text> text = At<Text>("Screen/Title");
    bool complete = false;
    text->Owner().Add<Engine::Typewriter>()->Play("a<color=red>bc</color>d", 0.05f, [&] { complete = true; });
    // At 0.05 seconds, or three frames, a character, nine frames show a, b and c; tags take no
    // time.
    Drive.Step(9);
    EXPECT_EQ(text->VisibleCharacters, 3);
    Drive.Step(3);
    EXPECT_TRUE(complete);
}

TEST_F(WidgetsTest, DrawsSidesMaterialsAndDepths) {
    auto pixel_at = [&](Vec2 screen_point) {
        // The screen is 1152 by 2048 with y up, the capture half that with y down: y 2000 becomes
        // row 24.
        return Drive.Capture().At({screen_point.x / 2, 1024 - screen_point.y / 2});
    };
    EXPECT_NEAR(pixel_at(Drive.PointOf("Turned")).r, 0.5f, 0.01f) << "the back shows";

    const Color untouched = pixel_at(Drive.PointOf("Tilted/Front/Art"));
    At<Mesh>("Flat/Front/Art")->OwnMaterial()->SetFloat("_Strength", 1);
    EXPECT_EQ(pixel_at(Drive.PointOf("Flat/Front/Art")), Engine::kWhite);
    EXPECT_EQ(pixel_at(Drive.PointOf("Tilted/Front/Art")), untouched);

    Load("Veil", R"([{"Name": "Veil", "Canvas": {"Depth": 50}, "Image": {"Tint": "red"}}])");
    EXPECT_EQ(pixel_at(Drive.PointOf("Go")), (Color{1, 0, 0}));
    // In the script test this tap turns the switch on; here the veil lies over it and takes the
    // tap.
    Drive.Tap("Switch");
    EXPECT_FALSE(At<Toggle>("Switch")->IsOn());
}

TEST_F(WidgetsTest, SoundsKeepTimeWithoutACard) {
    for (const char* path : {"audio/bgm/mainmusic", "audio/story/chapter0.1"}) {
        const Ref<AudioSource> source = Object::Create("Speaker")->Add<AudioSource>();
        source->Clip =
            Engine::BuiltInResources().Require<AudioClip>(std::string("assets/assetbundleresources/") + path);
        EXPECT_GT(source->Clip->Length, 1);
        source->Play();
        // Stops 0.1 seconds short of the end; the next wait passes it by 0.1.
        Drive.Wait(source->Clip->Length - 0.1f);
        EXPECT_TRUE(source->IsPlaying());
        Drive.Wait(0.2f);
        EXPECT_FALSE(source->IsPlaying());
    }
}

}  // namespace

#include <gmock/gmock.h>

#include "support/game/driven_game.h"
#include "visual_effects/card_effect_utils.h"
#include "visual_effects/numbers/number_act.h"
#include "visual_effects/tweens/tween_utils.h"

namespace {

class MotionsTest : public testing::Test {
protected:
    MotionsTest() {
        Game.Step();
        Thing = Object::Create("Thing");
    }

    Action Note(char letter) {
        return [this, letter] { Calls += letter; };
    }
    float DistanceTo(Vec3 point) const { return glm::distance(Thing->Position(), point); }

    Testing::TempFolder Home;
    Testing::DrivenGame Game{Testing::TestOptions(Home, "EffectTest")};
    Ref<Object> Thing;
    std::string Calls;
};

TEST_F(MotionsTest, AnAttackWindsUpStrikesShortAndReturnsUpright) {
    for (const float way : {1.0f, -1.0f}) {
        const Vec3 target(0, 134 * way, 0);
        TweenUtils::OnReadyAttack(Thing, {}, target, Note('s'), Note('h'), Note('e'));
        Game.Wait(0.5f);
        EXPECT_LT(DistanceTo({0, -50 * way, -120}), 7);
        EXPECT_LT(std::abs(Thing->LocalAngles().z), 5) << "it leans, and does not flip over";
        TweenUtils::OnAttack(Thing, {}, target);
        Game.Wait(0.1f);
        EXPECT_LT(DistanceTo({0, 79 * way, -50}), 0.01f);
        TweenUtils::OnAttackBack(Thing, {}, target);
        Game.Wait(0.25f);
        EXPECT_EQ(DistanceTo({}), 0);
        EXPECT_EQ(Thing->LocalAngles().z, 0);
    }
    EXPECT_EQ(Calls, "sheshe");
}

TEST_F(MotionsTest, EqualPointsMoveNothing) {
    TweenUtils::OnAttack(Thing, {}, {}, Note('s'), Note('h'), Note('e'));
    EXPECT_EQ(Calls, "hes");
    TweenUtils::OnCanNotMove(Thing, {}, {});
    Game.Step(3);
    EXPECT_EQ(DistanceTo({}), 0);
}

TEST_F(MotionsTest, AReplacedOrOrphanedFlightReportsNoMoreAndLeavesNoHolder) {
    const int before = Testing::CountObjects();
    TweenUtils::OnTweenCardMoveFront(Thing, Thing, {}, {9, 0, 0}, 180, 0, Note('s'), Note('x'), Note('x'));
    Game.Step(2);
    TweenUtils::OnTweenCardMoveFront(Thing, Thing, {}, {0, 9, 0}, 180, 0.1f, Note('S'), Note('H'), Note('E'));
    EXPECT_EQ(Calls, "s");
    Game.Wait(0.3f);
    EXPECT_EQ(DistanceTo({0, 9, 0}), 0);

    TweenUtils::OnNoies(Thing, {}, Note('x'));
    Thing->Destroy();
    Game.Wait(0.5f);
    EXPECT_EQ(Calls, "sSHE");
    EXPECT_EQ(Testing::CountObjects(), before - 1);
}

TEST_F(MotionsTest, GlyphsAreCentredColouredAndReplacedWhole) {
    const Ref<NumberAct> number =
        Object::Copy(Engine::BuiltInResources().Load<Object>("Prefab/glyph_number"))->Get<NumberAct>();
    number->SetColor({1, 0, 0}, Engine::kWhite);
    number->StartNumberAct("12345");
    number->kerning = 25;
    number->StartNumberAct("-?");

    ASSERT_EQ(number->NumberIn->ChildCount(), 2);
    EXPECT_EQ(number->NumberIn->Child(0)->LocalPosition().x, -12);
    EXPECT_EQ(number->NumberIn->Child(1)->LocalPosition().x, 13);
    const MaterialPtr minus = number->NumberIn->Child(0)->Get<Mesh>()->OwnMaterial();
    EXPECT_EQ(Vec2(minus->GetFloat("_OffsetX"), minus->GetFloat("_OffsetY")), Vec2(0.75f, 0.25f));
    EXPECT_EQ(minus->GetColor("_InColor"), (Color{1, 0, 0}));
    EXPECT_EQ(number->NumberUVArray[1]->UVID, 15) << "a blank";
}

TEST_F(MotionsTest, OneShotsRemoveThemselves) {
    auto roots = [] {
        return std::ranges::count(Scenes::Roots(), "EffectTest", [](auto& root) { return root->SceneName(); });
    };
    const auto before = roots();
    EffectUtils2::OnNumberEffect("-3", {});
    EffectUtils2::OnCoinEffect("+5G", {}, Engine::kWhite, Engine::kBlack);
    EffectUtils2::OnCardBreakEffect({});
    EffectUtils2::OnCreatureDeathBreakEffect({});
    EXPECT_EQ(roots(), before + 4);
    Game.Wait(1.5f);
    EXPECT_EQ(roots(), before);
}

TEST_F(MotionsTest, EveryButtonOfTheBenchPlays) {
    for (const char* tab : {"Bursts", "Flights", "Motions", "Fivestars"}) {
        Game.Tap(std::string("Tabs/") + tab);
        for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
            if (!button->Owner().GetInParents<ScrollView>()) continue;
            button->OnClick();
            Game.Step(6);
        }
        Game.Wait(4);
        Game.Tap("0,440");
    }
    Game.Capture();
}

}  // namespace

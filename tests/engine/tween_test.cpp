/*
 * Checks tweens against exact frame counts, with 60 frames to a second. Owner usually starts them
 * and Thing is what they usually move; the callbacks append to Calls, which records what ran and
 * in which order. The last test needs no world and looks only at the easing curves.
 */
#include "engine/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return Thing->Position().x; }

    Ref<Object> Owner = Object::Create("Owner");
    Ref<Object> Thing = Object::Create("Thing");
    std::string Calls;
};

TEST_F(TweenTest, StartsAfterItsDelayAndLandsExactly) {
    Thing->SetActive(false);
    Owner->MoveTo(Thing, {0.7f, 0, 0}, 1).SetDelay(0.5f).OnStart([&] { Calls += "s"; }).OnComplete([&] {
        Calls += "c";
    });
    Drive.Step(29);
    EXPECT_EQ(Calls, "");
    Thing->SetPosition({100.7f, 0, 0});
    // Half a second after the delay the tween is half done; out-quad is then at 0.75, and 100.7 -
    // 0.75 * 100 = 25.7.
    Drive.Step(31);
    EXPECT_NEAR(X(), 25.7f, 0.01f) << "out-quad, from where it stood when the delay ended";
    Drive.Step(30);
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(Calls, "sc");
}

TEST_F(TweenTest, FromAppliesAtOnceAndTheLaterWriterWins) {
    Owner->MoveTo(Thing, {50, 0, 0}, 1).From().SetDelay(5);
    EXPECT_EQ(X(), 50);
    Owner->MoveTo(Thing, {1, 0, 0}, 0);
    Owner->MoveTo(Thing, {2, 0, 0}, 0).OnComplete([&] { Calls += "c"; });
    Drive.Step();
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Calls, "c");
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrOrphaned) {
    const Ref<Object> doomed = Object::Create("Doomed");
    auto complain = [&] { Calls += "c"; };
    Owner->After(0.1f, complain).SetId("fade");
    Owner->After(0.1f, complain).SetId(Thing);
    Owner->MoveTo(Thing, {1, 0, 0}, 0.1f).OnComplete(complain);
    Owner->MoveTo(doomed, {1, 0, 0}, 0.1f).OnComplete(complain);
    doomed->After(0.1f, complain);
    // Fires before the 0.1 second tweens can end, and stops them by id, by moved object, or by
    // destroying their target or owner. The one added in here must still run.
    Owner->After(0, [&] {
        KillTweens("fade");
        KillTweens(Thing);
        doomed->Destroy();
        Owner->After(0, [&] { Calls += "new"; });
    });
    Drive.Wait(1);
    EXPECT_EQ(Calls, "new");
}

TEST_F(TweenTest, LoopsAndTurns) {
    Owner->MoveTo(Thing, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Owner->RotateLocalTo(Thing, {0, 0, 720}, 1.5f, Engine::Turn::Full).SetEase(Ease::Linear);
    Owner->RotateLocalTo(Owner, {0, 0, 350}, 1.5f).SetEase(Ease::Linear);
    // 0.75 seconds in, the yoyo is halfway back at 5 and the full turn at 360 of 720. The turn to
    // 350 goes the short way, -10, so it stands at -5.
    Drive.Step(45);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_NEAR(Thing->LocalAngles().z, 360, 0.1f);
    EXPECT_NEAR(Owner->LocalAngles().z, -5, 0.1f);
    Drive.Wait(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, PathsSurviveNoLengthAndOvershoot) {
    Owner->MoveAlong(Owner, {Vec3(0), Vec3(0)}, 1).OnComplete([&] { Calls += "c"; });
    Owner->MoveAlong(Thing, {{0, 0, 0}, {50, 0, -150}, {100, 0, 0}}, 1).SetEase(Ease::InBack);
    // A third of the way in, in-back is still below zero, so the path must be carried on before
    // its start.
    Drive.Step(20);
    EXPECT_LT(X(), 0);
    EXPECT_EQ(Owner->Position(), Vec3(0));
    Drive.Step(40);
    EXPECT_NEAR(X(), 100, 1e-3f);
    EXPECT_EQ(Calls, "c");
}

TEST(Ease, EveryCurveIsContinuous) {
    // Counts on OutBounce being the last value.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const float jump = Eased(Ease(ease), (step + 1) / 1000.0f) - Eased(Ease(ease), step / 1000.0f);
            ASSERT_LT(std::abs(jump), 0.05f) << Kyth::EnumName(Ease(ease)) << " at " << step;
        }
    }
}

}  // namespace

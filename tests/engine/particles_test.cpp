/*
 * Checks how many particles live and where they are drawn, by stepping a world through set spans
 * of time. Each test builds its systems with AddSystem, plays them, lets time pass and compares
 * counts. The first also measures the drawn width through a camera limited to one layer.
 */
#include "engine/engine_test.h"

namespace {

class ParticlesTest : public EngineTest {
protected:
    Ref<ParticleSystem> AddSystem(const std::string& name, Ref<Object> parent = nullptr) {
        const Ref<ParticleSystem> system = Object::Create(name, parent)->Add<ParticleSystem>();
        // Outlasts both tests, so a count is the number emitted until Clear.
        system->Lifetime = 10;
        return system;
    }
};

TEST_F(ParticlesTest, AWorldSpaceTrailStaysBehindWhileALocalOneFollows) {
    const Ref<ParticleSystem> trail = AddSystem("Trail"), halo = AddSystem("Halo");
    trail->WorldSpace = true;
    trail->RatePerUnit = 0.1f;
    trail->Duration = 100;
    halo->Count = 5;
    trail->Play();
    halo->Play();
    Drive.Step();
    trail->Owner().MoveTo(&trail->Owner(), {300, 0, 0}, 1).SetEase(Engine::Ease::Linear);
    halo->Owner().MoveTo(&halo->Owner(), {300, 0, 0}, 1);
    Drive.Wait(1.1f);

    EXPECT_NEAR(trail->ParticleCount(), 30, 1) << "one particle every ten units of the way";
    EXPECT_EQ(halo->ParticleCount(), 5);
    // Drawn alone, the trail's particles lie along the way it came; the halo's stay round its object.
    trail->Owner().Drawing.OwnLayer = Engine::Layer::Effects;
    halo->Owner().Drawing.OwnLayer = Engine::Layer::Actors;
    const Ref<Engine::Camera> camera = Object::Create("Camera")->Add<Engine::Camera>();
    camera->IsMain = true;
    auto spread_of = [&](Engine::Layer layer) {
        camera->Layers = {layer};
        Engine::DrawList list;
        list.Build({576, 1024});
        // Both start outside the visible range of -1 to 1, so the first vertex in view replaces
        // them.
        float least = 2, most = -2;
        for (const auto& vertex : list.Vertices) {
            least = std::min(least, vertex.Position.x / vertex.Position.w);
            most = std::max(most, vertex.Position.x / vertex.Position.w);
        }
        // The picture is 576 wide, so a span of 1 in x / w is 288 pixels.
        return (most - least) * 288;
    };
    EXPECT_GT(spread_of(Engine::Layer::Effects), 250);
    EXPECT_LT(spread_of(Engine::Layer::Actors), 100);
}

TEST_F(ParticlesTest, PlayClearAndIsPlayingTakeInTheChildren) {
    const Ref<ParticleSystem> parent = AddSystem("Parent"), child = AddSystem("Child", &parent->Owner());
    parent->Duration = child->Duration = 0.5f;
    child->Bursts = {{0.2f, 3}};
    parent->Play();
    Drive.Wait(0.3f);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 3);
    // 0.8 seconds in, both durations of 0.5 are over, but the burst's particles live for 10.
    Drive.Wait(0.5f);
    EXPECT_TRUE(parent->IsPlaying()) << "its child's particles are still alive";
    parent->Clear();
    EXPECT_FALSE(parent->IsPlaying());

    child->Loop = true;
    child->Bursts.clear();
    child->Rate = 10;
    parent->Play();
    Drive.Wait(2);
    EXPECT_TRUE(parent->IsPlaying()) << "a looping child goes on";
    // Ten a second for two seconds; none has died yet.
    EXPECT_NEAR(child->ParticleCount(), 20, 2);
    // Both calls are needed: Stop ends the looping emission, Clear removes the particles still
    // alive.
    parent->Stop();
    parent->Clear();
    Drive.Step();
    EXPECT_FALSE(parent->IsPlaying());
}

}  // namespace

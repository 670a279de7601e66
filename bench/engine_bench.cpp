/*
 * Times engine frames on a crowded scene, once up to the finished draw list and once drawn to an
 * offscreen display. Both benchmarks build the same scene and let it run for a while before the
 * timing starts.
 */
#include <benchmark/benchmark.h>

#include "support/game/driven_game.h"

namespace {

// 300 moving sprites, each with a text, and 2,000 particles.
class CrowdedScene {
public:
    CrowdedScene() {
        const Ref<Object> root = Object::Create("Crowd");
        root->Add<Canvas>()->Depth = 0;
        for (int i = 0; i < 300; ++i) AddToken(root, i);

        const Ref<ParticleSystem> sparks = Object::Create("Sparks", root)->Add<ParticleSystem>();
        sparks->Picture = Engine::BuiltInResources().Load<Texture>("art/ui/glow");
        sparks->Blend = Engine::BlendMode::Additive;
        sparks->Loop = true;
        sparks->Rate = 2400;
        sparks->MaxParticles = 2000;
        sparks->Speed = {50, 400};
        sparks->StartSize = 16;
        sparks->Play();
        // Lets the particles build up, as the first timed frames would otherwise have few of them.
        Game.Wait(2);
    }

    Testing::TempFolder Home;
    // Built from Home, so it must stay declared after it.
    Testing::DrivenGame Game{Testing::TestOptions(Home, "")};

private:
    static void AddToken(Ref<Object> root, int index) {
        const Ref<Object> token = Object::Create("Token", root);
        // Fifteen to a row: token 0 is at (-260, -470), token 16 at (-224, -422) and token 299 at
        // (244, 442).
        token->SetPosition({index % 15 * 36 - 260, index / 15 * 48 - 470, 0});
        token->SetSize({40, 40});
        token->Add<Sprite>()->Picture = Engine::BuiltInResources().Load<Texture>("art/ui/icon_mana");
        token->Add<Text>()->SetText(std::to_string(index));
        // Going back and forth without end keeps the tokens moving however many frames are timed.
        token->MoveTo(token, token->Position() + Vec3(20, 20, 0), 1).SetLoops(Engine::kForever, LoopType::Yoyo);
    }
};

void EngineFrame(benchmark::State& state) {
    CrowdedScene scene;
    Engine::DrawList list;
    for (auto _ : state) {
        scene.Game.Step();
        list.Build({576, 1024});
    }
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);

void EngineFrameDrawn(benchmark::State& state) {
    CrowdedScene scene;
    Engine::Display display(Engine::Display::Kind::Offscreen, {576, 1024});
    // Keeps whatever only the first drawing needs out of the timing.
    display.Draw();
    for (auto _ : state) {
        scene.Game.Step();
        display.Draw();
    }
}
BENCHMARK(EngineFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

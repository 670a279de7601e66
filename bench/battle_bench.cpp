#include <benchmark/benchmark.h>

#include "support/game/battle_game.h"
#include "visual_effects/catalogue/effect_classified_singleton.h"

namespace {

// Sixteen pieces, eight cards in the hand, and a fireball on its way at all times.
class FullBattle : public Testing::BattleGame {
public:
    FullBattle() : BattleGame("chapter1.1_e") {
        const std::vector<std::string> cards{"c_001", "c_002", "c_003", "c_004", "c_005", "c_007", "c_090", "c_207"};
        Hand.WaitForMove();
        for (int cell = 0; cell < 16; ++cell) Summon(cards[cell % cards.size()], cell < 8, cell / 4, cell % 4);
        GiveHand(cards, 4);
    }

    void PlayFrame() {
        if (Time::Frame() % 45 == 0)
            EffectClassifiedSingleton::Instance().Classified("Fireball", {0, -240, 0}, {67, 303, 0});
        Step();
    }
};

void BattleFrame(benchmark::State& state) {
    FullBattle battle;
    Engine::DrawList list;
    for (auto _ : state) {
        battle.PlayFrame();
        list.Build({576, 1024});
    }
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond);

void BattleFrameDrawn(benchmark::State& state) {
    FullBattle battle;
    Engine::Display display(Engine::Display::Kind::Offscreen, {576, 1024});
    display.Draw();
    for (auto _ : state) {
        battle.PlayFrame();
        display.Draw();
    }
}
BENCHMARK(BattleFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

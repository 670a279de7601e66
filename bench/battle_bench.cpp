#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include <unistd.h>

#include "shell/game.h"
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

// A whole story match played by pointer, each frame updated and then drawn in software and finished. The time is the
// match's; the counters give the frames' times in milliseconds.
void MatchFramesDrawn(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Testing::BattleGame game("chapter1.1_e");
        Engine::Display display(Engine::Display::Kind::Offscreen, {576, 1024});
        std::vector<double> frames;
        Clock::time_point start;
        game.BeforeFrame = [&] { start = Clock::now(); };
        game.AfterFrame = [&] {
            display.Draw();
            frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        };
        game.Hand.PlayToTheEnd();
        game.BeforeFrame = game.AfterFrame = nullptr;

        std::ranges::sort(frames);
        const auto at = [&](double share) { return frames.at(static_cast<std::size_t>(share * (frames.size() - 1))); };
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["median_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["slowest_ms"] = frames.back();
    }
}
BENCHMARK(MatchFramesDrawn)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Fifty story matches, one after another in one game, each played by pointer to its end and left. What the scenes
// hold and the memory in use after the first and after the last should be alike.
void FiftyMatches(benchmark::State& state) {
    for (auto _ : state) {
        Testing::BattleGame game("chapter1.1_e");
        for (int match = 0; match < 50; ++match) {
            game.WaitForScreen("Game");
            game.Hand.PlayToTheEnd();
            game.Hand.Leave();
            game.WaitUntil([] { return Scenes::ActiveName() != "Game" && !WindowUtils::IsChangingScreen(); },
                           "the screen after the match");
            game.Wait(1);
            const std::string when = match == 0 ? "first" : "last";
            if (match == 0 || match == 49) {
                state.counters["objects_after_" + when] = Testing::CountObjects();
                state.counters["resident_MB_after_" + when] = ResidentMegabytes();
            }
            WindowUtils::ChangeScreen("Game");
        }
    }
}
BENCHMARK(FiftyMatches)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

#include <benchmark/benchmark.h>

#include "support/rules/random_match.h"
#include "support/rules/shipped_tables.h"

namespace {

using namespace MessageProtocol;

// The longest stage against the computer, from the registration to the end.
void Match(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) Testing::RandomMatch("chapter1.5_n", ++seed).Play();
}
BENCHMARK(Match)->Unit(benchmark::kMillisecond);

// The operation that passes the turn to the computer: its turn start, plays and battle phase, and the next turn start.
void ComputerTurn(benchmark::State& state) {
    std::uint64_t seed = 0;
    std::optional<Testing::RandomMatch> match;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<ServerMessage> operation;
        while (!operation || operation->Code() != OperationToServer::OnBattleTurnEnd) {
            if (operation) {
                match->Server.InvokeMethod(match->Seats[0].Id, *operation);
            } else if (!match || match->Server.GameFinished) {
                match.emplace("chapter1.5_n", ++seed).Register();
            }
            operation = match->Seats[0].Player.NextOperation();
        }
        state.ResumeTiming();
        match->Server.InvokeMethod(match->Seats[0].Id, *operation);
    }
}
BENCHMARK(ComputerTurn)->Unit(benchmark::kMillisecond);

void TableLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Testing::LoadShippedTables());
}
BENCHMARK(TableLoad)->Unit(benchmark::kMillisecond);

}  // namespace

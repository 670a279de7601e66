/*
 * Times the collection screen over an enlarged card table. One benchmark changes a filter and
 * steps a single frame, the other turns the page and keeps the slowest of 40 frames. Both work on
 * the grid directly, and a frame ends with building the draw list, not with drawing it.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "collection/grid/get_all_cards_ctrl.h"
#include "engine/render/draw_list.h"
#include "support/game/card_screens.h"
#include "support/game/shell_game.h"

namespace {

constexpr std::size_t kCardCount = 2000;

// The collection screen over 2,000 distinct cards, all owned.
class LargeCollection {
public:
    LargeCollection() {
        std::vector<KythCore::Card>& table = AppConfig().CardCollection.CardList;
        // Needs at least one card to copy. The index never repeats, so the new ids stay distinct
        // even once copies are copied.
        for (std::size_t i = 0; table.size() < kCardCount; ++i) {
            table.push_back(table[i]);
            table.back().Id = "copy_" + std::to_string(i);
        }
        KythServer::KythGameManager::GameManager::Instance().Config->CardCollection.CardList = table;
        auto& owned = AppConfig().ServerGetAllCard.get_card.user_all_card;
        owned.clear();
        for (auto card = table.rbegin(); card != table.rend(); ++card) owned.push_back({card->Id, 2});

        // The tables must be complete by now, since the screen is opened over them.
        Testing::ShowScreen(game_, "CardList");
        Grid = Scenes::FindFirst<GetAllCardsCtrl>();
    }

    void Frame() {
        game_.Step();
        list_.Build({576, 1024});
    }

    Ref<GetAllCardsCtrl> Grid;

private:
    Testing::ShellGame game_;
    Engine::DrawList list_;
};

// The frame in which a filter changes.
void CollectionFilter(benchmark::State& state) {
    LargeCollection screen;
    screen.Grid->FilterHeros = {"Wart", "Ruby", "Neutral"};
    screen.Grid->FilterCost = {1, 2, 3, 4, 5, 6, 9};
    int round = 0;
    for (auto _ : state) {
        // Runs through 1, 2, 3, 4, 5 and back to 1, so each round differs from the one before.
        screen.Grid->FilterRarity = {1 + round++ % 5};
        screen.Grid->ReCards();
        screen.Frame();
    }
}
BENCHMARK(CollectionFilter)->Unit(benchmark::kMillisecond);

// The slowest frame of a page turn.
void CollectionPage(benchmark::State& state) {
    LargeCollection screen;
    for (auto _ : state) {
        screen.Grid->NextPage();
        std::chrono::duration<double> slowest{0};
        for (int frame = 0; frame < 40; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            screen.Frame();
            slowest = std::max<std::chrono::duration<double>>(slowest, std::chrono::steady_clock::now() - start);
        }
        state.SetIterationTime(slowest.count());
    }
}
// The count is fixed because the library would otherwise choose it from the reported time, which
// covers just one frame in 40.
BENCHMARK(CollectionPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

}  // namespace

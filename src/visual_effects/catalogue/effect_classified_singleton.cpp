/*
 * Plays a named effect by walking its recipe step by step. A request looks the name up, puts the
 * positions and the caller's callbacks into a Chain and runs step 0. From then on the callbacks of
 * blocks, shakes and the hint overlay drive it, since a '>' in a wiring starts the next step. A
 * separate query reads the same wirings without playing anything. The HUD anchors must be filled
 * in before a recipe that starts at one of them runs.
 */
#include "visual_effects/catalogue/effect_classified_singleton.h"

#include "battle_board/stage/game_all_camera_control.h"
#include "shell/game.h"
#include "story/hints/area_description_ctrl.h"
#include "visual_effects/catalogue/anchors.h"
#include "visual_effects/catalogue/effect_recipes.h"

namespace Effect {
namespace {

constexpr int kWordSize = 16;

// One request on its way through its recipe. It lives as long as a block or the hint overlay holds its next step.
struct Chain : std::enable_shared_from_this<Chain> {
    // Points into the table behind Recipes(), which does not change once it is built, so the
    // recipe is not copied.
    const Recipe* Steps;
    Vec3 Start, End;
    int PlayerIndex;
    std::array<Action, 3> Callers;

    void Run(std::size_t index) {
        // at() throws std::out_of_range past the end, so a recipe's last step must not contain a
        // '>'.
        const Step& step = Steps->at(index);
        if (step.Sound) EffectClassifiedSingleton::Instance().actionToPlaySound(step.Sound);
        if (step.Quake.Strength > 0) StartShake(step.Quake, Wire(step.Quake.Callbacks, index));
        // A callback may come before the spawner returns, so the next step can begin while this
        // loop still has blocks to spawn.
        for (const BlockUse& block : step.Blocks) SpawnBlock(block, Wire(block.Callbacks, index));
        if (step.Words.How != Saying::Style::None) Say(step.Words, Wire(step.Words.Callbacks, index)[1]);
    }

    // The position in the wiring picks the moment. With "s>-" at index 0, the caller's start is
    // passed on, the hit runs step 1 and the end stays empty.
    std::array<Action, 3> Wire(Wiring wiring, std::size_t index) {
        std::array<Action, 3> callbacks;
        for (std::size_t moment = 0; moment < callbacks.size(); ++moment) {
            if (wiring[moment] == '>') {
                // The captured shared pointer keeps the chain alive until its next step; without
                // it the chain would be gone once Request returns.
                callbacks[moment] = [chain = shared_from_this(), index] { chain->Run(index + 1); };
            } else if (wiring[moment] != '-') {
                callbacks[moment] = Callers[moment];
            }
        }
        return callbacks;
    }

    // Looked up when a block is spawned, so a later step uses the anchors as they are then.
    Vec3 Locate(Point point) const {
        const HudAnchors& hud = Anchors();
        // clang-format off
        switch (point) {
            case Point::Start: return Start;
            case Point::End: return End;
            case Point::Origin: return Vec3(0);
            case Point::BoardCentre: return {0, 100, 0};
            case Point::OwnHand: return hud.HandBottom->ToLocal({0, 0, -750});
            case Point::OpponentHand: return hud.HandTop->ToLocal({0, 100, -750});
            case Point::DeadPile: return (PlayerIndex == 0 ? hud.DeadBottom : hud.DeadTop)->Position();
        }
        // clang-format on
        return Start;
    }

    static void StartShake(const Shake& shake, std::array<Action, 3> on) {
        // With no camera control the callbacks still go out, so nobody waits for a shake that
        // cannot happen.
        if (!GameAllCameraControl::Instance) return DeliverAll(on[0], on[1], on[2]);
        GameAllCameraControl::Instance->TweenStart(shake.Strength, shake.Seconds, shake.Delay, on[0], on[1], on[2]);
    }

    void SpawnBlock(const BlockUse& block, const std::array<Action, 3>& on) const {
        const bool counted = block.Type == BlockUse::kNextAttackType;
        // The first "DefaultAttack" gets type 0, the next one type 1, and so on across requests.
        const int type = counted ? EffectClassifiedSingleton::Instance().attackTest++ : block.Type;
        (*block.Spawner)(Locate(block.From), Locate(block.To), type, on[0], on[1], on[2]);
    }

    void Say(const Saying& saying, Action dismissed) const {
        const auto& words = AppConfig().EffectWord.EffectWordList;
        const auto word = std::ranges::find(words, saying.WordId, &JsonCollection::EffectWordText::ID);
        if (word == words.end()) {
            Log::Error("no effect word {}", saying.WordId);
            // A missing word counts as dismissed at once, so the recipe still goes on.
            return Invoke(dismissed);
        }

        using Overlay = AreaDescriptionCtrl;
        Overlay& overlay = AreaDescriptionManager::Instance();
        if (saying.How == Saying::Style::ByTheGame) {
            overlay.SetGameSay(word->Conversation, kWordSize, "KYTH_107", Overlay::DirectionPos::Right, dismissed);
        } else if (saying.How == Saying::Style::AtOpponent) {
            overlay.SetHeroSay(word->Conversation, kWordSize, word->WordWidth, Overlay::DirectionPos::Down, {0, -85},
                               {350, 250}, Overlay::SeatPos::Up, Overlay::ClickSet::All, dismissed);
        } else {
            overlay.SetHeroSay(word->Conversation, kWordSize, word->WordWidth, Overlay::DirectionPos::Up, Start,
                               {150, 150}, Overlay::SeatPos::Center, Overlay::ClickSet::All, dismissed);
        }
    }
};

const Recipe* FindRecipe(std::string_view name, bool with_player_index) {
    const auto entry = Recipes().find(name);
    // Without an index "CemeterySummon" is treated as unknown, because its dead pile could not be
    // chosen.
    return entry == Recipes().end() || (name == kCemeterySummon && !with_player_index) ? nullptr : &entry->second;
}

}  // namespace
}  // namespace Effect

void EffectClassifiedSingleton::Request(std::string_view name, Vec3 start, Vec3 end, std::optional<int> player_index,
                                        std::array<Action, 3> callers) {
    const Effect::Recipe* recipe = Effect::FindRecipe(name, player_index.has_value());
    if (!recipe) return Log::Error("error effectId :{}", name);
    const auto chain = std::make_shared<Effect::Chain>();
    chain->Steps = recipe;
    chain->Start = start;
    chain->End = end;
    // The 0 is only a filler: the recipe that reads the index is refused without one.
    chain->PlayerIndex = player_index.value_or(0);
    chain->Callers = std::move(callers);
    chain->Run(0);
}

bool EffectClassifiedSingleton::Delivers(std::string_view effectId, Callback callback, bool with_player_index) {
    auto is_wired = [moment = static_cast<int>(callback)](Effect::Wiring wiring) {
        // Each letter must stand in its own place to be found here: 's' first, 'h' second, 'e'
        // third. "s>-" therefore answers yes for Start and no for Hit.
        return wiring[moment] == "she"[moment];
    };
    const Effect::Recipe* recipe = Effect::FindRecipe(effectId, with_player_index);
    return recipe && std::ranges::any_of(*recipe, [&](const Effect::Step& step) {
               return is_wired(step.Quake.Callbacks) || is_wired(step.Words.Callbacks) ||
                      std::ranges::any_of(step.Blocks, is_wired, &Effect::BlockUse::Callbacks);
           });
}

std::vector<std::string> EffectClassifiedSingleton::Names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Effect::Recipes()) names.push_back(name);
    return names;
}

void EffectClassifiedSingleton::actionToPlaySound(const std::string& sound_ID) { PlaySound(sound_ID); }

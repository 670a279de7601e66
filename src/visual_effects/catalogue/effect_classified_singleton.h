#pragma once

#include "engine/prelude.h"

// Plays the battle effects by name. Which of the three callbacks a name delivers, how often and in what order is its
// own affair (see effect_recipes.cpp), and some come before the call returns. They may come until the scene is
// unloaded, so they should hold Refs.
class EffectClassifiedSingleton {
public:
    enum class Callback { Start, Hit, End };

    static EffectClassifiedSingleton& Instance() { return Engine::Shared<EffectClassifiedSingleton>(); }

    // An unknown name is logged and delivers nothing.
    void Classified(std::string_view effectId, Vec3 starPos, Vec3 endPos, Action onStart = {}, Action onHit = {},
                    Action onEnd = {}) {
        Request(effectId, starPos, endPos, std::nullopt, {onStart, onHit, onEnd});
    }
    // Also knows "CemeterySummon", which rises from the local player's dead pile (0) or the opponent's.
    // A template, so that a "{}" meant as an absent onStart is not taken for the index.
    void Classified(std::string_view effectId, Vec3 starPos, Vec3 endPos, std::same_as<int> auto playerIndex,
                    Action onStart = {}, Action onHit = {}, Action onEnd = {}) {
        Request(effectId, starPos, endPos, playerIndex, {onStart, onHit, onEnd});
    }

    // Whether a caller may wait for that callback of that name. `with_player_index` says which Classified it calls.
    static bool Delivers(std::string_view effectId, Callback callback, bool with_player_index = false);
    static std::vector<std::string> Names();

    void actionToPlaySound(const std::string& sound_ID);

    int attackTest = 0;  // the type of the next "DefaultAttack"

private:
    static void Request(std::string_view name, Vec3 start, Vec3 end, std::optional<int> player_index,
                        std::array<Action, 3> callers);
};

/*
 * Builds the table that maps each effect name to its steps. Small helpers make steps with the
 * usual wirings, and each family function returns a part of the table, which Recipes() joins on
 * first use. A step's wiring decides both when the next step begins and which callbacks reach the
 * caller, so steps of one recipe have to be read together: what one leaves out, another often
 * supplies. Some recipes give a callback twice or not at all, and changing a letter changes what
 * callers can wait for.
 */
#include "visual_effects/catalogue/effect_recipes.h"

#include "core/text.h"
#include "visual_effects/blocks/five_star.h"

namespace Effect {
namespace {

using Table = std::map<std::string, Recipe, std::less<>>;
using enum Point;

// Only addresses are stored here. They are constants, so the table does not depend on whether the
// spawners of another source file have been initialised yet.
constexpr const BlockSpawner* kMove = &CardEffectUtils::OnMoveEffect;
constexpr const BlockSpawner* kLine = &CardEffectUtils::EffectParticleMoveDefault;
constexpr const BlockSpawner* kStop = &CardEffectUtils::OnCardEffectParticleStop;
constexpr const BlockSpawner* kImpact = &CardEffectUtils::OnCardEffectParticleMoveEnd;
constexpr const BlockSpawner* kUse = &CardEffectUtils::EffectParticleGameUse;
constexpr const BlockSpawner* kHit = &CardEffectUtils::OnCardEffectHit;
constexpr const BlockSpawner* kSword = &CardEffectUtils::OnCardEffectSword;
constexpr const BlockSpawner* kPiece = &CardEffectUtils::OnCardSummonPieceEffect;
constexpr const BlockSpawner* kMagic = &CardEffectUtils::OnCardSummonMagicEffect;
constexpr const BlockSpawner* kWait = &CardEffectUtils::OnWait;

// Steps keep the bare pointer, which works because string literals last as long as the program.
constexpr const char* kArrowSound = "Sound_Effect_Arrow";
constexpr const char* kLightningSound = "Sound_Effect_Lightning";
constexpr const char* kAssassinationSound = "Sound_Effect_AssassinationHit";
constexpr const char* kFireballSound = "Sound_Effect_Fireball";

// Without a wiring of its own the block passes all three callbacks to the caller. A null sound and
// a shake of strength 0 are skipped when the step runs.
Step Play(BlockUse block, const char* sound = nullptr, Shake shake = {}) { return {sound, shake, {block}}; }
// Both blocks start in the same step but are wired separately. One of them usually gets "---", as
// two default wirings would deliver every callback twice.
Step Both(BlockUse first, BlockUse second, const char* sound = nullptr) { return {sound, {}, {first, second}}; }
// With the default wiring the next step begins when the text is dismissed, and the caller hears
// nothing.
Step Say(Saying words) { return {.Words = words}; }

// "PrefixA", "PrefixB", ... as types 0, 1, ...; a space is a type without a name.
void AddFamily(Table& table, const char* prefix, std::string_view letters, const BlockSpawner* spawner) {
    // The position of a letter is its type, so letters must not be reordered or closed up. In
    // "ABCDEFGHIJ KM" the space uses up type 10, which makes "HitK" type 11 and "HitM" type 12.
    for (int type = 0; type < std::ssize(letters); ++type) {
        if (letters[type] != ' ') table[prefix + std::string(1, letters[type])] = {Play({spawner, type})};
    }
}

// No wiring here holds a '>', so each of these recipes is over after its single step. Those with
// "-he" never report a start.
Table OneStepEffects() {
    Table table{
        {"Null", {Play({&CardEffectUtils::OnNull, 1})}},
        {"DelayEffect3", {Play({kWait, 0})}},
        {"DelayEffect5", {Play({kWait, 1})}},
        {"DelayEffect10", {Play({kWait, 2})}},
        {"Quake", {{.Quake = {10, 1, 0, "she"}}}},
        {"DefaultAttack", {Play({&CardEffectUtils::EffectParticleDefaultAttack, BlockUse::kNextAttackType})}},

        {"FireTo", {Play({kStop, 1})}},
        {"AssassinationHit", {Play({kStop, 2}, kAssassinationSound)}},
        {"FireAssaultA", {Play({kStop, 3})}},
        {"Storm", {Play({kStop, 4})}},
        {"Spitfire", {Play({kStop, 6}, "Sound_Effect_Spitfire")}},
        {"HackA", {Play({kStop, 7})}},
        {"AssaultB", {Play({kStop, 8})}},
        {"FireA", {Play({kStop, 9})}},
        {"HackB", {Play({kStop, 10}, "Sound_Effect_HackB")}},
        {"SickleA", {Play({kStop, 11})}},
        {"HackC", {Play({kStop, 12})}},
        {"ClawA", {Play({kStop, 13}, "Sound_Effect_ClawA")}},
        {"FireAssaultB", {Play({kStop, 14})}},
        {"HackD", {Play({kStop, 15})}},
        {"HackE", {Play({kStop, 16})}},
        {"ClawB", {Play({kStop, 17})}},
        {"Blew", {Play({kStop, 18}, nullptr, {4})}},
        {"SaintShield", {Play({kStop, 19})}},
        {"AssaultA", {Play({kStop, 20})}},
        {"Tsunami", {Play({kStop, 21, "she", Start, BoardCentre})}},
        {"Blew2", {Play({kStop, 22}, nullptr, {6})}},
        {"Blew3", {Play({kStop, 23}, nullptr, {10})}},
        {"AssassinationHit2", {Play({kStop, 24}, kAssassinationSound)}},
        {"AtkAndHpPlus", {Play({kStop, 25}, "Sound_Effect_AtkAndHpPlus")}},
        {"BigExplosion", {Play({kStop, 38}, nullptr, {20, 0.5f, 0.2f})}},
        {"CenterBigBang", {Play({kStop, 39}, nullptr, {20, 0.5f, 0.2f})}},
        {"CrossHit", {Play({kStop, 45}, "Sound_Effect_CrossHit")}},
        {"GridSkillCrystalIn", {Play({kStop, 48, "-he"})}},
        {"FieldInEffect", {Play({kStop, 48, "-he"})}},
        {"Attach", {Play({kStop, 52})}},
        {"FireStorm", {Play({kStop, 54}, nullptr, {10, 0.5f, 0.2f})}},

        {"GraveyardHit", {Play({kUse, 1})}},
        {"StartEffect", {Play({kUse, 2}, "Sound_Effect_Trigger")}},
        {"SecretEffect", {Play({kUse, 3})}},
        {"UICrystalEffect", {Play({kUse, 4})}},
        {"ATKEffect", {Play({kUse, 6})}},
        {"HPEffect", {Play({kUse, 7})}},
        {"ATKHPEffect", {Play({kUse, 8})}},
        {"GridSkillCrystalOut", {Play({kUse, 13, "-he", Origin})}},
        {"TouchEffect", {Play({kUse, 15})}},

        {"Heal", {Play({kImpact, 10})}},
        {"LossMove", {Play({kImpact, 23})}},
        {"RemoveCrystal", {Play({kImpact, 24})}},
        {"CardMoveUp", {Play({kMove, 34})}},
        {"CardMoveDown", {Play({kMove, 35})}},
        {"DefaultLine", {Play({kLine, 0})}},

        {"AddFarAttack", {Both({kUse, 18}, {kStop, 49, "---"})}},
        {"FarAttackOut", {Both({kUse, 22, "---"}, {kStop, 53})}},
        {"UIGetCrystalEffect", {Both({kUse, 5}, {kUse, 4, "---"})}},
        {"UIGetCrystalEffectTest", {Both({kUse, 5}, {kUse, 4, "---"})}},
    };
    // Families are assigned by key, so a letter that forms a name already in the list above would
    // replace that entry.
    AddFamily(table, "Sword", "ABCDEF", kSword);
    AddFamily(table, "Hit", "ABCDEFGHIJ KM", kHit);
    AddFamily(table, "Summon", "ABCDEFGHIJK", kPiece);
    AddFamily(table, "SummonMagic", "ABCDEFGHIJK", kMagic);
    AddFamily(table, "CardDisapper", "ABCD", &CardEffectUtils::OnCardCardDisappear);
    return table;
}

// First half of a projectile: the caller gets the start, the hit begins the next step, and the end
// of the flight is dropped.
Step Shoot(int type, const char* sound = nullptr) { return Play({kMove, type, "s>-"}, sound); }

// Second half of a projectile or line. It leaves out the start, which the first half has already
// given, so the pair delivers each callback once. A shake of 0 means none.
Step Land(const BlockSpawner* spawner, int type, float shake = 0, const char* sound = nullptr) {
    return Play({spawner, type, "-he"}, sound, {shake});
}

// "Fireball" shows the pattern: Shoot(5) reports the start, and at its hit Land plays the sound,
// shakes the camera at strength 2 for the default 0.5 seconds and spawns impact type 5, which
// reports hit and end. "FireMine" lands with the default wiring instead, so its caller gets the
// start twice.
Table Projectiles() {
    return {
        {"SniperRed", {Shoot(0), Land(kStop, 36, 4)}},
        {"Lightball", {Shoot(0), Land(kImpact, 0, 4)}},
        {"WaveShot", {Shoot(1), Land(kImpact, 1, 4)}},
        {"LightSpot", {Shoot(2), Land(kImpact, 2, 4)}},
        {"HolyLight", {Shoot(4), Land(kStop, 46, 5, "Sound_Effect_HolyLight")}},
        {"Largefireball", {Shoot(4), Land(kImpact, 4, 10)}},
        {"FireInfernal", {Shoot(5), Land(kStop, 34, 6)}},
        {"Fireball", {Shoot(5), Land(kImpact, 5, 2, kFireballSound)}},
        {"Lightning", {Shoot(6, kLightningSound), Land(kImpact, 6, 6)}},
        {"FireMine", {Shoot(7, kLightningSound), Play({kStop, 9}, "Sound_Effect_FireMine", {3})}},
        {"FireMagicArrow", {Shoot(7), Land(kImpact, 7, 6)}},
        {"MagicArrow", {Shoot(8), Land(kImpact, 8)}},
        {"Arrow", {Shoot(12, kArrowSound), Land(kImpact, 12)}},
        {"MoveATKHPEffect", {Shoot(13), Land(kImpact, 13)}},
        {"FireArrow", {Shoot(14, kArrowSound), Land(kImpact, 14, 4, kFireballSound)}},
        {"DarkEnergy", {Shoot(15, "Sound_Effect_DarkEnergy"), Land(kImpact, 15)}},
        {"CharmHit", {Shoot(18), Land(kImpact, 18)}},
        {"Darkball", {Shoot(19), Land(kImpact, 19)}},
        {"SecretShowCard", {Shoot(20), Land(kImpact, 20)}},
        {"BlackHoleMissilePurple", {Shoot(21), Land(kStop, 29, 5)}},
        {"NukeLightning", {Shoot(22, kLightningSound), Land(kStop, 30, 5)}},
        {"NukeBlue", {Shoot(22), Land(kStop, 31, 3)}},
        {"ShockwaveBlue", {Shoot(22), Land(kStop, 35, 4)}},
        {"PlasmaYellow", {Shoot(23), Land(kStop, 32, 4)}},
        {"RocketBlue", {Shoot(24, "Sound_Effect_RocketBlue"), Land(kStop, 33, 4)}},
        {"PurpleLightning", {Shoot(29, kLightningSound), Land(kImpact, 21, 6)}},
        {"Spear", {Shoot(30, kArrowSound), Land(kImpact, 9)}},
        {"DrugAttack", {Shoot(31), Land(kStop, 50)}},
        {"RockTo", {Shoot(33), Land(kImpact, 22)}},
        {"Boomerang", {Shoot(36), Land(kSword, 1)}},
        {"SummonToCards", {Play({kMove, 32, "s>e"}), Play({kStop, 51, "-h-"})}},
    };
}

// A line after which the caller's end waits for what it brings.
Step LineTo(int type) { return Play({kLine, type, "s>-"}); }
// A line that itself gives the caller's end, just before the hit.
Step EndingLine(int type, Point from = Start) { return Play({kLine, type, "s>e", from}); }
// Supplies the hit that EndingLine leaves open. Its block is placed from the origin rather than
// from the request's start.
Step Mark(int type) { return Play({kUse, type, "-h-", Origin}); }

// LineTo is followed by a step that gives hit and end; EndingLine by one that gives just the hit,
// so there the caller's end comes before its hit. "LineClawA" pairs an ending line with a default
// block and so gives start and end twice. The recipes that begin at a hand or a dead pile ignore
// the start position of the request for their line.
Table Lines() {
    return {
        {"AtkAndHpPlusMove", {LineTo(0), Land(kStop, 25, 0, "Sound_Effect_AtkAndHpPlus")}},
        {"HPEffectMove", {LineTo(0), Land(kUse, 7)}},
        {"ATKEffectMove", {LineTo(0), Land(kUse, 6)}},
        {"RemoveCrystalTo", {LineTo(0), Land(kImpact, 24)}},
        {"SecretEffectMove", {LineTo(0), Both({kUse, 10, "---"}, {kUse, 11, "-he"})}},
        {"GetCrystal", {LineTo(0), Both({kUse, 5, "-he"}, {kUse, 4, "---"}, "Sound_Effect_GetCrystal")}},
        {"AquaLaser", {LineTo(1), Land(kStop, 26)}},
        {"Become", {LineTo(1), Land(kStop, 44, 0, "Sound_Effect_Become")}},
        {"AtkAndHpPlusDown", {LineTo(1), Land(kImpact, 20)}},
        {"AttachIn", {LineTo(2), Land(kStop, 52)}},
        {"LossMoveLine", {LineTo(5), Land(kImpact, 23)}},
        {"SCrossHit", {LineTo(2), Play({kStop, 47, "-h-"}, "Sound_Effect_CrossHit")}},

        {"LineToSwordB", {EndingLine(0), Play({kSword, 1, "-h-"})}},
        {"LineToUnLock", {EndingLine(0), Both({kUse, 16, "-h-"}, {kUse, 17, "---"})}},
        {"LineToAssassinationHit2", {EndingLine(1), Play({kStop, 24, "-h-"}, kAssassinationSound)}},
        {"LineToSwordE", {EndingLine(2), Play({kSword, 4, "-h-"})}},
        {"FarAttackOutLine", {EndingLine(2), Both({kUse, 22, "---"}, {kStop, 53, "-h-"})}},
        {"DefaultLineYellow", {EndingLine(2), Mark(21)}},
        {"DefaultLineBlack", {EndingLine(3), Mark(14)}},
        {"HealTo", {EndingLine(4), Play({kImpact, 10, "-h-"})}},
        {"CardDefaultLineYellow", {EndingLine(2, OwnHand), Mark(21)}},
        {"CardDefaultLineBlack", {EndingLine(3, OwnHand), Mark(14)}},
        {"EnemyCardDefaultLineYellow", {EndingLine(2, OpponentHand), Mark(21)}},
        {"EnemyCardDefaultLineBlack", {EndingLine(3, OpponentHand), Mark(14)}},

        {"LineClawA", {Play({kLine, 2, "s>e"}, "Sound_Effect_ClawA"), Play({kStop, 13})}},
        {"LineHackB", {Play({kLine, 2, "->-"}), Play({kStop, 10}, "Sound_Effect_HackB")}},
        {"GiveAttack",
         {Play({kStop, 10, "s>-", Start, Start}), Play({kLine, 2, "->-"}), Play({kStop, 12, "-he", End, End})}},
        {"BackCardMoveDown", {Play({&CardEffectUtils::OnCardBackDown, 0, "s>e"}), Mark(21)}},
        {"BackCardMoveUp", {Play({&CardEffectUtils::OnCardBackUp, 0, "s>e"}), Mark(21)}},
        {std::string(kCemeterySummon),
         {Play({kLine, 3, "s>-", DeadPile}), Both({kUse, 14, "-h-"}, {kPiece, 0, "--e"})}},
    };
}

// Swaps the two positions, so the block is given the request's end as its start. By default the
// next step begins as soon as this block starts, and the caller hears nothing from it.
Step Drain(int type, Wiring callbacks = ">--") { return Play({kStop, type, callbacks, End, Start}); }

// The two blocks overlap when the first is wired with '>' at its start. In "Absorb" the draining
// block keeps hit and end, so the block that follows supplies the missing start; in "AbsorbA" the
// drain is silent and the follower reports all three.
Table Absorbs() {
    return {
        {"Absorb", {Drain(37, ">he"), Play({kMove, 25, "s--"})}},
        {"AbsorbA", {Drain(40), Play({kMove, 25})}},
        {"AbsorbB", {Drain(41), Play({kMove, 26})}},
        {"AbsorbC", {Drain(42), Play({kMove, 25})}},
        {"AbsorbD", {Drain(43), Play({kMove, 25})}},
        {"AbsorbHitB", {Play({kMove, 27, ">he"}, "Sound_Effect_AbsorbHitB"), Drain(41, "s--")}},
        {"SummonFormCards", {Drain(51, "s>e"), Play({kMove, 32, "-h-"})}},
    };
}

// Here the player's dismissal of a text sets the pace. "SayToAlbert" shows two texts in turn and
// then stabs, so its caller gets a hit but no start or end. In "EnemySaid" the dismissal itself is
// the caller's hit.
Table Conversations() {
    using enum Saying::Style;
    // Shared by two recipes as their last step, so it must not lead on to another.
    const Step stab = Play({kStop, 24, "-h-"}, kAssassinationSound);
    return {
        {"SayToAlbert", {Say({ByTheGame, "EffectWord0003"}), Say({ByTheGame, "EffectWord0004"}), stab}},
        {"EnemySaid", {EndingLine(1), Say({AtOpponent, "EffectWord0002", "-h-"})}},
        {"SayToAssassinationHit2", {Say({AtStartPoint, "EffectWord0001"}), EndingLine(1), stab}},
    };
}

// Four steps: the first leads on at its hit, the second at its end, the third at its hit. The
// caller gets the start twice, from steps one and two, the end once, from step three, and never a
// hit. The fourth step is silent, so the end is no sign that it has finished.
Recipe Star5Card_Default(int number) {
    return {Play({&CardEffectUtils::OnStar5Effect, number, "s>-"}),
            Play({&CardEffectUtils::OnStarCardMonsterEffect, number, "s->"}), Play({kPiece, 3, "->e"}, nullptr, {10}),
            Play({kMagic, 3, "---"})};
}

}  // namespace

const Table& Recipes() {
    // Built once, on the first call, and const afterwards, so running chains can keep pointers to
    // its recipes.
    static const Table all = [] {
        Table table;
        // merge() keeps the entry that is already there, so if two families shared a name the
        // earlier one in this list would win.
        for (const auto family : {OneStepEffects, Projectiles, Lines, Absorbs, Conversations}) table.merge(family());
        // One recipe per five-star number; the same number is also the type of its first two
        // blocks.
        for (const int number : kFiveStarNumbers)
            table["Star5Card_" + Kyth::PadNumber(number, 3)] = Star5Card_Default(number);
        return table;
    }();
    return all;
}

}  // namespace Effect

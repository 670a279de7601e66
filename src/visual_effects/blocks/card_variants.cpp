/*
 * Holds the tables from which PlayVariant picks, by a block's type, the simple effects to spawn
 * and their times, types and tints. Each table is a static built on the first call and handed out
 * by reference, so it stays valid while blocks read it. Each variant marks one spawn as last, and
 * that one runs the block's carry-on: with none the block would give up at once, with two it would
 * carry on twice. Times given through EffectTimes are shares of the block's EffectTime, while
 * plain numbers stay fixed.
 */
#include "visual_effects/blocks/variants.h"

namespace Effect::Variants {

// With the 0.15 that CardDisappearEffect sets, the card and its glow get 0.15, and the particles
// and smoke start at 0.075. Types 0 and 1 differ only in their particles, types 2 to 4 use the
// alpha art without the outer glow, and types 3 and 4 are alike. There is no list for other types,
// so one outside 0 to 4 finds an empty variant, which PlayVariant logs and gives up on.
const VariantTable& CardDisappear() {
    static const VariantTable table{{
        {0,
         {Spawn("summon_card/card_b").For(EffectTimes(1)).Tint(1).Last(),
          Spawn("summon_card/card_b_glow").For(EffectTimes(1)).Tint(1), Spawn("summon_card/out_glow").Tint(1),
          Spawn("particles/card_dust_linger").After(EffectTimes(0.5)),
          Spawn("smoke/card_smoke").After(EffectTimes(0.5)).Tint(2)}},
        {1,
         {Spawn("summon_card/card_b").For(EffectTimes(1)).Tint(1).Last(),
          Spawn("summon_card/card_b_glow").For(EffectTimes(1)).Tint(1), Spawn("summon_card/out_glow").Tint(1),
          Spawn("particles/card_explosion").After(EffectTimes(0.5)),
          Spawn("smoke/card_smoke").After(EffectTimes(0.5)).Tint(2)}},
        {2,
         {Spawn("summon_card/card_b_alpha").For(EffectTimes(1)).Tint(4).Last(),
          Spawn("summon_card/ccard_b_glow_alpha").For(EffectTimes(1)).Tint(4),
          Spawn("particles/card_explosion_a").After(EffectTimes(0.5)),
          Spawn("smoke/card_smoke").After(EffectTimes(0.5)).Tint(1)}},
        {3,
         {Spawn("summon_card/card_b_alpha").For(EffectTimes(1)).Tint(4).Last(),
          Spawn("summon_card/ccard_b_glow_alpha").For(EffectTimes(1)).Tint(4),
          Spawn("particles/card_explosion_s").After(EffectTimes(0.5)),
          Spawn("smoke/card_smoke").After(EffectTimes(0.5)).Tint(1)}},
        {4,
         {Spawn("summon_card/card_b_alpha").For(EffectTimes(1)).Tint(4).Last(),
          Spawn("summon_card/ccard_b_glow_alpha").For(EffectTimes(1)).Tint(4),
          Spawn("particles/card_explosion_s").After(EffectTimes(0.5)),
          Spawn("smoke/card_smoke").After(EffectTimes(0.5)).Tint(1)}},
    }};
    return table;
}

// Within a row the rings, glow and piece share one tint. Types 0 to 2 differ only in that tint;
// types 3, 4, 5 and 8 add summon_in_rot, while 6, 7, 9 and 10 lay two summon_in of different types
// over each other.
const VariantTable& SummonPiece() {
    // The piece takes three quarters of the time, 0.3 of the 0.4 that SummonPieceEffect sets, so
    // the carry-on comes before the ring's 0.4 is over. It is const, so each Tint below gives a
    // changed copy.
    static const Spawn piece = Spawn("summon_card/card_s").For(EffectTimes(0.75)).Last();
    // A type without a row gets the last list, the bare piece, and so still reports its hit and
    // end.
    static const VariantTable table{{
                                        {0,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(2).Tint(1),
                                          Spawn("summon_card/out_glow").Tint(1), piece.Tint(1)}},
                                        {1,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(2).Tint(3),
                                          Spawn("summon_card/out_glow").Tint(3), piece.Tint(3)}},
                                        {2,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(2).Tint(2),
                                          Spawn("summon_card/out_glow").Tint(2), piece.Tint(2)}},
                                        {3,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Tint(3),
                                          Spawn("summon_card/summon_in_rot").For(EffectTimes(1)).Type(2).Tint(3),
                                          Spawn("summon_card/out_glow").Tint(3), piece.Tint(3)}},
                                        {4,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(1).Tint(1),
                                          Spawn("summon_card/summon_in_rot").For(EffectTimes(1)).Tint(1),
                                          Spawn("summon_card/out_glow").Tint(1), piece.Tint(1)}},
                                        {5,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(1).Tint(3),
                                          Spawn("summon_card/summon_in_rot").For(EffectTimes(1)).Type(2).Tint(3),
                                          Spawn("summon_card/out_glow").Tint(3), piece.Tint(3)}},
                                        {6,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(6).Tint(3),
                                          Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(1).Tint(3),
                                          Spawn("summon_card/out_glow").Tint(3), piece.Tint(3)}},
                                        {7,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(7).Tint(3),
                                          Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(1).Tint(3),
                                          Spawn("summon_card/out_glow").Tint(3), piece.Tint(3)}},
                                        {8,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(1).Tint(3),
                                          Spawn("summon_card/summon_in_rot").For(EffectTimes(1)).Type(3).Tint(3),
                                          Spawn("summon_card/out_glow").Tint(3), piece.Tint(3)}},
                                        {9,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(8).Tint(3),
                                          Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(1).Tint(3),
                                          Spawn("summon_card/out_glow").Tint(3), piece.Tint(3)}},
                                        {10,
                                         {Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(8).Tint(2),
                                          Spawn("summon_card/summon_in").For(EffectTimes(1)).Type(2).Tint(2),
                                          Spawn("summon_card/out_glow").Tint(2), piece.Tint(2)}},
                                    },
                                    {piece.Tint(0)}};
    return table;
}

const VariantTable& SummonMagic() {
    static const Spawn dark = Spawn("creature_back_effect/dark_a").Last();
    // The block's type and the circle's type are different numbers: block type 4 takes circle 3
    // and type 5 takes circle 1. The circle gets twice the 0.6 that SummonMagicEffect sets, 1.2 in
    // all, which is also how long the holder stays after the end.
    auto circle = [](int type, int color) {
        return Variant{Spawn("creature_back_effect/magic_array").For(EffectTimes(2)).Type(type).Tint(color), dark};
    };
    static const VariantTable table{{{3, circle(0, 2)},
                                     {4, circle(3, 3)},
                                     {5, circle(1, 2)},
                                     {6, circle(2, 2)},
                                     {7, circle(4, 2)},
                                     {8, circle(5, 2)},
                                     {9, circle(6, 2)},
                                     {10, circle(7, 2)}},
                                    {dark}};
    return table;
}

const VariantTable& Sword() {
    // With kBlocksType, OnSimpleEffect passes on the block's own type, so this one spawn serves
    // every row; types without a row show the sword alone.
    static const Spawn sword = Spawn("other/sword_2x4_uv").FromStart().Type(Spawn::kBlocksType).Last();
    static const Spawn sparks = Spawn("particles/effect_spark_a").For(1);
    static const Spawn motes = Spawn("particles/yellow_particles_a").Type(1);
    static const Spawn flash = Spawn("hit/flash_glow").After(0.25);
    // Two bursts, at 0.25 and 0.45, come with one flash at the first; these delays do not stretch
    // with EffectTime. Type 1 alone takes the steel set.
    static const Variant golden{sword, motes.After(0.25), motes.After(0.45), flash};
    static const Variant steel{sword, sparks.After(0.25), sparks.After(0.45), flash.Tint(1)};
    static const VariantTable table{{{0, golden}, {1, steel}, {2, golden}, {3, golden}, {4, golden}, {5, golden}},
                                    {sword}};
    return table;
}

}  // namespace Effect::Variants

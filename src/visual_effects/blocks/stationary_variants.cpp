/*
 * Lists what the burst blocks spawn, with one table for each block and one row for each type
 * number. A StationaryBlock keeps a reference to its table, so the tables are statics that outlive
 * the blocks. The block tells its hit first and then plays the row of its effectType; the marked
 * spawn brings the end, and 1.8 seconds later the holder is destroyed. Each row therefore marks
 * exactly one spawn with Last or LastAtItsStart: with none, nothing would carry the block on to
 * its end.
 */
#include "visual_effects/blocks/variants.h"

namespace Effect::Variants {
namespace {

// In Stop, type 21 starts from this point, and types 39 and 54 play at it, wherever the block's
// own end point lies.
const Vec3 kBoardCentre(0, 100, 0);

}  // namespace

// Rows run from 1 to 54 without 27 and 28; those two, 0 and numbers past 54 get the empty
// Otherwise. A spawn without As is looked up as a SimpleEffectParticle, so types 1, 19 and 21 name
// the other kind that one of their prefabs needs. Only types 1 and 6 use the block's start point:
// type 6 goes from there to the end point, type 1 to the world's origin.
const VariantTable& Stop() {
// Last may stand anywhere in a row, because it marks whose end counts and not the order of
// spawning. Type 23 spawns two explosions of one EffectTime each, and only the second reports.
// For(1) is a plain second, while the EffectTimes(1) of types 18, 19, 22 and 23 follows the
// block's EffectTime, which EffectParticleStopBase does not set itself. The map keeps one row for
// a number, so a number entered twice would silently lose a row.
static const VariantTable table{{
{1, {Spawn("look_to/look_to_fire").As<SimpleEffectMesh>().FromStart().To(Vec3(0)).For(1).Type(4).Last(), Spawn("other/effect_4x4_uv").After(0.2).Type(4)}},
{2, {Spawn("hit/graveyard_card_hit").For(1).Type(1).Last(), Spawn("particles/effect_spark").Tint(1), Spawn("smoke/card_smoke")}},
{3, {Spawn("other/effect_4x4_uv").Type(4).Last(), Spawn("hit/hit_fire").Type(1).Tint(1), Spawn("particles/effect_spark").Type(1).Tint(1)}},
{4, {Spawn("other/wind_trail").Last(), Spawn("other/effect_4x4_uv").Type(1), Spawn("particles/effect_spark"), Spawn("hit/flash_glow").Tint(1)}},
{5, {Spawn("other/effect_4x4_uv").Type(2).Last(), Spawn("SimpleEffectLineFlareIn"), Spawn("other/effect_4x4_uv").After(0.1)}},
{6, {Spawn("other/nozzle").FromStart().For(1).Last()}},
{7, {Spawn("slash/slash_a").For(1).Last(), Spawn("glow/glow"), Spawn("glow/glow_horizontal"), Spawn("shockwave/shockwave_a"), Spawn("particles/effect_spark")}},
{8, {Spawn("hit/hit_a").For(1).Last(), Spawn("glow/glow"), Spawn("shockwave/shockwave_b"), Spawn("particles/effect_spark"), Spawn("hit/flash_glow").Tint(1)}},
{9, {Spawn("hit/hit_fire").For(1).Last(), Spawn("hit/flash_glow"), Spawn("glow/glow").Type(1).Tint(1), Spawn("shockwave/shockwave_a").Type(1).Tint(1), Spawn("particles/dust_linger_s").Type(2)}},
{10, {Spawn("slash/flashes").For(1).Last(), Spawn("glow/glow").Type(1).Tint(1), Spawn("shockwave/shockwave_fire").Type(1), Spawn("particles/fire_strike").Type(1)}},
{11, {Spawn("slash/h_slash").For(1).Last(), Spawn("glow/glow"), Spawn("hit/flash_glow").Tint(1), Spawn("shockwave/shockwave_a"), Spawn("glow/glow_horizontal"), Spawn("particles/h_particles").Type(1)}},
{12, {Spawn("slash/slash2").For(1).Last(), Spawn("glow/glow").Type(1).Tint(1), Spawn("particles/fire_strike").Type(1)}},
{13, {Spawn("slash/scratch1").For(1).Last(), Spawn("glow/glow").Type(1).Tint(1), Spawn("particles/fire_strike").Type(1), Spawn("shockwave/shockwave_a").Type(1).Tint(1)}},
{14, {Spawn("hit/hit_fire2").For(1).Last(), Spawn("glow/glow").Type(1).Tint(1), Spawn("particles/fire_strike").Type(1), Spawn("hit/rays")}},
{15, {Spawn("slash/slash_b").For(1).Last(), Spawn("glow/glow"), Spawn("particles/effect_spark"), Spawn("glow/glow_horizontal").Type(1).Tint(1)}},
{16, {Spawn("slash/slash_c").For(1).Last(), Spawn("glow/glow"), Spawn("particles/effect_spark"), Spawn("shockwave/shockwave_c").Type(1).Tint(1)}},
{17, {Spawn("slash/scratch2").For(1).Last(), Spawn("glow/glow").Type(2).Tint(2), Spawn("particles/effect_spark").Type(2).Tint(2), Spawn("shockwave/shockwave_a").Type(2).Tint(2)}},
{18, {Spawn("explosion/magic_explosion").For(EffectTimes(1)).Last(), Spawn("particles/effect_spark_particles").For(1)}},
{19, {Spawn("particles/dust_linger_s"), Spawn("other/protection").As<SimpleEffectAlphaDG>().For(EffectTimes(1)).Last()}},
{20, {Spawn("other/effect_4x4_uv").Last(), Spawn("particles/dust_linger_s"), Spawn("particles/effect_spark"), Spawn("hit/flash_glow").Type(1).Tint(1)}},
{21, {Spawn("other/effect_wave").As<SimpleEffectMesh>().From(kBoardCentre).For(0.8).Last()}},
{22, {Spawn("explosion/fire_shock_explosion").For(EffectTimes(1)).Last(), Spawn("particles/effect_spark_particles").For(1)}},
{23, {Spawn("explosion/magic_explosion").For(EffectTimes(1)), Spawn("explosion/fire_shock_explosion").For(EffectTimes(1)).Last(), Spawn("particles/effect_spark_particles").For(1)}},
{24, {Spawn("hit/graveyard_card_hit").For(1).Last(), Spawn("particles/effect_spark").Tint(2), Spawn("smoke/card_smoke").Tint(1)}},
{25, {Spawn("glow/glow").Tint(4), Spawn("other/plus_line").Tint(4).Last(), Spawn("particles/dust_linger_s")}},
{26, {Spawn("glow/glow_slow").Tint(6), Spawn("particles/aquaLaser").Last()}},
{29, {Spawn("explosion/black_hole_purple").Last()}},
{30, {Spawn("explosion/lightning_blue").Last()}},
{31, {Spawn("explosion/nuke_blue").Last()}},
{32, {Spawn("explosion/plasma_yellow").Last(), Spawn("explosion/fragments")}},
{33, {Spawn("explosion/rocket_blue").Last()}},
{34, {Spawn("explosion/fire_infernal").Last()}},
{35, {Spawn("explosion/shockwave_blue").Last()}},
{36, {Spawn("explosion/sniper_red").Last()}},
{37, {Spawn("explosion/tornado_chunks"), Spawn("other/effect_4x4_uv_more").Last()}},
{38, {Spawn("explosion/tornado_chunks_big").Type(4), Spawn("other/effect_4x4_uv_big").Last()}},
{39, {Spawn("explosion/tornado_chunks_big").To(kBoardCentre).Type(4), Spawn("other/effect_4x4_uv_big").To(kBoardCentre).Type(1).Last()}},
{40, {Spawn("particles/inward").For(0.2), Spawn("hit/flash_glow").Tint(1), Spawn("explosion/tornado_chunks"), Spawn("other/effect_4x4_uv_more").Type(2).Last()}},
{41, {Spawn("particles/bokeh").For(0.2), Spawn("explosion/tornado_chunks").Type(4), Spawn("other/effect_4x4_uv_more").Type(3).Last()}},
{42, {Spawn("particles/inward").For(0.2), Spawn("explosion/tornado_chunks"), Spawn("other/effect_4x4_uv_more").Type(4).Last()}},
{43, {Spawn("particles/inward").For(0.2), Spawn("explosion/tornado_chunks"), Spawn("other/effect_4x4_uv_more").Type(5).Last()}},
{44, {Spawn("smoke/become_smoke"), Spawn("particles/sparkle_yellow").Last()}},
{45, {Spawn("hit/cross_hit").Last()}},
{46, {Spawn("explosion/holy_light").Last()}},
{47, {Spawn("hit/s_cross_hit").Last()}},
{48, {Spawn("field/field_in_effect").Last()}},
{49, {Spawn("particles/inward").For(0.6).Last(), Spawn("hit/flash_glow").For(0.6)}},
{50, {Spawn("explosion/nuke_gu").Last()}},
{51, {Spawn("particles/ui_inward").For(0.2), Spawn("explosion/ui_tornado_chunks").Last()}},
{52, {Spawn("particles/bokeh").Last()}},
{53, {Spawn("explosion/tornado_chunks").After(0.2).Type(4).Last()}},
{54, {Spawn("explosion/fire_storm").To(kBoardCentre).Type(1).Last()}},
}};
return table;
}

// Types 3 and 11 and numbers above 24 have no row and get the empty Otherwise. Types 5 and 14 hold
// the same four spawns, so a change meant for both has to be made twice. Types 6 and 21 share
// their prefabs and differ in the tints and in the type given to star_point.
const VariantTable& StopEnd() {
// Types 9 and 12 end the block when default_hit begins, not when it is over. The holder still
// outlasts it, as it stays 1.8 seconds and default_hit is given one. With Last the linger comes on
// top: type 4 runs for 1.5 seconds, so its holder goes after about 3.3.
static const VariantTable table{{
{0, {Spawn("particles/effect_spark_impact").For(1).Tint(1).Last(), Spawn("hit/default_hit").Type(7), Spawn("particles/long_sparks").For(1).Tint(1), Spawn("glow/glow").For(1).Tint(3)}},
{1, {Spawn("shockwave/lightning_fx"), Spawn("shockwave/lightning_shockwave"), Spawn("particles/particle_lines"), Spawn("hit/blue_shock_hit").For(1).Last()}},
{2, {Spawn("hit/blue_hit_glow"), Spawn("particles/blue_dust"), Spawn("hit/blue_plasma_hit").For(1).Last(), Spawn("glow/glow").For(1)}},
{4, {Spawn("smoke/yellow_fire_smoke").For(1.5).Last(), Spawn("shockwave/yellow_shockwave").For(1.5), Spawn("particles/yellow_dust_linger"), Spawn("particles/yellow_particles"), Spawn("smoke/yellow_smoke_linger")}},
{5, {Spawn("particles/fire_strike").Type(1), Spawn("explosion/fire_explosion").For(1).Last(), Spawn("glow/glow").For(1).Tint(3), Spawn("smoke/fire_smoke").For(1)}},
{6, {Spawn("explosion/lightning_impact").For(1).Last(), Spawn("smoke/lightning_smoke").For(1), Spawn("particles/star_point").For(1), Spawn("glow/glow").For(1)}},
{7, {Spawn("smoke/fire_smoke").For(1), Spawn("particles/fire_strike").For(1), Spawn("explosion/lighting_fire_explosion").For(1), Spawn("shockwave/lighting_strike").For(1).Last(), Spawn("glow/glow").For(1).Tint(3)}},
{8, {Spawn("particles/color_flak").For(1), Spawn("explosion/trajectory_explosion").For(1).Last(), Spawn("hit/default_hit").Type(2)}},
{9, {Spawn("particles/effect_spark").Type(1), Spawn("hit/default_hit").For(1).Type(10).LastAtItsStart()}},
{10, {Spawn("particles/dust_linger_s").For(1).Type(1), Spawn("other/helingline").For(1).Last()}},
{12, {Spawn("particles/effect_spark").Type(1), Spawn("hit/default_hit").For(1).Type(10).Tint(2).LastAtItsStart()}},
{13, {Spawn("other/atk_hp_start").For(1.2).Last()}},
{14, {Spawn("particles/fire_strike").Type(1), Spawn("explosion/fire_explosion").For(1).Last(), Spawn("glow/glow").For(1).Tint(3), Spawn("smoke/fire_smoke").For(1)}},
{15, {Spawn("other/effect_4x4_uv_more").Type(1).Last(), Spawn("particles/dust_linger_s"), Spawn("particles/effect_spark"), Spawn("hit/flash_glow").Type(1).Tint(1)}},
{16, {Spawn("other/atk_start").For(1.2).Last()}},
{17, {Spawn("other/hp_start").For(1.2).Last()}},
{18, {Spawn("hit/graveyard_card_hit").For(1).Type(1).Last(), Spawn("particles/effect_spark").Tint(2), Spawn("particles/love_particles").Tint(1)}},
{19, {Spawn("particles/dark_strike").Type(1), Spawn("explosion/dark_explosion").For(1).Last(), Spawn("glow/glow").For(1).Tint(2), Spawn("smoke/card_smoke").For(1).Tint(1)}},
{20, {Spawn("particles/loss").For(1).Last()}},
{21, {Spawn("explosion/lightning_impact").For(1).Tint(1).Last(), Spawn("smoke/lightning_smoke").For(1).Tint(1), Spawn("particles/star_point").For(1).Type(1), Spawn("glow/glow").For(1).Tint(2)}},
{22, {Spawn("particles/Rock_dust").For(1).Tint(1).Last(), Spawn("smoke/rock_smoke").For(1)}},
{23, {Spawn("particles/diminishing_life").For(1).Last()}},
{24, {Spawn("particles/remove_crystal").For(1).Last()}},
}};
return table;
}

// Rows run unbroken from 0 to 22, and other numbers get the empty Otherwise. Type 1 repeats type
// 24 of Stop and type 8 repeats type 13 of StopEnd, so those pairs have to be changed together if
// they are to stay alike.
const VariantTable& GameUse() {
// Delay and duration add up: types 16 and 17 wait 0.25 seconds and run for one, which ends the
// block after about 1.25, and types 18 and 22 end it after about 1.4. The prefab ui_crystal serves
// types 4, 14 and 21, told apart by the type 0, 2 or 3 given to it, since the tint is 1 in all
// three.
static const VariantTable table{{
{0, {Spawn("other/crystal").For(1).Last(), Spawn("glow/start_glow").For(1).Tint(2)}},
{1, {Spawn("hit/graveyard_card_hit").For(1).Last(), Spawn("particles/effect_spark").Tint(2), Spawn("smoke/card_smoke").Tint(1)}},
{2, {Spawn("creature_back_effect/effect_start").For(1).Last()}},
{3, {Spawn("creature_back_effect/effect_start").For(1).Tint(1).Last(), Spawn("glow/start_glow").For(1).Tint(3)}},
{4, {Spawn("ui_mana_front_effect/ui_crystal").For(1.2).Tint(1).Last()}},
{5, {Spawn("ui_mana_front_effect/get_crystal").For(1.2).Tint(1).Last()}},
{6, {Spawn("other/atk_start").For(1.2).Tint(1).Last()}},
{7, {Spawn("other/hp_start").For(1.2).Tint(2).Last()}},
{8, {Spawn("other/atk_hp_start").For(1.2).Last()}},
{9, {Spawn("other/death_effect").For(1.2).Last()}},
{10, {Spawn("other/secret_glow").For(1).Last()}},
{11, {Spawn("other/secret_icon").For(1).Last()}},
{12, {Spawn("Disappear/DisappearExplosionQ").Last()}},
{13, {Spawn("particles/dust_linger_s").Last()}},
{14, {Spawn("ui_mana_front_effect/ui_crystal").For(1.2).Type(2).Tint(1).Last()}},
{15, {Spawn("other/touch_effect").Last()}},
{16, {Spawn("other/un_lock_glow").For(1).After(0.25).Last()}},
{17, {Spawn("other/un_lock_icon").For(1).After(0.25).Last()}},
{18, {Spawn("other/far_attack").For(1).After(0.4).Last()}},
{19, {Spawn("other/secret_glow2").For(1).Last()}},
{20, {Spawn("other/secret_icon2").For(1).Last()}},
{21, {Spawn("ui_mana_front_effect/ui_crystal").For(1.2).Type(3).Tint(1).Last()}},
{22, {Spawn("other/far_attack_out").For(1).After(0.4).Last()}},
}};
return table;
}

// A number without a row still shows something here: types 2, 3 and 6 and those above 10 fall to
// Otherwise, which is default_hit alone. The rows only put sparks and flashes before that same
// spawn.
const VariantTable& Hit() {
// Defined before the table because each row and Otherwise copy it. The marker kBlocksType stands
// for the block's own type, so a block of type 7 gives default_hit a 7. As this is the Last spawn,
// its end is the block's end whatever else the row shows.
static const Spawn hit = Spawn("hit/default_hit").Type(Spawn::kBlocksType).Last();
static const VariantTable table{{
{0, {Spawn("particles/effect_spark").Type(1).Tint(1), Spawn("hit/flash_glow"), hit}},
{1, {Spawn("particles/effect_spark").Type(1).Tint(1), Spawn("particles/line_flare_out").Type(1).Tint(1), Spawn("hit/flash_glow"), hit}},
{4, {Spawn("particles/effect_spark"), Spawn("particles/lightning_impact_s"), Spawn("hit/flash_glow").Tint(1), hit}},
{5, {Spawn("particles/fire_strike").Type(1), Spawn("hit/flash_glow"), hit}},
{7, {Spawn("particles/effect_spark").Type(1).Tint(1), hit}},
{8, {Spawn("particles/effect_spark"), hit}},
{9, {Spawn("particles/effect_spark"), Spawn("shockwave/lightning_fx"), hit}},
{10, {Spawn("particles/line_flare_out").Type(1).Tint(1), hit}},
}, {hit}};
return table;
}

// The show grows with the number: the spark's letter advances at every second type up to 10, a
// shockwave joins at 6, and dark_a gives way to dark_b at 9. From 6 to 11 the shockwave's type is
// the block's type less 6, so type 8 gives 2 and type 11 gives 5.
const VariantTable& DefaultAttack() {
// The number goes on without a cap: a block of type 15 takes its sparks from Otherwise but still
// hands 15 to default_attack.
static const Spawn blow = Spawn("default_attack/default_attack").Type(Spawn::kBlocksType).Last();
// Otherwise serves all numbers outside 0 to 11, so from 12 up only the blow can differ, and a
// negative number gets this strongest show too.
static const VariantTable table{{
{0, {Spawn("default_attack/default_spark_a"), blow}},
{1, {Spawn("default_attack/default_spark_a"), blow}},
{2, {Spawn("default_attack/default_spark_b"), blow}},
{3, {Spawn("default_attack/default_spark_b"), blow}},
{4, {Spawn("default_attack/default_spark_c"), blow}},
{5, {Spawn("default_attack/default_spark_c"), blow}},
{6, {Spawn("default_attack/default_spark_d"), Spawn("default_attack/default_shockwave"), Spawn("creature_back_effect/dark_a"), blow}},
{7, {Spawn("default_attack/default_spark_d"), Spawn("default_attack/default_shockwave").Type(1), Spawn("creature_back_effect/dark_a"), blow}},
{8, {Spawn("default_attack/default_spark_e"), Spawn("default_attack/default_shockwave").Type(2), Spawn("creature_back_effect/dark_a"), blow}},
{9, {Spawn("default_attack/default_spark_e"), Spawn("default_attack/default_shockwave").Type(3), Spawn("creature_back_effect/dark_b"), blow}},
{10, {Spawn("default_attack/default_spark_f"), Spawn("default_attack/default_shockwave").Type(4), Spawn("creature_back_effect/dark_b"), blow}},
{11, {Spawn("default_attack/default_spark_f"), Spawn("default_attack/default_shockwave").Type(5), Spawn("creature_back_effect/dark_b"), blow}},
}, {Spawn("default_attack/default_spark_f"), Spawn("default_attack/default_shockwave").Type(6), Spawn("creature_back_effect/dark_b"), blow}};
return table;
}

const VariantTable& Dark() {
// The empty map fills the first field, so that the spawn lands in Otherwise. Of then finds no row
// for any number, and every type shows the same.
static const VariantTable table{{}, {Spawn("creature_back_effect/dark_a").Last()}};
return table;
}

}  // namespace Effect::Variants

/*
 * Names the simple effect that the moving blocks spawn for each type number, in tables built on
 * first use and kept for the whole run. EffectParticleMoveTo plays a row of Projectile and
 * EffectParticleMoveDefault a row of Line, once they have set EffectTime from the distance. Every
 * row holds one spawn, whose end carries the block on to its hit.
 */
#include "visual_effects/blocks/variants.h"
#include "visual_effects/simple/movers.h"

namespace Effect::Variants {
namespace {

Spawn Flight(const char* id) {
    return Spawn(id).As<SimpleEffectParticleMoveToDG>().FromStart().For(EffectTimes(1)).Last();
}

}  // namespace

// Type 3 has no row and gets the empty Otherwise. Types 16 and 17 aim 10 units past the end point
// along negative z, and type 20 goes to the world's origin instead.
const VariantTable& Projectile() {
    static const VariantTable table{{
        {0, {Flight("move/particle_move_to")}},
        {1, {Flight("move/blue_shockwave")}},
        {2, {Flight("move/energy_sphere")}},
        {4, {Flight("move/yellow_fire_projectile")}},
        {5, {Flight("move/fire_fireball")}},
        {6, {Flight("move/lightning").As<SimpleEffect2Point>().For(0.1)}},
        {7, {Flight("move/fire_flak")}},
        {8, {Flight("move/trajectory")}},
        {9, {Flight("move/arrow")}},
        {10, {Flight("move/heling_move")}},
        {11, {Flight("move/trajectory_a")}},
        {12, {Flight("move/arrow_move").As<SimpleEffectArrowMoveToDG>().For(EffectTimes(0.5))}},
        {13, {Flight("move/effect_up")}},
        {14, {Flight("move/fire_arrow_move")}},
        {15, {Flight("move/dark_energy")}},
        {16, {Flight("move/effect_up").Beyond({0, 0, -10})}},
        {17, {Flight("move/effect_up").Beyond({0, 0, -10})}},
        {18, {Flight("move/love_move")}},
        {19, {Flight("move/darkball")}},
        {20, {Flight("move/show_card").As<SimpleEffectShowCardMoveToDG>().To(Vec3(0))}},
        {21, {Flight("move/black_hole_missile_purple_particle_move_to")}},
        {22, {Flight("move/nuke_blue_particle_move_to")}},
        {23, {Flight("move/plasma_yellow_particle_move_to")}},
        {24, {Flight("move/rocket_blue_particle_move_to")}},
        {25, {Flight("move/blue_go_move_to").For(0.5).After(0.4)}},
        {26, {Flight("move/yellow_go_move_to").For(0.5).After(0.4)}},
        {27, {Flight("move/yellow_go_move_to").For(0.5).After(0.4)}},
        {28, {Flight("move/PurpleGoMoveTo").For(0.5).After(0.4)}},
        {29, {Flight("move/lightning_purple").As<SimpleEffect2Point>().For(0.1)}},
        {30, {Flight("move/spear_move").As<SimpleEffectArrowMoveToDG>().For(EffectTimes(0.5))}},
        {31, {Flight("move/nuke_gu_particle_move_to")}},
        {32, {Flight("move/ui_blue_go_move_to").For(0.5).After(0.4)}},
        {33, {Flight("move/rock_move").As<SimpleEffectObjMoveToDG>()}},
        {34, {Flight("move/card_move_up").As<SimpleEffecCardMoveToDG>().For(0.6)}},
        {35, {Flight("move/card_move_down").As<SimpleEffecCardMoveToDG>().For(0.6)}},
        {36, {Flight("move/boomerang_move_to").For(0.6)}},
    }};
    return table;
}

const VariantTable& Line() {
    // Types 0 to 5 share this one spawn; only kBlocksType, in place of a fixed number, lets them
    // differ.
    static const Variant line{Flight("move/line_move").As<SimpleEffectLineMoveToDG>().Type(Spawn::kBlocksType)};
    static const VariantTable table{{{0, line}, {1, line}, {2, line}, {3, line}, {4, line}, {5, line}}};
    return table;
}

}  // namespace Effect::Variants

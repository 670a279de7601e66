#pragma once

#include <map>
#include <optional>
#include <vector>

#include "visual_effects/simple/stationary.h"

namespace Effect {

// How a block spawns one simple effect. Unless changed by the chained setters it is a particle burst from the world's
// origin to the block's end point, with no duration, delay, type or colour, that does not report back.
struct Spawn {
    // Plain seconds plus a multiple of the block's EffectTime.
    struct Span {
        Span(double seconds = 0, double effect_times = 0) : Seconds(seconds), EffectTimes(effect_times) {}
        float With(float effect_time) const { return static_cast<float>(Seconds + EffectTimes * effect_time); }

        double Seconds, EffectTimes;
    };
    enum class Carries { Nothing, AtItsStart, AtItsEnd };
    static constexpr int kBlocksType = -1;

    // The id is below "simple_effect/".
    explicit Spawn(const char* id) : Id(id) {}

    template <class T>
    Spawn As() const {
        return With(&Spawn::FindEffect, &Find<T>);
    }
    Spawn For(Span duration) const { return With(&Spawn::Duration, duration); }
    Spawn After(Span delay) const { return With(&Spawn::Delay, delay); }
    Spawn Type(int type) const { return With(&Spawn::TypeNumber, type); }
    Spawn Tint(int color) const { return With(&Spawn::ColorNumber, color); }
    Spawn FromStart() const { return With(&Spawn::FromPoint, std::optional<Vec3>()); }
    Spawn From(Vec3 point) const { return With(&Spawn::FromPoint, std::optional(point)); }
    Spawn To(Vec3 point) const { return With(&Spawn::ToPoint, std::optional(point)); }
    Spawn Beyond(Vec3 offset) const { return With(&Spawn::ToOffset, offset); }
    // Its end (or start) carries the block on.
    Spawn Last() const { return With(&Spawn::Continuation, Carries::AtItsEnd); }
    Spawn LastAtItsStart() const { return With(&Spawn::Continuation, Carries::AtItsStart); }

    const char* Id;
    Ref<SimpleEffectBase> (*FindEffect)(const Object&) = &Find<SimpleEffectParticle>;
    Span Duration, Delay;
    int TypeNumber = 0, ColorNumber = 0;
    std::optional<Vec3> FromPoint = Vec3(0);  // the block's own points when absent
    std::optional<Vec3> ToPoint;
    Vec3 ToOffset;
    Carries Continuation = Carries::Nothing;

private:
    template <class T>
    static Ref<SimpleEffectBase> Find(const Object& object) {
        return object.Get<T>();
    }
    template <class T>
    Spawn With(T Spawn::*field, std::type_identity_t<T> value) const {
        Spawn changed = *this;
        changed.*field = value;
        return changed;
    }
};

inline Spawn::Span EffectTimes(double factor) { return {0, factor}; }

// The simple effects of one type of a block, in the order they are spawned.
using Variant = std::vector<Spawn>;

struct VariantTable {
    std::map<int, Variant> ByType;
    Variant Otherwise;  // no variant at all when empty

    const Variant& Of(int type) const {
        const auto entry = ByType.find(type);
        return entry == ByType.end() ? Otherwise : entry->second;
    }
};

namespace Variants {

const VariantTable& Projectile();
const VariantTable& Line();
const VariantTable& Stop();
const VariantTable& StopEnd();
const VariantTable& GameUse();
const VariantTable& Hit();
const VariantTable& DefaultAttack();
const VariantTable& Dark();
const VariantTable& CardDisappear();
const VariantTable& SummonPiece();
const VariantTable& SummonMagic();
const VariantTable& Sword();

}  // namespace Variants
}  // namespace Effect

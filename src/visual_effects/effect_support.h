#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

// Defers the loading of an effect to its open action.
struct EffectDescriptor {
    std::string Id;
    Action onOpen;

    void OnOpen() const { Invoke(onOpen); }
};

// The base of components that move along three-point paths.
class EffectPathPoint : public Component {
public:
    // Bent sideways by `offset` times the way from start to end, at the start's depth.
    static std::vector<Vec3> PathPoint(Vec3 start, Vec3 end, float offset);
    // Over the midpoint at depth `z`.
    static std::vector<Vec3> ZPathPoint(Vec3 start, Vec3 end, float z);
};

// Removes its object a fixed time after it starts.
class EffectLifeTime : public Component {
public:
    float DestroyTime = 1;

protected:
    void OnStart() override { Owner().Destroy(DestroyTime); }

    ENGINE_MEMBERS(EffectLifeTime, Component, DestroyTime)
};

namespace Effect {

inline constexpr const char* kDefaultHolder = "act_effect/effect_default";

// The seconds multiplied by the battle's speed factor.
float Scaled(float seconds);

// The loaders give nothing for a missing resource, and report it by its id or by folder and id.
enum class ReportAs { Id, FolderAndId };
Ref<Object> LoadPrefab(const std::string& id, ReportAs report = ReportAs::Id);
// Makes the texture of that type number the graphic's own; it keeps what it had when there is none.
void ApplyTypeTexture(Graphic& graphic, const std::vector<std::string>& ids, int type);
Ref<Object> LoadFiveStarPrefab(const std::string& id);
MaterialPtr LoadFiveStarFigure(const std::string& id);
TexturePtr LoadFiveStarSprite(const std::string& id);
void PlaySound(const std::string& sound_id);

// Runs a caller's callback at most once. One that throws must not keep the later ones from coming.
void Deliver(Action& callback);
inline void DeliverAll(Action& start, Action& hit, Action& end) {
    for (Action* callback : {&start, &hit, &end}) Deliver(*callback);
}

template <class T>
const T* EntryAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// A random point within these distances of the origin.
Vec3 Jitter(Vec3 reach);
// Degrees from straight up, clockwise.
float Bearing(Vec2 from, Vec2 to);

// The points of a piece's attack: a little behind where it stands, and a little short of its target.
struct AttackPoints {
    AttackPoints() = default;
    AttackPoints(Vec2 start, Vec2 end, float back_off, float stop_short, float sideways, float half_turn);

    Vec2 WindUp, Strike;
    float Lean = 0;  // the bearing of the blow; `half_turn` keeps a downward attack from flipping the piece over
};

}  // namespace Effect

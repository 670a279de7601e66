/*
 * Runs a particle emitter: each late update moves the living particles and then emits new ones,
 * and Draw turns them into quads. The clock runs from -StartDelay up to Duration and decides when
 * bursts fire, while the fraction of a particle still due is carried from frame to frame.
 * Positions and velocities are in the object's space, or in the world's when WorldSpace is set,
 * and Emit, Move and Draw must agree on which.
 */
#include "engine/render/particle_system.h"

#include "core/json.h"
#include "core/random.h"
#include "engine/render/painter.h"
#include "engine/world.h"

namespace Engine {
namespace {

float Chance() { return Kyth::LooksRandom().Range(0.0f, 1.0f); }

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// The heading must have length 1, or the point is scaled as well as turned.
Vec2 Turned(Vec2 point, Vec2 heading) {
    return {point.x * heading.x - point.y * heading.y, point.x * heading.y + point.y * heading.x};
}

// With keys [0, 1, 1, 0] an age share of 0.25 gives place 0.75, so the result is three quarters of
// the way from the first key to the second. The index stops at the last pair, so a share of 1
// gives the last key.
template <class T>
T SampleOverLife(const std::vector<T>& keys, float age_share, T when_empty) {
    if (keys.size() < 2) return keys.empty() ? when_empty : keys.front();
    const float place = age_share * static_cast<float>(keys.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), keys.size() - 2);
    return Lerp(keys[index], keys[index + 1], place - static_cast<float>(index));
}

}  // namespace

float Range::Pick() const { return Min == Max ? Min : Lerp(Min, Max, Chance()); }

void ReadJson(const Kyth::JsonValue& value, Range& out) {
    const Vec2 ends = value.is_array() ? Kyth::FromJsonValue<Vec2>(value) : Vec2(Kyth::FromJsonValue<float>(value));
    out = {ends.x, ends.y};
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) {
        if (!system->emitting_ && system->IsActiveAndEnabled()) system->BeginEmitting();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

bool ParticleSystem::IsPlaying() {
    return std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->emitting_ || !system->particles_.empty(); });
}

void ParticleSystem::BeginEmitting() {
    emitting_ = true;
    // A negative clock is the delay still to wait.
    time_ = -StartDelay;
    owed_ = 0;
    // Otherwise the way moved while idle would count towards RatePerUnit.
    last_position_.reset();
}

void ParticleSystem::OnEnable() {
    if (PlayOnWake) BeginEmitting();
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

// Late, so that a trail follows where this frame's tweens have put the object.
void ParticleSystem::OnLateUpdate() {
    Move(Time::Delta());
    if (emitting_) EmitFor(Time::Delta());
}

void ParticleSystem::Move(float seconds) {
    if (particles_.empty()) return;
    // Exponential decay, so that two steps of half the length slow a particle as much as one whole
    // step.
    const float kept_speed = std::exp(-Drag * seconds);
    const Vec2 centre = WorldSpace ? Vec2(Owner().Position()) : Vec2(0);
    for (Particle& particle : particles_) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + Gravity * seconds) * kept_speed;
        Vec2 place = Vec2(particle.Position) + particle.Velocity * seconds;
        if (particle.Orbit != 0) {
            const Vec2 turn = Heading(particle.Orbit * seconds);
            place = centre + Turned(place - centre, turn);
            particle.Velocity = Turned(particle.Velocity, turn);
        }
        particle.Position = Vec3(place, particle.Position.z);
        particle.Rotation += particle.Spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitFor(float seconds) {
    const float from = std::exchange(time_, time_ + seconds);
    const Vec3 position = Owner().Position();
    // Updated even during the delay, so that the first emission covers only its own frame's way.
    const Vec3 travelled = position - std::exchange(last_position_, position).value_or(position);
    if (time_ <= 0) return;

    auto burst_if_due = [&](const Burst& burst) {
        // The span takes in its start and leaves out its end, so a burst on a frame boundary fires
        // once, in the later frame.
        if (burst.Time < from || burst.Time >= time_) return;
        for (int i = 0; i < burst.Count; ++i) Emit(Vec3(0));
    };
    burst_if_due({0, Count});
    std::ranges::for_each(Bursts, burst_if_due);

    // At Rate 50 a frame of 0.05 s owes 2.5: two are emitted and 0.5 stays, so the next such frame
    // emits three.
    owed_ += Rate * seconds + RatePerUnit * glm::length(travelled);
    const int count = static_cast<int>(std::min(owed_, static_cast<float>(MaxParticles)));
    // Whole particles beyond the cap are dropped here and not made up later.
    owed_ -= std::floor(owed_);
    // Spread along the way travelled, or a fast projectile would leave clumps.
    for (int i = 0; i < count; ++i) Emit(travelled * (static_cast<float>(i) / static_cast<float>(count)));

    if (time_ < Duration) return;
    emitting_ = Loop;
    // The next round starts at 0, not at -StartDelay, so the delay comes only once.
    time_ = 0;
}

void ParticleSystem::Emit(Vec3 lag) {
    if (ParticleCount() >= MaxParticles) return;
    const Vec2 heading = Heading(Direction.Pick());
    // Lifetime is kept above 0 because Draw and FrameOf divide by it.
    Particle particle{.Position = Vec3(Box * Vec2{Chance() - 0.5f, Chance() - 0.5f} + heading * Radius.Pick(), 0),
                      .Velocity = heading * Speed.Pick(),
                      .Age = 0,
                      .Lifetime = std::max(Lifetime.Pick(), 1e-3f),
                      .Size = StartSize.Pick(),
                      .Rotation = StartRotation.Pick(),
                      .Spin = Spin.Pick(),
                      .Orbit = Orbit.Pick(),
                      .FrameSeed = Chance(),
                      .Tint = OtherColor ? Lerp(StartColor, *OtherColor, Chance()) : StartColor};
    if (WorldSpace) {
        const Mat4& matrix = Owner().WorldMatrix();
        // The lag sets particles back along the way: 12 units and three particles give lags of 0,
        // 4 and 8.
        particle.Position = Owner().ToWorld(particle.Position) - lag;
        particle.Velocity = matrix * Vec4(particle.Velocity, 0, 0);
        particle.Size *= glm::length(matrix[0]);
        // With FaceMotion the world velocity already carries the object's turn.
        if (!FaceMotion) particle.Rotation += glm::degrees(std::atan2(matrix[0].y, matrix[0].x));
    }
    particles_.push_back(particle);
}

Rect ParticleSystem::FrameOf(const Particle& particle) const {
    const int columns = static_cast<int>(Sheet.x), frames = columns * static_cast<int>(Sheet.y);
    if (frames <= 1) return kUnitRect;
    const float progress = SheetCycles > 0 ? particle.Age / particle.Lifetime * SheetCycles : particle.FrameSeed;
    const int frame = static_cast<int>(progress * static_cast<float>(frames)) % frames;
    // Frames count from the top but uv from the bottom: on a sheet of 4 by 2, frame 5 is column 1
    // of the lower row, uv (0.25, 0) to (0.5, 0.5).
    const Vec2 corner(frame % columns, Sheet.y - 1 - static_cast<float>(frame / columns));
    return {corner / Sheet, (corner + 1.0f) / Sheet};
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles_.empty()) return;
    painter.Begin(*this, TextureOr(Picture));
    // Has to follow Begin, which sets the object's space.
    if (WorldSpace) painter.SetSpace(Mat4(1));
    for (const Particle& particle : particles_) {
        const float age = particle.Age / particle.Lifetime;
        Color color = particle.Tint * SampleOverLife(ColorOverLife, age, kWhite);
        color.a *= SampleOverLife(AlphaOverLife, age, 1.0f);

        Vec2 across = Heading(particle.Rotation);
        // A particle nearly at rest has no direction, and normalizing it would divide by about 0.
        if (FaceMotion && glm::length(particle.Velocity) > 1e-4f) {
            across = Turned(across, glm::normalize(Vec2(particle.Velocity.y, -particle.Velocity.x)));
        }
        across *= particle.Size * SampleOverLife(SizeOverLife, age, 1.0f) / 2;
        const Vec3 right(across, 0), up = Vec3(-across.y, across.x, 0) * Stretch, centre = particle.Position;
        painter.FreeQuad({centre - right - up, centre + right - up, centre + right + up, centre - right + up},
                         FrameOf(particle), color);
    }
}

}  // namespace Engine

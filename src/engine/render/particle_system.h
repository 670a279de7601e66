#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace Engine {

// A number drawn anew for each particle. In files: 5, or [3, 7].
struct Range {
    Range(float value = 0) : Min(value), Max(value) {}
    Range(float min, float max) : Min(min), Max(max) {}
    float Pick() const;

    float Min, Max;
    friend void ReadJson(const boost::json::value& value, Range& out);
};

struct Burst {
    float Time = 0;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(Burst, (), (Time, Count))

// Emits, moves and draws small pictures in the plane of its object. Angles count anticlockwise from +x.
class ParticleSystem : public Graphic {
public:
    TexturePtr Picture;
    Vec2 Sheet{1, 1};       // columns and rows of frames, read from the top left
    float SheetCycles = 1;  // runs through the frames in one life; 0 keeps one random frame

    bool PlayOnWake = false;  // and whenever it is enabled again
    bool Loop = false;
    float Duration = 1;  // of the emission
    float StartDelay = 0;
    int Count = 0;  // a burst at the start
    std::vector<Burst> Bursts;
    float Rate = 0;         // a second
    float RatePerUnit = 0;  // of the way travelled
    int MaxParticles = 1000;
    bool WorldSpace = false;  // particles stay behind when the object moves

    // A particle appears at a point of the Box, moved by Radius along its Direction, and flies that way.
    Vec2 Box{0};
    Range Radius;
    Range Direction{0, 360};
    Range Speed;
    Vec2 Gravity{0};
    float Drag = 0;  // the rate at which speed decays, per second
    Range Orbit;     // degrees a second about the origin

    Range Lifetime = 1;
    Range StartSize = 32;  // its width
    float Stretch = 1;     // its height by its width
    Range StartRotation;
    Range Spin;
    bool FaceMotion = false;  // the picture's top points where it flies
    Color StartColor;
    std::optional<Color> OtherColor;  // each particle takes a blend of the two
    // Factors spread evenly over a particle's life and blended between, such as [0, 1, 1, 0].
    std::vector<float> SizeOverLife;
    std::vector<float> AlphaOverLife;
    std::vector<Color> ColorOverLife;

    // These four take in the systems of the descendants. Play restarts one that is not emitting.
    void Play();
    void Stop();  // the living particles go on
    void Clear();
    bool IsPlaying();  // emitting, or with living particles

    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vec3 Position;
        Vec2 Velocity;
        float Age, Lifetime, Size, Rotation, Spin, Orbit, FrameSeed;
        Color Tint;
    };

    void BeginEmitting();
    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(Vec3 lag);
    Rect FrameOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    float owed_ = 0;
    std::optional<Vec3> last_position_;

    ENGINE_MEMBERS(ParticleSystem, Graphic, Picture, Sheet, SheetCycles, PlayOnWake, Loop, Duration, StartDelay, Count,
                   Bursts, Rate, RatePerUnit, MaxParticles, WorldSpace, Box, Radius, Direction, Speed, Gravity, Drag,
                   Orbit, Lifetime, StartSize, Stretch, StartRotation, Spin, FaceMotion, StartColor, OtherColor,
                   SizeOverLife, AlphaOverLife, ColorOverLife, Play, Stop)
};

}  // namespace Engine

#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/animation/skeleton.h"
#include "engine/render/graphic.h"

namespace Engine {

// A cut-out figure that plays its skeleton's animations on two tracks, the second over the first. A name that the
// skeleton lacks throws. With Animating off, or track 0 cleared, the pose stays as it is.
class Figure : public Graphic {
public:
    static constexpr int kTracks = 2;

    std::shared_ptr<Skeleton> Rig;
    std::string Skin;
    bool Loop = true;  // for SetAnimationName
    bool Animating = true;
    float Speed = 1;
    // With the track, whenever an animation reaches its end (each time round, if it loops).
    Event<int> OnComplete;

    // Replaces what the track plays and has queued.
    void SetAnimation(int track, std::string_view name, bool loop);
    // Follows the track's last animation `delay` seconds after that one began or, with no delay, when it ends.
    void QueueAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);

    // What track 0 plays; empty when nothing.
    std::string AnimationName() const;
    // Plays it on track 0 unless it is playing already; the empty name clears the track.
    void SetAnimationName(std::string_view name);

    void Draw(Painter& painter) override;
    Rect Bounds() const override { return Rig ? Rig->Bounds() : Rect{}; }

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    struct Play {
        const Skeleton::Animation* What;
        bool Loop;
        float Delay = 0;
        float Time = 0;
    };

    const Skeleton::Animation& Named(std::string_view name) const;
    void Advance(int track, float seconds);
    void BeginBlend();
    void UpdatePose();

    std::string animation_;  // played from the start
    std::array<std::deque<Play>, kTracks> tracks_;
    Skeleton::Pose body_, pose_, blend_from_;
    float blend_left_ = 0;

    ENGINE_MEMBERS(Figure, Graphic, Rig, Skin, Loop, Speed, animation_)
};

}  // namespace Engine

/*
 * Plays animations on two tracks and draws the resulting pose. Each update advances both tracks
 * and then rebuilds the pose from the play at the front of each queue; Draw only reads that pose.
 * Whenever a track changes its play, the pose of that moment is kept and faded out over the new
 * one.
 */
#include "engine/animation/figure.h"

#include "engine/render/painter.h"
#include "engine/world.h"

namespace Engine {
namespace {

constexpr float kBlendSeconds = 0.12f;

}  // namespace

void Figure::OnWake() {
    // A play that was set before waking takes precedence over the stored name.
    if (tracks_[0].empty()) SetAnimationName(animation_);
    UpdatePose();
}

// The tracks keep the address of the result, which lies inside Rig and is good only as long as
// that skeleton lives.
const Skeleton::Animation& Figure::Named(std::string_view name) const {
    if (!Rig) throw std::logic_error("the figure has no skeleton");
    return Rig->FindAnimation(name);
}

void Figure::SetAnimation(int track, std::string_view name, bool loop) {
    tracks_.at(track) = {Play{&Named(name), loop}};
    BeginBlend();
}

void Figure::QueueAnimation(int track, std::string_view name, bool loop, float delay) {
    auto& plays = tracks_.at(track);
    if (plays.empty()) return SetAnimation(track, name, loop);
    // Delay counts in the Time of the play before it. After a 2-second animation, a delay of 0
    // becomes 2, even if that animation loops.
    plays.push_back({&Named(name), loop, delay > 0 ? delay : plays.back().What->Seconds});
}

void Figure::ClearTrack(int track) {
    tracks_.at(track).clear();
    BeginBlend();
}

std::string Figure::AnimationName() const { return tracks_[0].empty() ? "" : tracks_[0].front().What->Name; }

void Figure::SetAnimationName(std::string_view name) {
    if (name.empty()) return ClearTrack(0);
    // A different Loop restarts the same animation. On an empty track the names differ, so front()
    // is not reached.
    if (name != AnimationName() || tracks_[0].front().Loop != Loop) SetAnimation(0, name, Loop);
}

void Figure::BeginBlend() {
    // The pose may itself be partway through a blend, so a second change goes on from there
    // without a jump.
    blend_from_ = pose_;
    blend_left_ = pose_.empty() ? 0 : kBlendSeconds;
}

void Figure::OnUpdate() {
    if (!Animating) return;
    const float seconds = Time::Delta() * Speed;
    blend_left_ -= seconds;
    for (int track = 0; track < kTracks; ++track) Advance(track, seconds);
    UpdatePose();
}

void Figure::Advance(int track, float seconds) {
    auto& plays = tracks_[track];
    if (plays.empty()) return;
    Play& play = plays.front();
    auto rounds = [&] {
        // A looping 1-second play going from 1.9 to 2.1 rises from 1 round to 2 and so completes.
        // Without looping the count stops at 1, so it completes once.
        const int count = static_cast<int>(play.Time / play.What->Seconds);
        return play.Loop ? count : std::min(count, 1);
    };
    const int rounds_before = rounds();
    play.Time += seconds;
    const bool completed = rounds() > rounds_before;
    if (plays.size() > 1 && play.Time >= plays[1].Delay) {
        plays.pop_front();
        BeginBlend();
    }
    // Raised last, because a handler may replace the plays that the code above refers to.
    if (completed) OnComplete(track);
}

// The body keeps its last pose when track 0 is cleared; track 1 is laid over it afresh, so clearing that takes it off.
void Figure::UpdatePose() {
    if (!Rig) return;
    auto apply = [](const Play& play, Skeleton::Pose& pose) {
        const float length = play.What->Seconds;
        play.What->Apply(play.Loop ? std::fmod(play.Time, length) : std::min(play.Time, length), pose);
    };
    if (body_.empty() || !tracks_[0].empty()) body_ = Rig->RestPose();
    if (!tracks_[0].empty()) apply(tracks_[0].front(), body_);
    pose_ = body_;
    if (!tracks_[1].empty()) apply(tracks_[1].front(), pose_);
    // The old pose's share shrinks with the time left: 0.03 of 0.12 seconds gives 0.25.
    if (blend_left_ > 0) Skeleton::BlendToward(pose_, blend_from_, blend_left_ / kBlendSeconds);
}

void Figure::Draw(Painter& painter) {
    if (!Rig || pose_.empty()) return;
    for (const Skeleton::Piece& piece : Rig->Arrange(pose_, Skin)) {
        painter.Begin(*this, piece.Picture);
        painter.SetSpace(Owner().WorldMatrix() * piece.Space);
        painter.Quad(piece.Place, kUnitRect, kWhite.WithAlpha(piece.Alpha));
    }
}

}  // namespace Engine

#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Engine {

struct AssetFile;

// A WAV or MP3 sound. It is decoded only when first heard.
struct AudioClip {
    static constexpr std::array kExtensions{".wav", ".mp3"};
    static std::shared_ptr<AudioClip> Decode(const AssetFile& file);

    std::string Name;
    float Length = 0;  // seconds
    std::string FileBytes;
    std::shared_ptr<void> Decoded;  // the sound card's
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Plays one clip at a time, and stops when it is disabled. It keeps time by the world's clock, so the game behaves the
// same with no sound card.
class AudioSource : public Component {
public:
    AudioClipPtr Clip;
    bool Loop = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    void Play();  // from the beginning
    void Stop();
    bool IsPlaying() const;

    // Raised for every clip that any source starts.
    static Event<const AudioClip&>& OnAnyPlay();

protected:
    void OnDisable() override { Stop(); }

private:
    float volume_ = 1;
    AudioClipPtr playing_;
    double ends_at_ = 0;
    int voice_ = -1;

    ENGINE_MEMBERS(AudioSource, Component, Clip, Loop, volume_, Play, Stop)
};

}  // namespace Engine

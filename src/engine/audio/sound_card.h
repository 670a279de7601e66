#pragma once

#include "engine/audio/audio.h"

namespace Engine {

// Sound is heard while one of these lives and the machine has a card; otherwise the functions do nothing.
// It must outlive the world, whose clips it has decoded.
class SoundCard {
public:
    SoundCard();
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    // Gives a voice, or -1. A voice that has fallen silent may still be passed to the other two.
    static int Play(AudioClip& clip, bool loop, float volume);
    static void SetVolume(int voice, float volume);
    static void Stop(int voice);
};

}  // namespace Engine

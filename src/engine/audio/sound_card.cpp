#include "engine/audio/sound_card.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/log.h"

namespace Engine {
namespace {

constexpr int kChannels = 48;

bool is_open = false;
// Channels are reused, so a voice is a running number and each channel remembers the one it carries.
std::array<int, kChannels> voice_on_channel;
int last_voice = 0;

template <class Change>
void WithChannel(int voice, Change change) {
    const auto entry = std::ranges::find(voice_on_channel, voice);
    if (is_open && entry != voice_on_channel.end()) change(static_cast<int>(entry - voice_on_channel.begin()));
}

int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

}  // namespace

SoundCard::SoundCard() {
    is_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (is_open) {
        Mix_AllocateChannels(kChannels);
    } else {
        Kyth::Log::Warning("no sound: {}", SDL_GetError());
    }
}

SoundCard::~SoundCard() {
    if (std::exchange(is_open, false)) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundCard::Play(AudioClip& clip, bool loop, float volume) {
    const int channel = is_open ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return -1;
    if (!clip.Decoded) {
        SDL_RWops* file = SDL_RWFromConstMem(clip.FileBytes.data(), static_cast<int>(clip.FileBytes.size()));
        Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
        if (!chunk) {
            Kyth::Log::Fault("cannot decode the sound \"{}\": {}", clip.Name, SDL_GetError());
            return -1;
        }
        clip.Decoded = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
    }
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip.Decoded.get()), loop ? -1 : 0);
    return voice_on_channel[channel] = ++last_voice;
}

void SoundCard::SetVolume(int voice, float volume) {
    WithChannel(voice, [&](int channel) { Mix_Volume(channel, MixerVolume(volume)); });
}

void SoundCard::Stop(int voice) { WithChannel(voice, Mix_HaltChannel); }

}  // namespace Engine

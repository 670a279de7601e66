#include "engine/audio/sound_card.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <string>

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

// The system's sound library writes its complaints straight to the terminal: on a machine without a sound card,
// eight lines at every start while the device is looked for. The one line of the game's log that the game runs
// without sound, with the reason that SDL gives, says all of it. The library is the one that SDL loads on its own.
void IgnoreAlsaComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                         const char* /*format*/, ...) {}

void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaComplaint));
    static void* const library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    if (const auto set = reinterpret_cast<SetHandler>(::dlsym(library, "snd_lib_error_set_handler"))) {
        set(&IgnoreAlsaComplaint);
    }
}

bool OpenDevice() {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    // Left running, the audio system would go on looking for a device every second.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", reason.c_str());
    return false;
}

}  // namespace

SoundCard::SoundCard() {
    is_open = OpenDevice();
    if (is_open) {
        Mix_AllocateChannels(kChannels);
    } else {
        Kyth::Log::Info("no sound device, so the game runs without sound ({})", SDL_GetError());
    }
}

SoundCard::~SoundCard() {
    if (!std::exchange(is_open, false)) return;
    Mix_CloseAudio();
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

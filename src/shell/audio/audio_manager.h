#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

// Plays one sound on its object's source, then frees the object for the pool by deactivating it.
class OneShotSound : public Component {
public:
    void Play(AudioClipPtr clip, bool loop);
};

// Sound objects for reuse. It grows when all are playing and never shrinks.
class AudioObjectPool : public Component {
public:
    Ref<Object> Prefab;
    int InitialSize = 16;

    // A free sound object, activated.
    Ref<Object> GetObject();

protected:
    void OnStart() override;

private:
    Ref<Object> AddObject();

    std::vector<Ref<Object>> instances_;

    ENGINE_MEMBERS(AudioObjectPool, Component, Prefab, InitialSize)
};

// Music, sound effects and story speech, across all scenes. A missing clip plays nothing.
class AudioManager : public Component {
public:
    static AudioManager& Instance();

    AudioClipPtr MainBGM;
    AudioClipPtr GameBGM;
    Ref<AudioSource> BGMAudioSourrce;
    Ref<AudioSource> SpeakAudioSourrce;
    std::string BGMAudioPlayMusicName;

    // Refused while music plays.
    void PlayBGM(AudioClipPtr clip, bool loop);
    void StopBGM() { BGMAudioSourrce->Stop(); }
    // Switches to that music, unless it is the one playing.
    void GetAudioClipAndPlay(const AudioClipPtr& clip);

    void PlaySound(AudioClipPtr clip, bool loop = false);

    void PlaySpeak(AudioClipPtr clip);
    void StopSpeak();  // fades it out

protected:
    void OnWake() override;

private:
    Ref<AudioObjectPool> object_pool_;

    ENGINE_MEMBERS(AudioManager, Component, SpeakAudioSourrce)
};

inline constexpr char kSmallButtonClickSound[] = "Sound_UI_SmallButton_Click";

// Plays the sound effect with an id such as "Sound_UI_Slide". An id without a clip is a fault.
void PlaySound(std::string_view id);
void PlayMainMusic();
void PlayGameMusic();
// Plays a chapter's recorded speech, which the language "cn" has none of.
void PlayChapterSpeech(const std::string& chapter_id);

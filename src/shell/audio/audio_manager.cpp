/*
 * Plays music, sound effects and speech through one AudioManager that persists across scenes. An
 * effect borrows an object from the pool, and a timer gives it back by deactivating it. Music and
 * speech have one source each, so a new clip there replaces the old one. The free functions at the
 * end turn ids into clips and hand them to the manager.
 */
#include "shell/audio/audio_manager.h"

#include "shell/application/application_manager.h"
#include "shell/application/my_singleton.h"

namespace {

constexpr float kSoundTailSeconds = 0.1f;
constexpr float kSpeechFadeSeconds = 1;

Ref<AudioManager> instance;

}  // namespace

void OneShotSound::Play(AudioClipPtr clip, bool loop) {
    // The length has to be read before the clip is moved into the source below. A clip of 2
    // seconds holds its object for 2.1.
    After(clip->Length + kSoundTailSeconds, [this] { Owner().SetActive(false); });
    const Ref<AudioSource> source = Owner().Get<AudioSource>();
    source->Clip = std::move(clip);
    source->Loop = loop;
    source->Play();
}

// Objects that GetObject added before the start count towards InitialSize: with 3 there and a size
// of 16, 13 are added.
void AudioObjectPool::OnStart() {
    while (std::ssize(instances_) < InitialSize) AddObject()->SetActive(false);
}

// Activating the object marks it as taken. Only the timer in OneShotSound::Play frees it, so a
// caller that plays nothing on it keeps it out of the pool.
Ref<Object> AudioObjectPool::GetObject() {
    const auto free = std::ranges::find_if(instances_, [](const Ref<Object>& sound) { return !sound->IsActive(); });
    const Ref<Object> sound = free == instances_.end() ? AddObject() : *free;
    sound->SetActive(true);
    return sound;
}

Ref<Object> AudioObjectPool::AddObject() { return instances_.emplace_back(Object::Copy(Prefab, Owner())); }

AudioManager& AudioManager::Instance() {
    // The copy's OnWake sets the instance, which the dereference below relies on.
    if (!instance) Object::Copy(Engine::BuiltInResources().Require<Object>("Prefab/AudioManager"));
    return *instance;
}

void AudioManager::OnWake() {
    // A second manager destroys its own object before it loads or changes anything, so the first
    // one stays in charge.
    if (instance) {
        Log::Info("A singleton already exists! Destroying new AudioManager.");
        return Owner().Destroy();
    }
    instance = this;
    object_pool_ = Owner().Get<AudioObjectPool>();
    BGMAudioSourrce = Owner().Get<AudioSource>();
    GameBGM = MySingleton::Instance().LoadBMG("gamemusic");
    MainBGM = MySingleton::Instance().LoadBMG("mainmusic");
    Owner().MakePersistent();
}

void AudioManager::PlayBGM(AudioClipPtr clip, bool loop) {
    if (!clip) return;
    if (BGMAudioSourrce->IsPlaying()) return Log::Warning("正在播放中,禁止轉換");
    BGMAudioSourrce->Clip = std::move(clip);
    BGMAudioSourrce->Loop = loop;
    BGMAudioSourrce->Play();
}

void AudioManager::GetAudioClipAndPlay(const AudioClipPtr& clip) {
    if (!clip) return Log::Error("The music to switch to is missing");
    if (clip->Name == BGMAudioPlayMusicName) return;
    // PlayBGM refuses while the source is playing, so the old music must stop first.
    StopBGM();
    PlayBGM(clip, true);
    BGMAudioPlayMusicName = clip->Name;
}

void AudioManager::PlaySound(AudioClipPtr clip, bool loop) {
    if (clip) object_pool_->GetObject()->Get<OneShotSound>()->Play(std::move(clip), loop);
}

void AudioManager::PlaySpeak(AudioClipPtr clip) {
    if (!clip) return Log::Error("The speech to play is missing");
    // A fade left by StopSpeak would go on lowering the volume of the new speech. It is found by
    // the source, which StopSpeak set as its id, and the volume it had reached is put back to 1.
    KillTweens(SpeakAudioSourrce);
    SpeakAudioSourrce->SetVolume(1);
    SpeakAudioSourrce->Clip = std::move(clip);
    SpeakAudioSourrce->Loop = false;
    SpeakAudioSourrce->Play();
}

// Fades from the present volume, so a second call does not jump back to full. The source itself is
// not stopped.
void AudioManager::StopSpeak() {
    TweenValue(SpeakAudioSourrce->Volume(), 0, kSpeechFadeSeconds, [this](float volume) {
        SpeakAudioSourrce->SetVolume(volume);
    }).SetId(SpeakAudioSourrce);
}

void PlaySound(std::string_view id) {
    AudioClipPtr clip = MySingleton::Instance().LoadSound(id);
    // The manager passes over a null clip silently, so the missing id is reported here.
    if (!clip) return Log::Fault("no sound \"{}\"", id);
    AudioManager::Instance().PlaySound(std::move(clip));
}

void PlayMainMusic() { AudioManager::Instance().GetAudioClipAndPlay(AudioManager::Instance().MainBGM); }
void PlayGameMusic() { AudioManager::Instance().GetAudioClipAndPlay(AudioManager::Instance().GameBGM); }

void PlayChapterSpeech(const std::string& chapter_id) {
    // Returns before the clip is looked up, as PlaySpeak would log a missing one as an error.
    if (ApplicationManager::Instance().Set_Language() == "cn") return;
    AudioManager::Instance().PlaySpeak(MySingleton::Instance().LoadStory(chapter_id));
}

/*
 * Works out how long a sound lasts from its raw bytes, and runs a source's playback against the
 * world's clock. Decode only measures the sound and keeps the bytes; the sound card turns them
 * into samples later. Play notes when the clip will end, hands it to SoundCard and raises the
 * event shared by all sources, so IsPlaying never has to ask the card.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_card.h"
#include "engine/world.h"

namespace Engine {
namespace {

std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return number;
}

float WavLength(std::string_view bytes) {
    std::uint32_t bytes_per_second = 0;
    // Chunks follow a 12-byte header, each with a 4-byte name, a 4-byte size and a body padded to
    // an even length.
    for (std::size_t chunk = 12; chunk + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(chunk, 4);
        // A size that runs past the end of the file is cut to the bytes present.
        const std::size_t size = std::min<std::size_t>(LittleEndianAt(bytes, chunk + 4), bytes.size() - chunk - 8);
        // The byte rate sits 8 bytes into the body. At 176400 bytes a second, 88200 bytes of data
        // last 0.5 seconds.
        if (id == "fmt ") bytes_per_second = LittleEndianAt(bytes, chunk + 16);
        if (id == "data" && bytes_per_second > 0)
            return static_cast<float>(size) / static_cast<float>(bytes_per_second);
        chunk += 8 + size + size % 2;
    }
    return 0;
}

// Adds up the frames of a layer III stream, stepping over whatever lies between them.
float Mp3Length(std::string_view bytes) {
    constexpr int kKilobits[2][16] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
                                      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}};
    constexpr int kSampleRates[] = {44100, 48000, 32000, 0};
    constexpr int kRateDivisors[] = {4, 0, 2, 1};  // by version: 2.5, none, 2, 1
    double seconds = 0;
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        const auto byte = [&](int offset) { return static_cast<std::uint8_t>(bytes[at + offset]); };
        const int version = byte(1) >> 3 & 3;
        const int kilobits = kKilobits[version == 3][byte(2) >> 4];
        const int rate = version == 1 ? 0 : kSampleRates[byte(2) >> 2 & 3] / kRateDivisors[version];
        // The mask keeps the last three sync bits and the two layer bits, which are 01 for layer
        // III.
        if (byte(0) != 0xFF || (byte(1) & 0xE6) != 0xE2 || kilobits == 0 || rate == 0) {
            ++at;
            continue;
        }
        const int samples = version == 3 ? 1152 : 576;
        seconds += static_cast<double>(samples) / rate;
        // At 128 kbit/s and 44100 Hz a frame takes 144 * 128000 / 44100 = 417 bytes, and one more
        // if padded.
        at += samples / 8 * kilobits * 1000 / rate + (byte(2) >> 1 & 1);
    }
    return static_cast<float>(seconds);
}

struct PlayEvent {
    Event<const AudioClip&> Raise;
};

}  // namespace

AudioClipPtr AudioClip::Decode(const AssetFile& file) {
    const float length = file.Bytes.starts_with("RIFF") ? WavLength(file.Bytes) : Mp3Length(file.Bytes);
    if (length <= 0) throw std::runtime_error("not a WAV or MP3 sound");
    return std::make_shared<AudioClip>(file.Name(), length, file.Bytes);
}

Event<const AudioClip&>& AudioSource::OnAnyPlay() { return Shared<PlayEvent>().Raise; }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    SoundCard::SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // Comes before the checks, so a source without a clip still ends what it was playing.
    Stop();
    if (!Clip || !IsActiveAndEnabled()) return;
    playing_ = Clip;
    ends_at_ = Loop ? std::numeric_limits<double>::infinity() : Time::Now() + Clip->Length;
    voice_ = SoundCard::Play(*Clip, Loop, volume_);
    OnAnyPlay()(*playing_);
}

void AudioSource::Stop() {
    SoundCard::Stop(std::exchange(voice_, -1));
    playing_.reset();
}

bool AudioSource::IsPlaying() const { return playing_ && Time::Now() < ends_at_; }

}  // namespace Engine

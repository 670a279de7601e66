/*
 * Reads a text recipe into timed layers and has SoX turn them into one clip. RecipeReader works at
 * planning time and converts notes and beats to effect chains and seconds, so mistakes in the
 * notation surface before any audio is made. Render works later: it mixes the layers in memory,
 * sends the mix through the master effects, wraps or trims the tail and sets the final peak.
 * Between these steps sound is mono float samples at one rate.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <sstream>

namespace Content {
namespace {

using Words = std::vector<std::string>;
using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;
constexpr double kTailSeconds = 3;  // room for the master effects to ring out
constexpr double kEndFadeSeconds = 0.02;
constexpr float kInaudible = 0.002f;  // of the peak
constexpr float kHeadroom = 0.25f;    // of the mix that SoX, which clips at 1, is handed

// One sound placed in time: a SoX effect chain that makes it from silence.
struct Layer {
    double Start = 0;
    double Decibels = 0;
    Words Effects;
};

struct Recipe {
    std::vector<Layer> Layers;
    Words Master;
    double PeakDecibels = -9;
    double LoopSeconds = 0;
    std::string Format = "wav";
};

double Number(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !std::isfinite(value)) throw Error(word + " is not a number");
    return value;
}

double Duration(const std::string& word) {
    const double value = Number(word);
    if (value < 0) throw Error(word + " is negative");
    return value;
}

// The frequency of a note such as A4, F#3 or Bb2.
double Hertz(const std::string& note) {
    // The letter's position is its distance from C in semitones, with dots holding the places of
    // the sharps: C is 0, E 4, F 5 and A 9.
    const size_t step = std::string_view("C.D.EF.G.A.B").find(note.empty() ? '?' : note[0]);
    if (step == std::string::npos || note.size() < 2) throw Error(note + " is not a note");
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    // A4 gives 9 + 48 = 57, the reference, and so 440 Hz. Bb2 gives 11 - 1 + 24 = 34, which is 23
    // semitones lower, about 116.5 Hz.
    const double semitone = static_cast<double>(step) + accidental + 12 * Number(note.substr(accidental ? 2 : 1));
    return 440 * std::exp2((semitone - 57) / 12);
}

// A voice's effect chain for one note: {hz}, {len} and forms such as {hz*2} or {len+0.5} become numbers.
Words FillVoice(Words effects, double hertz, double seconds) {
    for (std::string& word : effects) {
        // At 440 Hz `{hz*2}` becomes `880.000000`. The replacement holds no brace, so the search
        // comes to an end. One operator is allowed: in `{hz*2+1}` the operand `2+1` is not a
        // number and throws.
        for (size_t open = word.find('{'); open != std::string::npos; open = word.find('{')) {
            const size_t close = word.find('}', open);
            const std::string term = word.substr(open + 1, close - open - 1);
            const size_t sign = term.find_first_of("*+");
            const std::string name = term.substr(0, sign);
            if (close == std::string::npos || (name != "hz" && name != "len")) throw Error("cannot fill in " + word);
            double value = name == "hz" ? hertz : seconds;
            if (sign != std::string::npos) {
                const double operand = Number(term.substr(sign + 1));
                value = term[sign] == '*' ? value * operand : value + operand;
            }
            word.replace(open, close - open + 1, std::to_string(value));
        }
    }
    return effects;
}

// Reads a recipe, one statement a line; docs/content.md lists the statements.
class RecipeReader {
public:
    RecipeReader(fs::path root, fs::path file) : root_(std::move(root)), file_(std::move(file)) {}

    Recipe Read() {
        ReadLines(file_);
        return recipe_;
    }

    const std::string& Text() const { return text_; }

private:
    void ReadLines(const fs::path& file) {
        // Refusing a second reading stops include cycles; it also refuses a file that two
        // different includes share.
        if (std::ranges::count(files_read_, file) > 0) throw Error(file.string() + " is included twice");
        files_read_.push_back(file);
        std::istringstream lines(ReadFile(root_ / file));
        // Included files add their text too, so an edit in a shared file changes the product's
        // ingredients.
        text_ += lines.str();
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const Words words = SplitWords(line);
            if (words.empty() || words[0].starts_with('#')) continue;
            try {
                if (words.size() < 2) throw Error(words[0] + " needs a value");
                Statement(words[0], words[1], Words(words.begin() + 2, words.end()));
            } catch (const Error& error) {
                throw Error(file.string() + ":" + std::to_string(number) + ": " + error.what());
            }
        }
    }

    // Order counts: beats become seconds as each line is read, so `beat` affects only the
    // statements after it. After `beat 0.5`, `loop 8` means 4 seconds. When a setting such as
    // `peak` is repeated the last one wins, while `master` and `voice` lines add up.
    void Statement(const std::string& keyword, const std::string& value, const Words& rest) {
        if (keyword == "include") {
            ReadLines(FindPart(root_, file_, value + ".sound"));
        } else if (keyword == "format" && (value == "wav" || value == "mp3")) {
            recipe_.Format = value;
        } else if (keyword == "peak") {
            recipe_.PeakDecibels = Number(value);
        } else if (keyword == "beat") {
            beat_seconds_ = Duration(value);
        } else if (keyword == "loop") {
            recipe_.LoopSeconds = Duration(value) * beat_seconds_;
        } else if (keyword == "master") {
            recipe_.Master.push_back(value);
            recipe_.Master.insert(recipe_.Master.end(), rest.begin(), rest.end());
        } else if (keyword == "voice") {
            voices_[value].push_back(rest);
        } else if (keyword == "at") {
            recipe_.Layers.push_back({Duration(value) * beat_seconds_, 0, rest});
        } else if (keyword == "track" && rest.size() == 1) {
            // Checked here because the `[]` in Play would create an empty voice and stay silent
            // without an error.
            if (!voices_.contains(value)) throw Error("there is no voice " + value);
            track_ = {value, Number(rest[0]), 0};
        } else if (keyword == "play" && !track_.Voice.empty()) {
            Play(value);
            for (const std::string& chord : rest) Play(chord);
        } else {
            throw Error("cannot understand this " + keyword + " statement");
        }
    }

    // "A4", a chord "A3+C4" or a rest "-", one beat long unless ":beats" follows. A bar line "|" is for the reader.
    void Play(const std::string& word) {
        if (word == "|") return;
        const size_t colon = word.find(':');
        // With beats of half a second, `A3+C4:2` starts both notes at the track's time and then
        // moves it on by 1 second. A note adds one layer for each chain of the voice, so two notes
        // on three chains give six layers. A rest adds none but still takes its time.
        const double seconds = beat_seconds_ * (colon == std::string::npos ? 1 : Duration(word.substr(colon + 1)));
        std::istringstream chord(word.substr(0, colon));
        for (std::string note; std::getline(chord, note, '+') && note != "-";) {
            for (const Words& effects : voices_[track_.Voice]) {
                recipe_.Layers.push_back({track_.Time, track_.Decibels, FillVoice(effects, Hertz(note), seconds)});
            }
        }
        track_.Time += seconds;
    }

    struct Track {
        std::string Voice;
        double Decibels = 0;
        double Time = 0;
    };

    fs::path root_;
    fs::path file_;
    std::vector<fs::path> files_read_;
    std::string text_;
    Recipe recipe_;
    std::map<std::string, std::vector<Words>> voices_;
    Track track_;
    double beat_seconds_ = 1;
};

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

float Amplitude(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

// Runs SoX repeatably (-R) on mono samples. `route` names its input and output.
std::string Sox(const std::string& route, const Words& more, const Samples& input = {}) {
    // `route` is split at white space, so a file path, which may contain spaces, must go into
    // `more`.
    Words command = SplitWords("sox -R --single-threaded -r " + std::to_string(kSampleRate) + " -c 1 " + route);
    command.insert(command.end(), more.begin(), more.end());
    return Run(command, {reinterpret_cast<const char*>(input.data()), std::span(input).size_bytes()});
}

Samples ToSamples(const std::string& bytes) {
    Samples samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), std::span(samples).size_bytes());
    return samples;
}

Samples Mix(const std::vector<Layer>& layers) {
    // Layers with the same chain are rendered once and differ only in start and level. This relies
    // on -R, which makes random effects such as noise repeat.
    std::map<Words, Samples> rendered;
    Samples mix;
    for (const Layer& layer : layers) {
        if (layer.Effects.size() < 2 || layer.Effects[0] != "synth" || Duration(layer.Effects[1]) == 0) {
            throw Error("every layer must begin with synth and a length, or it would never end");
        }
        auto [entry, is_new] = rendered.try_emplace(layer.Effects);
        if (is_new) entry->second = ToSamples(Sox("-n -t f32 -", layer.Effects));
        const Samples& sound = entry->second;
        const size_t start = SampleCount(layer.Start);
        const float gain = Amplitude(layer.Decibels);
        mix.resize(std::max(mix.size(), start + sound.size()));
        for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
    }
    return mix;
}

void Normalize(Samples& samples, float level) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    // Prevents a division by zero, and also stops a recipe without layers, whose mix is empty.
    if (peak == 0) throw Error("the sound is silent");
    for (float& sample : samples) sample *= level / peak;
}

// What rings past the end is laid over the beginning, so the loop has no seam.
void WrapTail(Samples& samples, size_t length) {
    // The modulo lets a tail longer than the loop wrap several times: with a length of 100, sample
    // 250 is added to sample 50. A length of 0 must not get here, which Render ensures.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    // With the peak brought to 1, kInaudible can be compared directly, and the loop below stops at
    // the loudest sample at the latest, so it cannot empty the clip.
    Normalize(samples, 1);
    while (std::abs(samples.back()) < kInaudible) samples.pop_back();
    const size_t fade = std::min(samples.size(), SampleCount(kEndFadeSeconds));
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Render(const Recipe& recipe, const fs::path& file) {
    Samples samples = Mix(recipe.Layers);
    Normalize(samples, kHeadroom);
    samples.resize(samples.size() + SampleCount(kTailSeconds));
    samples = ToSamples(Sox("-t f32 - -t f32 -", recipe.Master, samples));
    // A loop must keep its exact length to stay in time, so its tail is folded in rather than
    // trimmed.
    if (const size_t loop_length = SampleCount(recipe.LoopSeconds); loop_length > 0) {
        WrapTail(samples, loop_length);
    } else {
        TrimTail(samples);
    }
    // Wrapping and trimming both change the level, so the peak is set after them. The default of
    // -9 dB is an amplitude of about 0.355.
    Normalize(samples, Amplitude(recipe.PeakDecibels));
    Sox(recipe.Format == "wav" ? "-t f32 - -t wav -b 16" : "-t f32 - -t mp3", {file.string()}, samples);
}

}  // namespace

Product PlanSound(const fs::path& root, const fs::path& file) {
    RecipeReader reader(root, file);
    const Recipe recipe = reader.Read();
    // The recipe is captured by value, since the reader is gone when Make runs.
    return {fs::path(file).replace_extension(recipe.Format), reader.Text(),
            [recipe](const fs::path& clip) { Render(recipe, clip); }};
}

}  // namespace Content

// SPDX-License-Identifier: MIT
// Writes the game's sounds as 16-bit mono WAV files into the folder given as the only argument.
// Every sound is a few soft, bell-like notes synthesised here from sine waves, so the output is
// the same on every build and needs no recording of anyone's.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
// A linear attack this long and a fade to silence at the end keep every edge free of clicks.
constexpr double AttackSeconds = 0.004;
constexpr double FadeOutSeconds = 0.010;

struct Partial {
    double ratio;     // of the note's frequency
    double amplitude; // of the first partial's
};

struct Note {
    double start;     // seconds from the beginning of the sound
    double frequency; // Hz
    double decay;     // seconds for the note to fall to 1/e
    double amplitude = 1.0;
    // A soft mallet on a bar: the fundamental with a little of its octave and twelfth.
    std::vector<Partial> partials{{1.0, 1.0}, {2.0, 0.18}, {3.0, 0.06}};
    double glide = 0.0; // relative change of pitch over the first 30 ms
};

struct SoundRecipe {
    std::string file;
    double length; // seconds
    double peakDb; // the loudest sample, in dB below full scale
    std::vector<Note> notes;
};

double Frequency(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::vector<double> Render(const SoundRecipe& recipe)
{
    const auto count = static_cast<std::size_t>(recipe.length * SampleRate);
    std::vector<double> samples(count, 0.0);
    for (const Note& note : recipe.notes) {
        const auto first = static_cast<std::size_t>(note.start * SampleRate);
        std::vector<double> phases(note.partials.size(), 0.0);
        for (std::size_t i = first; i < count; ++i) {
            const double t = static_cast<double>(i - first) / SampleRate;
            const double envelope =
                std::min(1.0, t / AttackSeconds) * std::exp(-t / note.decay) * note.amplitude;
            const double bend = 1.0 + note.glide * std::max(0.0, 1.0 - t / 0.030);
            double value = 0.0;
            for (std::size_t p = 0; p < note.partials.size(); ++p) {
                const Partial& partial = note.partials[p];
                // Higher partials die away sooner, as on a struck bar.
                value += partial.amplitude * std::sin(phases[p]) *
                         std::exp(-t * (partial.ratio - 1.0) / note.decay);
                phases[p] +=
                    2.0 * std::numbers::pi * note.frequency * bend * partial.ratio / SampleRate;
            }
            samples[i] += envelope * value;
        }
    }
    const auto fade = static_cast<std::size_t>(FadeOutSeconds * SampleRate);
    for (std::size_t i = 0; i < fade && i < count; ++i)
        samples[count - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);

    double peak = 0.0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    const double gain = peak > 0.0 ? std::pow(10.0, -recipe.peakDb / 20.0) / peak : 0.0;
    for (double& sample : samples)
        sample *= gain;
    return samples;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const std::vector<double>& samples)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);             // size of the format chunk
    PutLittleEndian(out, 1, 2);              // PCM
    PutLittleEndian(out, 1, 2);              // mono
    PutLittleEndian(out, SampleRate, 4);     // frames per second
    PutLittleEndian(out, SampleRate * 2, 4); // bytes per second
    PutLittleEndian(out, 2, 2);              // bytes per frame
    PutLittleEndian(out, 16, 2);             // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (const double sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
    }
    return static_cast<bool>(out.flush());
}

// The sounds a whole 8 x 8 game plays hundreds of times are the quietest and shortest; the
// tunes at the end of a game are the loudest, still well below full scale.
std::vector<SoundRecipe> Sounds()
{
    // A light wooden tap: an inharmonic overtone, very short.
    const std::vector<Partial> wood{{1.0, 1.0}, {2.76, 0.35}, {5.4, 0.10}};
    // A glockenspiel-like shimmer for the hint.
    const std::vector<Partial> glass{{1.0, 1.0}, {2.0, 0.10}, {4.2, 0.08}};
    return {
        {"card-turn.wav", 0.090, 18.0, {{0.0, 1250.0, 0.012, 1.0, wood, -0.12}}},
        {"pair-found.wav",
         0.480,
         12.0,
         {{0.000, Frequency(84), 0.110}, {0.085, Frequency(91), 0.140}}},
        {"pair-missed.wav",
         0.420,
         15.0,
         {{0.000, Frequency(69), 0.090, 1.0, {{1.0, 1.0}, {2.0, 0.10}}},
          {0.120, Frequency(65), 0.110, 1.0, {{1.0, 1.0}, {2.0, 0.10}}}}},
        {"player-change.wav", 0.260, 17.0, {{0.0, Frequency(74), 0.060, 1.0, wood, 0.03}}},
        {"hint.wav",
         0.620,
         15.0,
         {{0.000, Frequency(88), 0.120, 1.0, glass},
          {0.050, Frequency(91), 0.120, 0.9, glass},
          {0.100, Frequency(95), 0.130, 0.8, glass},
          {0.150, Frequency(100), 0.160, 0.7, glass}}},
        {"game-won.wav",
         0.950,
         10.0,
         {{0.000, Frequency(72), 0.140},
          {0.120, Frequency(76), 0.140},
          {0.240, Frequency(79), 0.140},
          {0.360, Frequency(84), 0.260},
          {0.360, Frequency(76), 0.220, 0.5},
          {0.360, Frequency(79), 0.220, 0.5}}},
        {"computer-won.wav",
         0.900,
         12.0,
         {{0.000, Frequency(79), 0.120},
          {0.140, Frequency(76), 0.120},
          {0.280, Frequency(74), 0.120},
          {0.420, Frequency(72), 0.230},
          {0.420, Frequency(64), 0.200, 0.45}}},
    };
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const SoundRecipe& recipe : Sounds()) {
        const std::string path = folder + '/' + recipe.file;
        if (!WriteWav(path, Render(recipe))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}

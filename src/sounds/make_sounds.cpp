// Writes the game's sounds as WAV files (16-bit mono PCM) and the resource list naming them.
// Run at build time: every sample is computed here, so the sounds are the project's own.
//
//   pipkorn-make-sounds OUTPUT_DIR
//
// Each sound is a few soft mallet notes: a sine with two quieter overtones, a short raised-cosine
// attack, an exponential decay and a raised-cosine release to silence, so nothing clicks. The
// loudest sample stays at a quarter of full scale.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPeak = 0.25;

struct Note {
    double start;     // seconds
    double length;    // seconds, release included
    double hz;        // pitch at the start
    double endHz;     // pitch at the end (a glide when it differs)
    double loudness;  // relative to the other notes of the sound
    double decay;     // seconds for the level to fall to 1/e
};

struct Sound {
    const char* name;
    double length;  // seconds
    std::vector<Note> notes;
};

// Pitches, equal temperament from A4.
double pitch(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }
const double C4 = pitch(-9), D4 = pitch(-7), E4 = pitch(-5), G4 = pitch(-2), A4 = pitch(0);
const double C5 = pitch(3), E5 = pitch(7), G5 = pitch(10), A5 = pitch(12), B5 = pitch(14);
const double C6 = pitch(15), E6 = pitch(19);

// The sounds in the order of the game's Sound enum (core/shell.h); the names are the files'.
std::vector<Sound> sounds() {
    return {
        // A pair crossed out: one light, high knock.
        {"pair", 0.20, {{0.0, 0.20, E6, E6, 1.0, 0.06}}},
        // Refused: two low, soft notes falling a semitone.
        {"refused", 0.32, {{0.0, 0.14, D4, D4, 1.0, 0.08}, {0.12, 0.20, pitch(-8), pitch(-8), 1.0, 0.09}}},
        // Add: three quick notes upwards.
        {"add", 0.34, {{0.0, 0.14, C5, C5, 1.0, 0.07}, {0.08, 0.14, E5, E5, 0.9, 0.07}, {0.16, 0.18, G5, G5, 0.8, 0.08}}},
        // Undo: a short glide down.
        {"undo", 0.22, {{0.0, 0.22, A5, E5, 1.0, 0.09}}},
        // A hint: two bell-like notes, a fifth apart.
        {"hint", 0.40, {{0.0, 0.22, B5, B5, 0.9, 0.10}, {0.14, 0.26, E6, E6, 1.0, 0.12}}},
        // The player's win: a short fanfare up the major chord, the top note held.
        {"player_win",
         1.30,
         {{0.00, 0.16, C5, C5, 0.9, 0.08},
          {0.13, 0.16, E5, E5, 0.9, 0.08},
          {0.26, 0.16, G5, G5, 0.9, 0.08},
          {0.39, 0.91, C6, C6, 0.6, 0.35},
          {0.39, 0.91, G5, G5, 0.3, 0.35},
          {0.39, 0.91, E5, E5, 0.25, 0.35}}},
        // The machine's win: the same chord, lower and calmer.
        {"machine_win",
         0.60,
         {{0.00, 0.60, C4, C4, 0.7, 0.25}, {0.08, 0.52, E4, E4, 0.7, 0.22}, {0.16, 0.44, G4, G4, 0.8, 0.20}}},
        // The cell limit: the same low note twice.
        {"limit", 0.46, {{0.0, 0.20, A4 / 2, A4 / 2, 1.0, 0.10}, {0.22, 0.24, A4 / 2, A4 / 2, 1.0, 0.10}}},
    };
}

// Raised-cosine ramp from 0 to 1 over `span` seconds.
double ramp(double t, double span) {
    if (t >= span) return 1.0;
    if (t <= 0.0) return 0.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / span);
}

std::vector<double> render(const Sound& sound) {
    std::vector<double> mix(static_cast<std::size_t>(sound.length * kRate), 0.0);
    constexpr double kAttack = 0.006;
    constexpr double kRelease = 0.04;
    for (const Note& note : sound.notes) {
        const auto first = static_cast<std::size_t>(note.start * kRate);
        const auto count = static_cast<std::size_t>(note.length * kRate);
        double phase = 0.0;
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double hz = note.hz + (note.endHz - note.hz) * t / note.length;
            phase += 2.0 * std::numbers::pi * hz / kRate;
            // The overtones fade faster than the fundamental, as a struck bar's do.
            const double tone = std::sin(phase) + 0.25 * std::exp(-t / (note.decay * 0.5)) * std::sin(2 * phase) +
                                0.08 * std::exp(-t / (note.decay * 0.3)) * std::sin(3 * phase);
            const double envelope = ramp(t, kAttack) * std::exp(-t / note.decay) * ramp(note.length - t, kRelease);
            mix[first + i] += note.loudness * envelope * tone;
        }
    }
    double loudest = 0.0;
    for (double v : mix) loudest = std::max(loudest, std::abs(v));
    if (loudest > 0.0)
        for (double& v : mix) v *= kPeak / loudest;
    return mix;
}

void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool writeWav(const std::filesystem::path& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (double v : samples) put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pipkorn-make-sounds OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    std::ofstream qrc(dir / "sounds.qrc", std::ios::trunc);
    qrc << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/sounds\">\n";
    for (const Sound& sound : sounds()) {
        const std::string file = std::string(sound.name) + ".wav";
        if (!writeWav(dir / file, render(sound))) {
            std::fprintf(stderr, "pipkorn-make-sounds: cannot write %s\n", (dir / file).c_str());
            return 1;
        }
        qrc << "    <file>" << file << "</file>\n";
    }
    qrc << "  </qresource>\n</RCC>\n";
    return qrc ? 0 : 1;
}

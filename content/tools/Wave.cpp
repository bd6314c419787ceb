/*
 * Mixes tones and filtered noise into a buffer of float samples and turns it into the bytes of a
 * wave file. Tone and Noise add to what the buffer already holds, so sounds can overlap, and
 * whatever runs past its end is dropped. Normalise rescales the whole mix and so belongs after the
 * last of them. Wav and MonoWav then both start from the same 16-bit mono samples, and only Wav
 * converts them to the mixer's format.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace {

// Low byte first, as wave files require, whatever the byte order of the machine.
void Put16(std::string& out, uint32_t v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The phase counts whole cycles, not radians, so only its fraction matters. Any wave other than 1
// or 2 gives a sine.
double Osc(int wave, double phase)
{
    const double frac = phase - std::floor(phase);
    switch (wave) {
    case 1: return frac < 0.5 ? 0.6 : -0.6;                  // square, softened
    case 2: return 4.0 * std::fabs(frac - 0.5) - 1.0;        // triangle
    default: return std::sin(2.0 * M_PI * frac);             // sine
    }
}

}  // namespace

// Note 69 is 440 Hz and twelve notes make an octave, so 81 gives 880 Hz.
double MidiHz(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void Sound::Tone(double start, double length, double f0, double f1, double volume, int wave, double decay)
{
    const size_t from = size_t(std::max(0.0, start) * kSampleRate);
    const size_t count = size_t(length * kSampleRate);
    double phase = 0;
    for (size_t i = 0; i < count && from + i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double u = t / length;
        const double f = f0 + (f1 - f0) * u;
        // Adding up the phase sample by sample keeps the wave continuous while the frequency
        // glides.
        phase += f / kSampleRate;
        const double attack = std::min(1.0, t / 0.008);
        const double release = std::min(1.0, (length - t) / 0.02);
        // The decay runs over the tone's own length: with decay 4 the level nears e^-4, about
        // 0.02, at the end, however long the tone is.
        const double env = attack * release * std::exp(-decay * u);
        samples[from + i] += float(volume * env * Osc(wave, phase));
    }
}

void Sound::Noise(double start, double length, double volume, double decay, unsigned seed)
{
    const size_t from = size_t(std::max(0.0, start) * kSampleRate);
    const size_t count = size_t(length * kSampleRate);
    // The noise depends on the seed alone, so the same seed gives the same samples on every build.
    uint32_t state = seed * 2654435761u + 1;
    float low = 0;
    for (size_t i = 0; i < count && from + i < samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const float white = float(int32_t(state >> 8) - (1 << 23)) / float(1 << 23);
        // A simple low-pass filter: each sample moves 35% of the way to the new random value,
        // which dulls the hiss.
        low += (white - low) * 0.35f;
        const double u = double(i) / count;
        // A few milliseconds of fade at both ends: a hit that starts or ends
        // at full strength clicks, most of all where a loop joins its start.
        const double t = double(i) / kSampleRate, length = double(count) / kSampleRate;
        const double edges = std::min({1.0, t / 0.003, (length - t) / 0.005});
        samples[from + i] += float(volume * edges * std::exp(-decay * u) * low);
    }
}

// A rest adds nothing but still takes its beat, since the start time comes from the note's index.
void Sound::Tune(const std::vector<int>& notes, double beat, double volume, int wave, double start)
{
    for (size_t i = 0; i < notes.size(); ++i)
        if (notes[i] > 0)
            Tone(start + i * beat, beat * 0.95, MidiHz(notes[i]), MidiHz(notes[i]), volume, wave, 1.5);
}

void Sound::Normalise(double peak)
{
    // The tiny floor keeps a silent buffer from dividing by zero.
    float top = 1e-6f;
    for (float s : samples)
        top = std::max(top, std::fabs(s));
    const float k = float(peak / top);
    for (float& s : samples)
        s *= k;
}

namespace {

std::string WaveFile(int channels, int rate, const std::string& data)
{
    std::string out = "RIFF";
    // The size counts what follows this field: 36 more header bytes, then the data.
    Put32(out, 36 + uint32_t(data.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, uint32_t(channels));
    Put32(out, uint32_t(rate));
    Put32(out, uint32_t(rate * channels * 2));
    Put16(out, uint32_t(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, uint32_t(data.size()));
    return out + data;
}

}  // namespace

std::string Sound::MonoSamples() const
{
    std::string mono;
    for (float s : samples) {
        // Clamping first keeps a mix beyond full scale from wrapping round to the opposite sign.
        const int v = int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        Put16(mono, uint32_t(uint16_t(int16_t(v))));
    }
    return mono;
}

std::string Sound::MonoWav() const
{
    return WaveFile(1, kSampleRate, MonoSamples());
}

std::string Sound::Wav() const
{
    const std::string mono = MonoSamples();
    // Written in the format the game opens its mixer in, converted exactly as
    // the mixer would convert the mono samples: what is heard and how long it
    // lasts stay the same, and loading it converts nothing.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, 1, kSampleRate, AUDIO_S16LSB, kFileChannels, kFileRate) < 0)
        return WaveFile(1, kSampleRate, mono);
    // SDL converts in place, so the buffer needs room for the largest size the data reaches on the
    // way, len_mult times the input.
    std::vector<Uint8> buffer(mono.size() * size_t(std::max(1, cvt.len_mult)));
    std::copy(mono.begin(), mono.end(), buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = int(mono.size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return WaveFile(1, kSampleRate, mono);
    // The converted data may be shorter than the buffer, so only its real length is written.
    const int length = cvt.needed ? cvt.len_cvt : cvt.len;
    return WaveFile(kFileChannels, kFileRate, std::string(buffer.begin(), buffer.begin() + length));
}

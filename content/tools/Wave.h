#pragma once
// Sounds synthesised by the content generator (16-bit mono at kSampleRate)
// and written as 16-bit PCM wave files in the game's mixer format.

#include <string>
#include <vector>

constexpr int kSampleRate = 22050;
// The format the game opens its mixer in (44.1 kHz stereo, 16-bit).
constexpr int kFileRate = 44100;
constexpr int kFileChannels = 2;

struct Sound {
    std::vector<float> samples;  // -1..1

    explicit Sound(double seconds) : samples(size_t(seconds * kSampleRate), 0.0f) {}
    double Seconds() const { return double(samples.size()) / kSampleRate; }
    // A tone from `start` for `length` seconds, frequency gliding from f0 to f1,
    // with a short attack and an exponential-ish decay.
    void Tone(double start, double length, double f0, double f1, double volume, int wave = 0, double decay = 3.0);
    void Noise(double start, double length, double volume, double decay = 6.0, unsigned seed = 1);
    // Notes of a tune: MIDI numbers (0 = rest), each `beat` seconds long.
    void Tune(const std::vector<int>& notes, double beat, double volume, int wave = 0, double start = 0);
    void Normalise(double peak = 0.8);
    std::string Wav() const;
    // A minute of music in the mixer's format is over ten megabytes: a music
    // track is written as it was made (mono at kSampleRate), a quarter of that,
    // and converted once when the game loads it.
    std::string MonoWav() const;

private:
    std::string MonoSamples() const;
};

double MidiHz(int note);

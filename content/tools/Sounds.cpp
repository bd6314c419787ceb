// Every sound of the pack, synthesised: the game's shared sounds (group 20000,
// keys 1 to 18), one card sound per kind (group 30000) and the creatures' own
// sounds (their kind code as the group, the beatsound keys of test.ini).

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Pack.h"
#include "Wave.h"

namespace {

struct Voice {
    int wave = 0;  // 0 sine, 1 square, 2 triangle, 3 noise
    double volume = 0.5;
    int steps = 1;
    std::vector<std::string> notes;
};

struct LoopText {
    int key = 0;
    double beat = 0.2;
    std::string name;
    std::vector<Voice> voices;
    int line = 0;
    bool track = false;  // a long piece, written mono (see Sound::MonoWav)
};

// Reads the loops file; a line it cannot read stops the build with its number.
bool ReadLoops(const std::string& path, std::vector<LoopText>& loops)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "tesmar_content: cannot read " << path << '\n';
        return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        auto bad = [&](const char* why) {
            std::cerr << path << ":" << n << ": " << why << '\n';
            return false;
        };
        if (first == "loop" || first == "track") {
            LoopText l;
            l.line = n;
            l.track = first == "track";
            if (!(words >> l.key >> l.beat) || l.beat <= 0)
                return bad("expected: loop KEY BEAT name (or track KEY BEAT name)");
            std::getline(words, l.name);
            loops.push_back(l);
            continue;
        }
        if (loops.empty())
            return bad("a voice before the first loop");
        Voice v;
        std::string wave, steps;
        if (!(words >> wave >> v.volume >> steps) || steps.empty() || steps.back() != ':')
            return bad("expected: VOICE WAVE VOLUME STEPS: notes");
        v.steps = std::max(1, std::atoi(steps.c_str()));
        const char* const waves[] = {"sine", "square", "triangle", "noise"};
        v.wave = -1;
        for (int w = 0; w < 4; ++w)
            if (wave == waves[w])
                v.wave = w;
        if (v.wave < 0)
            return bad("the wave is sine, square, triangle or noise");
        for (std::string note; words >> note;)
            v.notes.push_back(note);
        if (v.notes.empty())
            return bad("a voice without notes");
        loops.back().voices.push_back(v);
    }
    return true;
}

Sound Loop(const LoopText& l)
{
    size_t steps = 0;
    for (const Voice& v : l.voices)
        steps = std::max(steps, v.notes.size() * size_t(v.steps));
    Sound s(double(steps) * l.beat);
    for (const Voice& v : l.voices)
        for (size_t at = 0, i = 0; at < steps; at += size_t(v.steps), i = (i + 1) % v.notes.size()) {
            const std::string& note = v.notes[i];
            const double start = double(at) * l.beat, length = v.steps * l.beat * 0.95;
            if (v.wave == 3 && note == "x")
                s.Noise(start, std::min(length, 0.12), v.volume, 7, unsigned(at + 1));
            else if (v.wave != 3 && note != ".")
                s.Tone(start, length, MidiHz(std::atoi(note.c_str())), MidiHz(std::atoi(note.c_str())), v.volume,
                       v.wave, 1.5);
        }
    s.Normalise(0.6);
    return s;
}

void MakeMusic(Pack& pack)
{
    std::vector<LoopText> loops;
    if (!ReadLoops(pack.Source() + "/music/loops.txt", loops)) {
        pack.Fail();
        return;
    }
    for (const LoopText& l : loops) {
        const Sound s = Loop(l);
        pack.Bytes("gameresource/sound/game/s_20000_" + std::to_string(l.key) + ".wav", l.track ? s.MonoWav() : s.Wav());
    }
}

Sound Blip(double f0, double f1, double length, int wave = 0, double decay = 4)
{
    Sound s(length);
    s.Tone(0, length, f0, f1, 0.8, wave, decay);
    s.Normalise(0.7);
    return s;
}

}  // namespace

void MakeSounds(Pack& pack)
{
    auto game = [&](int key, const Sound& s) {
        pack.Bytes("gameresource/sound/game/s_20000_" + std::to_string(key) + ".wav", s.Wav());
    };
    // Short effects.
    {
        Sound s(0.35);
        s.Noise(0, 0.35, 0.8, 8, 1);
        s.Tone(0, 0.3, 180, 60, 0.6, 0, 5);
        s.Normalise(0.7);
        game(1, s);  // a death, the seed hitting
    }
    {
        Sound s(0.4);
        s.Tone(0, 0.12, 880, 880, 0.6, 2, 1);
        s.Tone(0.1, 0.25, 1320, 1320, 0.6, 2, 3);
        s.Normalise(0.6);
        game(2, s);  // a refill
    }
    game(3, Blip(600, 300, 0.5, 2, 1));   // a unit is hungry
    game(12, Blip(300, 900, 0.5, 0, 1));  // the visitor arrives
    game(13, Blip(1200, 900, 0.06, 1));   // a press
    {
        Sound s(0.25);
        s.Noise(0, 0.25, 0.6, 4, 7);
        s.Normalise(0.4);
        game(14, s);  // a wing beat
    }
    game(15, Blip(1000, 1500, 0.2, 2, 2));  // the visitor is hit
    {
        Sound s(0.3);
        s.Tone(0, 0.08, 1568, 1568, 0.6, 2, 1);
        s.Tone(0.08, 0.2, 2093, 2093, 0.6, 2, 3);
        s.Normalise(0.6);
        game(16, s);  // coins
    }
    game(17, Blip(400, 1200, 0.25, 1, 2));  // the bonus bag opens
    game(18, Blip(500, 150, 0.2, 1, 3));    // the seed is launched

    // Music: the loops of content/music/loops.txt.
    MakeMusic(pack);

    // Every unit kind has its own voice: the wave, the pitch and its glide, and
    // a touch of noise set it apart; the card and the shot use the same voice.
    struct Voice { int code; int wave; double f0, f1, length; double noise; };
    const Voice units[] = {
        {1, 0, 1200, 700, 0.08, 0.0},   // sprout: a light, high pop
        {3, 0, 700, 250, 0.12, 0.0},    // pea pod: the plain pop
        {8, 2, 160, 120, 0.25, 0.5},    // stone wall: a low knock
        {12, 0, 760, 300, 0.10, 0.0},   // twin pod: a quick pop (it plays twice)
        {13, 1, 900, 1500, 0.10, 0.2},  // thorn pod: a rising zip
        {16, 1, 260, 90, 0.18, 0.4},    // chomper: a low snap
        {18, 2, 1800, 1300, 0.20, 0.1}, // frost pod: a glassy chime
        {19, 2, 1000, 1600, 0.16, 0.0}, // star flower: a bright twinkle
        {20, 1, 220, 60, 0.30, 0.8},    // burst gourd: a heavy thump
        {34, 0, 330, 180, 0.16, 0.3},   // glutton: a wet gulp
        {39, 2, 640, 420, 0.14, 0.0},   // fan pod: a hollow triple pop
        {4, 1, 160, 50, 0.34, 1.0},     // cannon pod: a deep boom
        {5, 2, 560, 380, 0.14, 0.2},    // triple pod: a quick rattle
        {6, 0, 900, 300, 0.18, 0.5},    // storm pod: a crackle
        {7, 0, 420, 900, 0.12, 0.4},    // thistle: a sharp stab
    };
    for (const Voice& v : units) {
        const std::string group = std::to_string(v.code);
        Sound card(0.18);
        card.Tone(0, 0.18, v.f0 * 0.8, v.f1 * 1.2, 0.7, v.wave, 2);
        card.Normalise(0.6);
        pack.Bytes("gameresource/sound/cards/card_30000_" + group + ".wav", card.Wav());
        Sound fire(v.length);
        fire.Tone(0, v.length, v.f0, v.f1, 0.8, v.wave, 4);
        if (v.noise > 0)
            fire.Noise(0, v.length * 0.7, v.noise, 8, unsigned(v.code));
        if (v.code == 39) {
            fire.Tone(0.03, v.length - 0.03, v.f0 * 1.26, v.f1 * 1.26, 0.5, v.wave, 4);
            fire.Tone(0.06, v.length - 0.06, v.f0 * 1.5, v.f1 * 1.5, 0.4, v.wave, 4);
        }
        fire.Normalise(0.7);
        pack.Bytes("gameresource/sound/creatures/u" + group + "_" + group + "_1.wav", fire.Wav());  // fires
        Sound death(0.4);
        death.Tone(0, 0.4, v.f0 * 0.5, 90, 0.7, 2, 3);
        death.Noise(0, 0.2, 0.3, 6, unsigned(v.code) + 11);
        death.Normalise(0.6);
        pack.Bytes("gameresource/sound/creatures/u" + group + "_" + group + "_2.wav", death.Wav());  // dies
    }
    struct Growl { int code; double pitch; double grit; };
    const Growl enemies[] = {{201, 260, 0.5}, {202, 180, 0.8}, {204, 520, 0.3}, {205, 140, 0.6},
                             {206, 90, 1.0},  {45, 200, 0.4},  {46, 150, 0.9}, {47, 700, 0.2},
                             {203, 600, 0.2}, {207, 200, 0.9}, {208, 120, 0.9}, {209, 440, 1.0}};
    for (const Growl& g : enemies) {
        const std::string group = std::to_string(g.code);
        Sound card(0.25);
        card.Tone(0, 0.25, g.pitch * 1.5, g.pitch, 0.7, 1, 2);
        card.Noise(0, 0.15, g.grit * 0.3, 6, unsigned(g.code));
        card.Normalise(0.6);
        pack.Bytes("gameresource/sound/cards/card_30000_" + group + ".wav", card.Wav());
        Sound death(0.45);
        death.Noise(0, 0.3, 0.6 * g.grit, 6, unsigned(g.code));
        death.Tone(0.02, 0.4, g.pitch * 1.2, g.pitch * 0.3, 0.6, 1, 3);
        death.Normalise(0.7);
        pack.Bytes("gameresource/sound/creatures/e" + group + "_" + group + "_1.wav", death.Wav());  // dies
        Sound hit(0.12);
        hit.Noise(0, 0.12, 0.8, 10, unsigned(g.code) + 3);
        hit.Tone(0, 0.08, g.pitch * 2, g.pitch, 0.3, 0, 6);
        hit.Normalise(0.5);
        pack.Bytes("gameresource/sound/creatures/e" + group + "_" + group + "_2.wav", hit.Wav());  // is hit
    }
    // The slime slug spits (its beatsound1 is 3): a wet splat.
    Sound spit(0.2);
    spit.Noise(0, 0.2, 0.7, 9, 45);
    spit.Tone(0, 0.15, 500, 200, 0.4, 0, 5);
    spit.Normalise(0.6);
    pack.Bytes("gameresource/sound/creatures/e45_45_3.wav", spit.Wav());
}

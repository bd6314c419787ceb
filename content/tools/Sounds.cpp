// Every sound of the pack, synthesised: the game's shared sounds (group 20000,
// keys 1 to 18), one card sound per kind (group 30000) and the creatures' own
// sounds (their kind code as the group, the beatsound keys of test.ini).

#include <string>

#include "Pack.h"
#include "Wave.h"

namespace {

Sound Loop(const std::vector<int>& melody, const std::vector<int>& bass, double beat, int wave)
{
    Sound s(melody.size() * beat);
    s.Tune(melody, beat, 0.5, wave);
    s.Tune(bass, beat * 2, 0.35, 2);
    s.Normalise(0.6);
    return s;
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

    // Music: short loops.
    const std::vector<int> calm{72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 0};
    const std::vector<int> calmBass{48, 53, 48, 55, 48, 53, 55, 43};
    game(4, Loop(calm, calmBass, 0.25, 2));  // opening, first part
    const std::vector<int> rise{74, 78, 81, 86, 83, 81, 78, 74, 76, 79, 83, 88, 86, 83, 79, 0};
    game(5, Loop(rise, {50, 55, 50, 57, 52, 55, 57, 45}, 0.22, 2));  // opening, second part
    const std::vector<int> play{67, 0, 71, 74, 72, 0, 69, 71, 67, 0, 64, 67, 69, 71, 72, 0,
                                67, 0, 71, 74, 76, 74, 72, 71, 69, 67, 66, 69, 67, 0, 0, 0};
    game(6, Loop(play, {43, 43, 48, 48, 45, 45, 50, 50, 43, 43, 48, 48, 45, 50, 43, 43}, 0.18, 1));  // play
    game(7, Loop({72, 76, 79, 84, 79, 84, 88, 0}, {48, 55, 48, 60}, 0.2, 2));             // pass won
    game(8, Loop({69, 68, 67, 66, 65, 64, 63, 0}, {45, 44, 43, 40}, 0.35, 0));            // pass lost
    game(9, Loop({84, 83, 84, 88, 91, 88, 84, 79, 81, 84, 88, 86, 84, 0, 84, 0}, {48, 53, 55, 48, 53, 55, 48, 48}, 0.16, 2));  // finale 2
    game(10, Loop({72, 72, 79, 79, 81, 81, 79, 0}, {48, 53, 48, 55}, 0.2, 1));           // finale 1
    game(11, Loop({67, 69, 71, 74, 71, 69, 67, 64, 62, 64, 67, 69, 67, 0, 0, 0}, {43, 40, 36, 38, 43, 40, 38, 43}, 0.24, 2));  // loading, collection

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
                             {206, 90, 1.0},  {45, 200, 0.4},  {46, 150, 0.9}, {47, 700, 0.2}};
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

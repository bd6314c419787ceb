// The window's sounds for a refused press (group 20000, keys 31-34): short,
// low and unlike every sound of play, so a player hears at once that nothing
// happened, and which kind of no it was. Beside them the shovel's dig (35).

#include <string>

#include "Pack.h"
#include "Wave.h"

void MakeRefusalSounds(Pack& pack)
{
    auto save = [&](int key, Sound& s) {
        s.Normalise(0.6);
        pack.Bytes("gameresource/sound/game/s_20000_" + std::to_string(key) + ".wav", s.Wav());
    };
    {
        Sound s(0.3);  // 31: not enough money, two falling buzzes
        s.Tone(0, 0.12, 330, 280, 0.6, 1, 4);
        s.Tone(0.14, 0.14, 280, 220, 0.6, 1, 4);
        save(31, s);
    }
    {
        Sound s(0.2);  // 32: the card still cools down, a dull tick
        s.Tone(0, 0.18, 200, 190, 0.7, 2, 8);
        save(32, s);
    }
    {
        Sound s(0.2);  // 33: the cell is taken, a short knock
        s.Noise(0, 0.08, 0.5, 20, 3);
        s.Tone(0, 0.15, 160, 120, 0.6, 0, 8);
        save(33, s);
    }
    {
        Sound s(0.25);  // 34: outside the columns, a low glide down
        s.Tone(0, 0.22, 260, 130, 0.6, 1, 3);
        save(34, s);
    }
    {
        Sound s(0.35);  // 35: the shovel digs a unit out, a scrape and a thud
        s.Noise(0, 0.2, 0.6, 12, 4);
        s.Tone(0.12, 0.2, 220, 90, 0.7, 0, 6);
        save(35, s);
    }
}

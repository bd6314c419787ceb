// The Chinese pack: every routine that draws pictures runs again with Chinese
// lettering, and the pack keeps only the pictures that hold words. Drawing
// everything again costs a little time but means a picture that gains words
// later gets its Chinese version without a list to keep up to date.

#include "Lettering.h"
#include "Pack.h"

void MakeChineseScenes(Pack& zh)
{
    SetLetteringLanguage("zh");
    MakeBackgrounds(zh);
    MakeSequences(zh);
    SetLetteringLanguage("");
}

void MakeChinesePictures(Pack& zh)
{
    SetLetteringLanguage("zh");
    MakeCreatures(zh);
    MakeEffects(zh);
    MakePanels(zh);
    MakeVisitorAndBonus(zh);
    MakeFramePictures(zh);
    MakeCannon(zh);
    SetLetteringLanguage("");
}

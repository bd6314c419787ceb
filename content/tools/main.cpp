// tesmar_content: builds the default content pack from the sources in
// content/ (the campaign is copied; every picture, cursor and sound is drawn
// or synthesised here). Nothing is downloaded.
//
//   tesmar_content --source <repo>/content --out <build>/resources [--icons <build>/icons]

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "Lettering.h"
#include "Pack.h"
#include "platform/LanguagePictures.h"

int main(int argc, char** argv)
{
    std::string source, out, icons;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--source" && i + 1 < argc)
            source = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--icons" && i + 1 < argc)
            icons = argv[++i];
        else {
            std::cerr << "usage: tesmar_content --source DIR --out DIR [--icons DIR]\n";
            return 2;
        }
    }
    if (source.empty() || out.empty()) {
        std::cerr << "usage: tesmar_content --source DIR --out DIR [--icons DIR]\n";
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::string error;
    if (!StartText(error)) {
        std::cerr << "tesmar_content: " << error << '\n';
        return 1;
    }
    // Sprites, panels and scenes are laid out on their old grid and drawn at
    // twice its size, so they stay sharp on large and hi-DPI screens.
    SetDefaultScale(2);
    Pack pack(out, source + "/art", source);
    pack.Copy(source + "/campaign/test.ini", "test.ini");
    Pack zh(out + "/" + LanguagePictureFolder("zh"), source + "/art", source);
    zh.SetLanguage("zh");
    // The big scenes on a second thread: the pack is built on every fresh
    // build, and CI builds on two cores.
    std::thread scenes([&pack, &zh] {
        MakeBackgrounds(pack);
        MakeSequences(pack);
        MakeChineseScenes(zh);
    });
    MakeCreatures(pack);
    MakeEffects(pack);
    MakePanels(pack);
    MakeVisitorAndBonus(pack);
    MakeFramePictures(pack);
    MakeCannon(pack);
    MakeCursors(pack);
    MakeSounds(pack);
    MakeRefusalSounds(pack);
    MakeChinesePictures(zh);
    scenes.join();
    // A picture whose words have no Chinese yet keeps only its English.
    for (const std::string& english : MissingLettering())
        std::cerr << "tesmar_content: warning: no Chinese lettering for \"" << english
                  << "\" (content/tools/Lettering.cpp); its pictures stay English\n";
    bool iconsOk = true;
    if (!icons.empty()) {
        Pack iconPack(icons, source + "/art");
        MakeIcons(iconPack);
        iconsOk = iconPack.Ok();
    }
    StopText();
    IMG_Quit();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    if (!pack.Ok() || !zh.Ok() || !iconsOk)
        return 1;
    std::cout << "tesmar_content: " << pack.Files() << " files in " << out << " (" << pack.Overrides()
              << " pictures from art/, " << zh.Files() << " in Chinese, " << ms.count() << " ms)\n";
    return 0;
}

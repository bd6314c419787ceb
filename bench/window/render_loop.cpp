// The game's side of the frame benchmarks: the game's window and renderer
// drawing a scene model of N pictures over the play background, each moved a
// little before every frame, as often as it can. Prints its frames per second.
// Usage: bench_render_loop N --resources DIR --picture GAMEPATH [--seconds S]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "draw/CTesmarctrl1.h"
#include "main/GameWindow.h"
#include "platform/Files.h"
#include "platform/sdl/SdlImageDecoder.h"

int main(int argc, char** argv)
{
    int count = 100;
    double seconds = 3;
    std::string resources = ".", picture = ".\\gameresource\\proc\\guazi.png";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--resources" && i + 1 < argc)
            resources = argv[++i];
        else if (a == "--picture" && i + 1 < argc)
            picture = argv[++i];
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else
            count = std::atoi(a.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0)
        return 1;
    int rc = 0;
    {
        GameWindow window;
        std::string error;
        if (!window.Open("bench", error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        FileSystem files(resources);
        SdlImageDecoder decoder;
        CTesmarctrl1 ctrl;
        ctrl.Attach(&decoder, &files, nullptr);
        // The game's own view: two boxes fitted, then taken away.
        const double a1[3] = {0, 0, 0}, a2[3] = {-0.2001, -0.2001, -0.2001};
        const double b1[3] = {7.9999, 5.9999, 4.9999}, b2[3] = {8, 6.2, 5};
        const int32_t boxA = ctrl.AddBox(a1, a2), boxB = ctrl.AddBox(b1, b2);
        ctrl.ZoomExtents();
        ctrl.DeleteEntity(boxA);
        ctrl.DeleteEntity(boxB);
        ctrl.SetBackgroundImage(".\\gameresource\\proc\\bk1.jpg");
        const int32_t image = ctrl.LoadImageFile(picture);
        if (image == 0) {
            std::fprintf(stderr, "cannot read %s\n", picture.c_str());
            return 1;
        }
        // As large as the anchor's pictures (a ninth of the window's height).
        const float size = 0.71f;
        std::vector<int32_t> objects;
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(i * 37 % 750) / 100.0f, y = static_cast<float>(i * 53 % 540) / 100.0f;
            objects.push_back(ctrl.AddImageObject(x, y, 1.0f + i % 7, x + size, y + size, 1.0f + i % 7, image));
        }
        // The first frame makes the textures, as the anchor does before its clock starts.
        window.Renderer().Draw(ctrl.Scene());
        SDL_RenderPresent(window.Sdl());
        const Uint64 start = SDL_GetTicks64(), end = start + static_cast<Uint64>(seconds * 1000);
        long frames = 0;
        SDL_Event e;
        while (SDL_GetTicks64() < end) {
            while (SDL_PollEvent(&e)) {
            }
            for (int32_t o : objects)
                ctrl.MoveObjectBy(o, 0.01f, 0, 0);
            window.Renderer().Draw(ctrl.Scene());
            SDL_RenderPresent(window.Sdl());
            ++frames;
        }
        const double elapsed = (SDL_GetTicks64() - start) / 1000.0;
        std::printf("frames %ld fps %.2f\n", frames, frames / elapsed);
    }
    SDL_Quit();
    return rc;
}

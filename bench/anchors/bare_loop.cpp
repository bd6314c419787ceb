// The anchor of the window benchmarks: the least an SDL program must do to
// show what the game shows, with the renderer the game would get. It opens a
// window the way the game does and then, by mode:
//   start          draws the background once, says "first-frame" and ends;
//   idle           draws once, then presents only on change (never, here);
//   paced N        draws the background and N moving pictures 20 times a second
//                  (--fps F: F times a second, to match a game's frame rate);
//   fastest N      draws them as often as it can and says its frames per second.
// Usage: bench_bare_loop MODE [N] --background FILE --picture FILE [--seconds S] [--fps F] [--frame-times FILE]
// --frame-times writes the time of every frame presented, one line a frame in
// milliseconds, as the game does under TESMAR_FRAME_TIMES.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    std::string mode;
    int count = 0;
    std::string background, picture;
    double seconds = 3;
    double fps = 20;
    std::string frameTimes;
};

std::FILE* g_frameTimes = nullptr;

SDL_Texture* Load(SDL_Renderer* r, const std::string& path)
{
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

void DrawFrame(SDL_Renderer* r, SDL_Texture* bg, SDL_Texture* pic, int count, int w, int h, double t)
{
    SDL_RenderCopy(r, bg, nullptr, nullptr);
    const float size = h / 9.0f;
    for (int i = 0; i < count; ++i) {
        // Pictures spread over the lanes, each drifting a little every frame.
        const float x = std::fmod(static_cast<float>(i * 37 % w) + static_cast<float>(t * 40), float(w));
        const float y = static_cast<float>((i * 53) % (h - int(size)));
        const SDL_FRect at{x, y, size, size};
        SDL_RenderCopyF(r, pic, nullptr, &at);
    }
    SDL_RenderPresent(r);
    if (g_frameTimes)
        std::fprintf(g_frameTimes, "%.3f\n",
                     static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
                         static_cast<double>(SDL_GetPerformanceFrequency()));
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--background" && i + 1 < argc)
            o.background = argv[++i];
        else if (a == "--picture" && i + 1 < argc)
            o.picture = argv[++i];
        else if (a == "--frame-times" && i + 1 < argc)
            o.frameTimes = argv[++i];
        else if (a == "--fps" && i + 1 < argc)
            o.fps = std::atof(argv[++i]);
        else if (a == "--seconds" && i + 1 < argc)
            o.seconds = std::atof(argv[++i]);
        else if (o.mode.empty())
            o.mode = a;
        else
            o.count = std::atoi(a.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0)
        return 1;
    if (!o.frameTimes.empty())
        g_frameTimes = std::fopen(o.frameTimes.c_str(), "w");
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Rect area{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &area);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, area.w, area.h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!r)
        return 1;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_Texture* bg = Load(r, o.background);
    SDL_Texture* pic = Load(r, o.picture);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);

    DrawFrame(r, bg, pic, 0, w, h, 0);
    if (o.mode == "start") {
        std::printf("first-frame\n");
        std::fflush(stdout);
        return 0;
    }
    const Uint64 start = SDL_GetTicks64();
    const Uint64 end = start + static_cast<Uint64>(o.seconds * 1000);
    long frames = 0;
    SDL_Event e;
    if (o.mode == "idle") {
        bool changed = false;
        while (SDL_GetTicks64() < end) {
            if (SDL_WaitEventTimeout(&e, 100))
                changed = e.type == SDL_WINDOWEVENT;
            if (changed)
                DrawFrame(r, bg, pic, 0, w, h, 0);
            changed = false;
        }
    } else if (o.mode == "paced") {
        // The period in fractions of a millisecond: 60 frames a second is no whole number of them.
        const double periodMs = 1000.0 / (o.fps > 0 ? o.fps : 20);
        double next = double(start);
        while (SDL_GetTicks64() < end) {
            const Uint64 now = SDL_GetTicks64();
            if (double(now) < next) {
                SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(next - double(now))));
                while (SDL_PollEvent(&e)) {
                }
                continue;
            }
            next += periodMs;
            DrawFrame(r, bg, pic, o.count, w, h, (now - start) / 1000.0);
            ++frames;
        }
    } else {
        while (SDL_GetTicks64() < end) {
            while (SDL_PollEvent(&e)) {
            }
            DrawFrame(r, bg, pic, o.count, w, h, (SDL_GetTicks64() - start) / 1000.0);
            ++frames;
        }
    }
    const double elapsed = (SDL_GetTicks64() - start) / 1000.0;
    std::printf("frames %ld fps %.2f\n", frames, frames / elapsed);
    if (g_frameTimes)
        std::fclose(g_frameTimes);
    return 0;
}

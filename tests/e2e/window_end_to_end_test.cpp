// The real game in a real window: tesmar runs on a small content folder under
// its own Xvfb X server, at two screen shapes, and is played with xdotool the
// way a player would (skip the opening, send a card up, start, place a unit,
// pause and resume with P, quit from the Esc menu), in English and under a
// Chinese locale, where every text must find its glyphs. The window's trace says
// where the scene lands; the game's own F12 screenshots show that the panel,
// the placed unit and the pause overlay are where that mapping puts them.
// A session recorded with --record plays to the same end headless and in the
// window (--replay): the same calls of the game at the same game times.
// The window's OverlayText records say what the player was shown: the
// opening's note, the first pass's hints, the counter, the speed button, the
// help page and the almanac.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/AlmanacLayout.h"
#include "platform/sdl/OverlayLayout.h"
#include "platform/sdl/PauseMenu.h"
#include "platform/sdl/ViewTransform.h"
#include "support/Fixture.h"
#include "support/Xvfb.h"

namespace {

namespace fs = std::filesystem;

// Only a guard against a game that never gets there; no speed is measured.
constexpr auto kPatience = std::chrono::seconds(60);

std::optional<std::string> FindTool(const std::string& name)
{
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (fs::exists(fs::path(dir) / name))
            return (fs::path(dir) / name).string();
    return std::nullopt;
}

using fixture::Spawn;

int RunTool(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env,
            const std::string& log)
{
    const pid_t pid = Spawn(argv, env, log);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Record {
    int64_t t = 0;
    std::string op;
    std::string args;  // as written, without the brackets
};

std::vector<Record> ReadTrace(const std::string& path)
{
    std::vector<Record> records;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto op = line.find("\"op\": \"");
        const auto args = line.find("\"args\": [");
        const auto ret = line.rfind("], \"ret\"");
        if (op == std::string::npos || args == std::string::npos || ret == std::string::npos || !line.ends_with("}"))
            continue;  // a line still being written
        Record r;
        r.t = std::atoll(line.c_str() + 6);
        r.op = line.substr(op + 7, line.find('"', op + 7) - op - 7);
        r.args = line.substr(args + 9, ret - args - 9);
        records.push_back(r);
    }
    return records;
}

std::vector<double> Numbers(const std::string& args)
{
    std::vector<double> v;
    std::istringstream in(args);
    std::string part;
    while (std::getline(in, part, ','))
        v.push_back(std::atof(part.c_str()));
    return v;
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance, const std::string& what)
{
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": got (" << got.r << ", " << got.g << ", " << got.b
                                         << "), want about (" << want.r << ", " << want.g << ", " << want.b << ")";
}

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::string& path)
    {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture()
    {
        if (surface)
            SDL_FreeSurface(surface);
    }
    Rgb At(double x, double y) const
    {
        const int px = std::clamp(int(x), 0, surface->w - 1), py = std::clamp(int(y), 0, surface->h - 1);
        const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + py * surface->pitch + px * 4;
        return {p[0], p[1], p[2]};
    }
};

// The fixture's colours: each picture one plain colour, so a pixel says what it shows.
constexpr uint32_t kPanelColour = 0x3060C0FF;
// The Chinese versions (lang/zh/) of the panel and the field, shown under a
// Chinese locale only.
constexpr uint32_t kChinesePanelColour = 0xC06030FF;
constexpr uint32_t kChineseFieldColour = 0x90A020FF;
constexpr uint32_t kBarColour = 0xE0C040FF;
constexpr uint32_t kUnitColour = 0xFF00FFFF;
constexpr uint32_t kFieldColour = 0x40A040FF;
const Rgb kPanel{0x30, 0x60, 0xC0}, kUnit{0xFF, 0x00, 0xFF}, kField{0x40, 0xA0, 0x40}, kBorder{24, 32, 22};
const Rgb kChinesePanel{0xC0, 0x60, 0x30}, kChineseField{0x90, 0xA0, 0x20};

void WriteContent(const fixture::GameFolder& folder)
{
    folder.Write("test.ini",
                 "[c3]\nname=Pea pod\nabout=Shoots along its lane.\nfriend=1\ncreatestar=50\ncreatetime=1\n"
                 "normal=1_50\n"
                 "[c201]\nfriend=-1\nantibeat=100\ntimeunit=0\nnormal=1_50\n"
                 "[pass1]\ng1=201_5000_3_10\nenco=0\n"
                 "[setting]\ngetanimal=_3\npassnum=1\nscrproc=0\nmoney=500\nshovel=1\n");
    const std::string res = folder.resources();
    fixture::WritePicture(res + "/gameresource/gameimgs/ui_50000_50020.png", 4, 4, 0x808080FF);
    fixture::WritePicture(res + "/gameresource/gameimgs/ui_50000_50021.png", 4, 4, 0xA0A0A0FF);
    fixture::WritePicture(res + "/gameresource/gameimgs/p_50000_50001.png", 4, 4, kPanelColour);
    fixture::WritePicture(res + "/lang/zh/gameresource/gameimgs/p_50000_50001.png", 4, 4, kChinesePanelColour);
    fixture::WritePicture(res + "/gameresource/gameimgs/p_50000_50002.png", 4, 4, 0x208020FF);
    fixture::WritePicture(res + "/gameresource/gameimgs/p_50000_50003.png", 4, 4, 0x30A030FF);
    fixture::WritePicture(res + "/gameresource/gameimgs/p_50000_50004.png", 4, 4, kBarColour);
    fixture::WritePicture(res + "/gameresource/gameimgs/p_50000_50005.png", 4, 4, 0x00000080);
    for (int key = 50006; key <= 50012; ++key)
        fixture::WritePicture(res + "/gameresource/gameimgs/d_50000_" + std::to_string(key) + ".png", 4, 4, 0xFFFFFFFF);
    for (int key : {0, 1})
        fixture::WritePicture(res + "/gameresource/gameimgs/c_3_" + std::to_string(key) + ".png", 4, 4, kUnitColour);
    fixture::WritePicture(res + "/gameresource/gameimgs/c_201_1.png", 4, 4, 0x804020FF);
    fixture::WritePicture(res + "/gameresource/proc/bk1.jpg", 64, 36, kFieldColour);
    fixture::WritePicture(res + "/lang/zh/gameresource/proc/bk1.jpg", 64, 36, kChineseFieldColour);
}

struct Shape {
    const char* name;
    int width, height;
    const char* locale = "C.UTF-8";
};

class WindowEndToEnd : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override
    {
        xvfb = FindTool("Xvfb");
        xdotool = FindTool("xdotool");
        if (!xvfb || !xdotool)
            GTEST_SKIP() << "Xvfb or xdotool is not installed (make test installs xvfb and xdotool)";
        WriteContent(folder);
        log = folder.dir / "log.txt";
        trace = folder.dir / "trace.jsonl";
        StartServer();
    }
    void TearDown() override
    {
        if (game > 0) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
        server.Stop(SIGTERM);
    }

    void StartServer()
    {
        const Shape s = GetParam();
        display = server.Start(*xvfb, s.width, s.height, log);
        ASSERT_FALSE(display.empty()) << "Xvfb did not start; its log:\n" << fixture::ReadFile(log);
    }

    std::vector<std::pair<std::string, std::string>> Env() const
    {
        return {{"DISPLAY", display},
                {"XDG_CONFIG_HOME", folder.dir / "config"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"LANGUAGE", ""},
                {"LC_ALL", GetParam().locale},
                {"LANG", GetParam().locale},
                // In a sanitizer build the real window's X and D-Bus client libraries
                // leave allocations at exit, some from modules already unloaded, which
                // no suppression can name. Memory errors still stop the game.
                {"ASAN_OPTIONS", "detect_leaks=0"}};
    }
    void StartGame(const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> argv{std::string(TESMAR_BINARY_DIR) + "/tesmar", "--resources", folder.resources(),
                                      "--documents", folder.documents(), "--trace", trace};
        argv.insert(argv.end(), extra.begin(), extra.end());
        game = Spawn(argv, Env(), log);
    }
    // Waits for the game to end by itself; its exit status, -1 when it did not end.
    int WaitForExit()
    {
        int status = -1;
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (game > 0 && std::chrono::steady_clock::now() < until) {
            if (waitpid(game, &status, WNOHANG) == game) {
                game = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    void QuitFromMenu(const ViewTransform& view)
    {
        Key("Escape");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const int items = int(PauseMenu::kItems.size());
        const PixelBox quit = overlay::MenuItem(view, PauseMenu::IndexOf(PauseMenu::Item::Quit), items);
        Tool({"mousemove", std::to_string(int(quit.x + quit.w / 2)), std::to_string(int(quit.y + quit.h / 2)),
              "click", "1"});
    }
    void Tool(std::vector<std::string> args)
    {
        args.insert(args.begin(), *xdotool);
        EXPECT_EQ(RunTool(args, Env(), log), 0) << "xdotool failed: " << fixture::ReadFile(log);
    }

    // Waits until the trace holds what `done` looks for; false when the game never got there.
    template <typename Pred>
    bool WaitFor(Pred done)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            if (done(ReadTrace(trace)))
                return true;
            if (waitpid(game, nullptr, WNOHANG) == game) {
                game = 0;
                return done(ReadTrace(trace));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    static size_t Count(const std::vector<Record>& r, const std::string& op, const std::string& args = "")
    {
        size_t n = 0;
        for (const Record& x : r)
            if (x.op == op && (args.empty() || x.args == args))
                ++n;
        return n;
    }
    // Whether an OverlayText record holds the text as one of the lines drawn.
    static bool Shown(const std::vector<Record>& r, const std::string& text)
    {
        for (const Record& x : r)
            if (x.op == "OverlayText" && ("," + x.args + ",").find("\"" + text + "\"") != std::string::npos)
                return true;
        return false;
    }
    bool WaitShown(const std::string& text)
    {
        return WaitFor([&](const auto& r) { return Shown(r, text); });
    }
    // A hint is wrapped to its box: its first words are the start of one line drawn.
    bool WaitShownStart(const std::string& words)
    {
        return WaitFor([&](const auto& r) {
            for (const Record& x : r)
                if (x.op == "OverlayText" && x.args.find("\"" + words) != std::string::npos)
                    return true;
            return false;
        });
    }
    // The English, or the Chinese under a Chinese locale.
    static std::string Say(const char* english, const char* chinese)
    {
        return std::string(GetParam().locale).starts_with("zh") ? chinese : english;
    }
    // The colours of the panel and the field pictures in the player's language.
    static Rgb Panel() { return std::string(GetParam().locale).starts_with("zh") ? kChinesePanel : kPanel; }
    static Rgb Field() { return std::string(GetParam().locale).starts_with("zh") ? kChineseField : kField; }
    void ClickPixel(const PixelBox& b)
    {
        Tool({"mousemove", std::to_string(int(b.x + b.w / 2)), std::to_string(int(b.y + b.h / 2)), "click", "1"});
    }
    // Waits for `ticks` more main ticks of the game clock.
    bool Ticks(size_t ticks)
    {
        const size_t from = Count(ReadTrace(trace), "OnTimer", "7");
        return WaitFor([&](const auto& r) { return Count(r, "OnTimer", "7") >= from + ticks; });
    }

    // The last view mapping: scene position to pixel.
    ViewTransform View()
    {
        std::vector<double> m;
        for (const Record& r : ReadTrace(trace))
            if (r.op == "ViewMapping")
                m = Numbers(r.args);
        EXPECT_EQ(m.size(), 12u);
        if (m.size() != 12)
            return {};
        mapping = m;
        return ViewTransform::Fit(m[0], m[1], m[2], m[3], 0, 0, int(m[10]), int(m[11]));
    }
    void Click(double sx, double sy)
    {
        const ViewTransform v = View();
        // One command: the pointer's move reaches the game before the press.
        Tool({"mousemove", std::to_string(int(v.PixelX(sx))), std::to_string(int(v.PixelY(sy))), "click", "1"});
    }
    void Key(const std::string& name) { Tool({"key", name}); }
    std::string Screenshot()
    {
        const size_t before = Count(ReadTrace(trace), "Screenshot");
        Key("F12");
        std::string path;
        EXPECT_TRUE(WaitFor([&](const auto& r) {
            size_t n = 0;
            for (const Record& x : r)
                if (x.op == "Screenshot" && ++n > before)
                    path = x.args.substr(1, x.args.size() - 2);
            return !path.empty();
        })) << "no screenshot was written";
        return path;
    }

    fixture::GameFolder folder;
    std::optional<std::string> xvfb, xdotool;
    std::string display, log, trace;
    std::vector<double> mapping;
    fixture::XvfbServer server;
    pid_t game = 0;
};

TEST_P(WindowEndToEnd, ChooseStartPlacePauseAndQuit)
{
    const Shape shape = GetParam();
    StartGame();
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "ViewMapping") > 0 && Count(r, "OnTimer", "5") > 0; }))
        << "the game did not open its window; log:\n" << fixture::ReadFile(log);
    const ViewTransform view = View();
    // The scene fills the screen one way and is centred the other, at 16:9.
    EXPECT_EQ(mapping[8], shape.width);
    EXPECT_EQ(mapping[9], shape.height);
    EXPECT_NEAR((mapping[6] - mapping[4]) / (mapping[7] - mapping[5]), 16.0 / 9.0, 1e-6);
    EXPECT_NEAR(mapping[4], shape.width - mapping[6], 1e-6);
    EXPECT_NEAR(mapping[5], shape.height - mapping[7], 1e-6);

    EXPECT_TRUE(WaitShown(Say("Click to skip", "点击跳过"))) << "the opening does not say how to skip it";
    Click(5, 3);  // skips the opening
    ASSERT_TRUE(WaitFor([](const auto& r) {
        for (const Record& x : r)
            if (x.op == "SetBackgroundImage" && x.args.find("bk1.jpg") != std::string::npos)
                return true;
        return false;
    })) << "the pass was never set up; log:\n" << fixture::ReadFile(log);
    ASSERT_TRUE(Ticks(10));
    // The first pass's first hint, and the note that F1 is help.
    EXPECT_TRUE(WaitShownStart(Say("Click a card to send", "点击一张卡片")));
    EXPECT_TRUE(WaitShown(Say("F1: help", "F1：帮助")));

    {
        // The collection panel where the mapping puts x 0..6, y 0..5, in the
        // player's language; the field picture beside it.
        const Picture shot(Screenshot());
        ASSERT_NE(shot.surface, nullptr);
        EXPECT_EQ(shot.surface->w, int(mapping[10]));
        EXPECT_TRUE(Near(shot.At(view.PixelX(3.0), view.PixelY(2.5)), Panel(), 24, "the panel's middle"));
        EXPECT_TRUE(Near(shot.At(view.PixelX(5.8), view.PixelY(0.3)), Panel(), 24, "the panel's corner"));
        EXPECT_TRUE(Near(shot.At(view.PixelX(8.5), view.PixelY(2.5)), Field(), 40, "the field right of the panel"));
        EXPECT_TRUE(Near(shot.At(view.PixelX(10.3), view.PixelY(0.5)), Field(), 40, "the field's right edge"));
        if (mapping[5] >= 4) {  // a letterbox: the border above and below the scene
            EXPECT_TRUE(Near(shot.At(shape.width / 2.0, mapping[5] / 2), kBorder, 6, "the letterbox"));
        }
    }

    // The almanac's button by the collection panel opens it, the game paused
    // behind it: the owned unit with its figures, the enemy not met yet a silhouette.
    ASSERT_TRUE(WaitShown(Say("Almanac", "图鉴"))) << "no almanac button by the panel";
    ClickPixel(overlay::AlmanacButton(view));
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "WindowPaused", "true") == 1; }));
    ASSERT_TRUE(WaitShown("Pea pod")) << "the almanac did not open on the owned unit";
    EXPECT_TRUE(WaitShown(Say("Price: 50", "价格：50")));
    EXPECT_TRUE(WaitShown(Say("Card rests: 1 s", "卡片冷却：1 秒")));
    ClickPixel(overlay::AlmanacTile(view, 1, 2));  // the enemy
    EXPECT_TRUE(WaitShown(Say("Not met yet: it shows here once it has come onto the field.",
                              "尚未遇到：它走上场地后就会出现在这里。")));
    Key("Escape");
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "WindowPaused", "false") == 1; }));

    Click(1.5, 4.1);  // the card of kind 3 flies up into the bar
    ASSERT_TRUE(Ticks(25));
    EXPECT_TRUE(WaitShownStart(Say("Now click Let's go!", "现在点击“开战！”")));
    Click(3.0, 0.25);  // the start button
    ASSERT_TRUE(Ticks(5));
    // During play the counter shows the pass and the enemies to come.
    EXPECT_TRUE(WaitShown(Say("Pass 1   Enemies to come: 1", "第 1 关   剩余敌人：1")));
    Click(1.1, 5.7);  // picks the card in the bar
    ASSERT_TRUE(Ticks(2));
    Click(0.5, 2.5);  // and places the unit in column 0, row 2
    ASSERT_TRUE(WaitFor([](const auto& r) {
        for (const Record& x : r)
            if ((x.op == "AddImageObject" || x.op == "SetObjectRect") && x.args.starts_with("0, 2, ") &&
                x.args.find(", 1, 3, ") != std::string::npos)
                return true;
        return false;
    })) << "no unit was placed in the cell";
    ASSERT_TRUE(Ticks(2));

    Rgb fieldBeforePause;
    {
        const Picture shot(Screenshot());
        ASSERT_NE(shot.surface, nullptr);
        EXPECT_TRUE(Near(shot.At(view.PixelX(0.5), view.PixelY(2.5)), kUnit, 24, "the placed unit"));
        EXPECT_TRUE(Near(shot.At(view.PixelX(0.5), view.PixelY(1.5)), Field(), 40, "the cell below the unit"));
        EXPECT_TRUE(Near(shot.At(view.PixelX(3.0), view.PixelY(2.5)), Field(), 40, "where the panel was"));
        fieldBeforePause = shot.At(view.PixelX(8.5), view.PixelY(2.5));
    }

    // Fast-forward: F and the button right of the pass counter go 1x, 2x, 3x and back to 1x,
    // and the game goes on at each speed.
    Key("f");
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "WindowSpeed", "2") == 1; }));
    ASSERT_TRUE(Ticks(3));
    EXPECT_TRUE(WaitShown("\u25B8\u25B8 2x")) << "the speed button did not say 2x";
    {
        const PixelBox button = overlay::SpeedButton(view);
        Tool({"mousemove", std::to_string(int(button.x + button.w / 2)), std::to_string(int(button.y + button.h / 2)),
              "click", "1"});
    }
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "WindowSpeed", "3") == 1; }));
    ASSERT_TRUE(Ticks(3));
    EXPECT_TRUE(WaitShown("\u25B8\u25B8\u25B8 3x"));
    Key("f");
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "WindowSpeed", "1") == 1; }));
    EXPECT_NE(fixture::ReadFile(folder.dir / "config/tesmar/settings.ini").find("speed=1"), std::string::npos);

    // The almanac paused the game once already.
    Key("p");
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "WindowPaused", "true") == 2; }));
    EXPECT_TRUE(WaitShown(Say("Paused", "已暂停")));
    {
        const Picture shot(Screenshot());
        ASSERT_NE(shot.surface, nullptr);
        // The pause overlay dims the whole picture and stays on it.
        const Rgb dim = shot.At(view.PixelX(8.5), view.PixelY(2.5));
        const auto darker = [](int v) { return v * 111 / 255; };
        EXPECT_TRUE(Near(dim, {darker(fieldBeforePause.r), darker(fieldBeforePause.g), darker(fieldBeforePause.b)}, 6,
                         "the field under the pause overlay"));
        EXPECT_TRUE(Near(shot.At(view.PixelX(0.5), view.PixelY(2.5)), {111, 0, 111}, 12, "the unit under the overlay"));
    }
    // While paused the game clock stood still: no tick between the pause and its screenshot.
    {
        const std::vector<Record> r = ReadTrace(trace);
        bool paused = false;
        int ticksWhilePaused = 0;
        for (const Record& x : r) {
            if (x.op == "WindowPaused")
                paused = x.args == "true";
            else if (paused && x.op == "OnTimer")
                ++ticksWhilePaused;
        }
        EXPECT_EQ(ticksWhilePaused, 0);
    }
    Key("p");
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "WindowPaused", "false") == 2; }));
    ASSERT_TRUE(Ticks(3)) << "the game goes on after P";

    // The notice of M comes in the player's language (the window says it on
    // standard error too); every text drawn so far found its glyphs.
    const bool chinese = std::string(shape.locale).starts_with("zh");
    Key("m");
    Key("m");
    ASSERT_TRUE(Ticks(3));
    {
        const std::string said = fixture::ReadFile(log);
        EXPECT_NE(said.find(chinese ? "tesmar: 声音已关闭（按 M 开启）" : "tesmar: Sound off (M turns it on)"),
                  std::string::npos) << said;
        EXPECT_NE(said.find(chinese ? "tesmar: 声音已开启" : "tesmar: Sound on"), std::string::npos) << said;
    }

    // The help page, drawn for a moment, and closed again by a key.
    Key("F1");
    EXPECT_TRUE(WaitShown(Say("Help: keys and how to play", "帮助：按键与玩法")));
    Key("F1");
    ASSERT_TRUE(Ticks(2));

    // The shovel beside the bar takes the unit back for half its price (50 / 2).
    Click(6.5, 5.75);
    ASSERT_TRUE(Ticks(2));
    EXPECT_TRUE(Count(ReadTrace(trace), "OverlayText") > 0);
    Click(0.5, 2.5);
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "PlaySoundEntry", "20000, 35, false") == 1; }))
        << "the shovel did not dig";
    ASSERT_TRUE(Ticks(3));
    {
        const Picture shot(Screenshot());
        ASSERT_NE(shot.surface, nullptr);
        EXPECT_TRUE(Near(shot.At(view.PixelX(0.5), view.PixelY(2.5)), Field(), 40, "the cell the unit left"));
    }

    // The almanac from the Esc menu, closed by its button back to the menu,
    // whose last item quits with the closing order's save.
    Key("Escape");
    ASSERT_TRUE(WaitShown(Say("Resume", "继续游戏")));
    const int items = int(PauseMenu::kItems.size());
    ClickPixel(overlay::MenuItem(view, PauseMenu::IndexOf(PauseMenu::Item::Almanac), items));
    ASSERT_TRUE(WaitShown(Say("Close", "关闭")));
    {
        ClickPixel(overlay::AlmanacClose(view, 2));  // the two kinds of the small pack
        // The last thing shown is the menu again: its Quit, and the almanac's Close gone.
        const std::string quitLabel = Say("\"Quit\"", "\"退出游戏\""), closeLabel = Say("\"Close\"", "\"关闭\"");
        std::string last;
        EXPECT_TRUE(WaitFor([&](const auto& r) {
            for (const Record& x : r)
                if (x.op == "OverlayText")
                    last = x.args;
            return last.find(quitLabel) != std::string::npos && last.find(closeLabel) == std::string::npos;
        })) << "not back on the menu: " << last;
    }
    ClickPixel(overlay::MenuItem(view, PauseMenu::IndexOf(PauseMenu::Item::Quit), items));
    int status = -1;
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (game > 0 && std::chrono::steady_clock::now() < until) {
        if (waitpid(game, &status, WNOHANG) == game) {
            game = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(game, 0) << "the menu's Quit did not close the game";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(fixture::ReadFile(log).find("no glyph"), std::string::npos)
        << "a text was drawn with missing glyphs:\n" << fixture::ReadFile(log);
    const std::string saved = fixture::ReadFile(folder.dataDir() + "/test.ini");
    EXPECT_NE(saved.find("money=475"), std::string::npos) << "the unit's price less the shovel's refund was saved:\n"
                                                          << saved;
}

// The Esc menu's Settings page: the music slider set by a click where the
// player wants it, the effects slider and the interface size by the keys,
// each shown at once (the OverlayText records) and kept in the settings file;
// at 2x the menu is drawn and clicked at its larger place.
TEST_P(WindowEndToEnd, SettingsPageSlidersAndInterfaceSize)
{
    StartGame();
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "ViewMapping") > 0 && Count(r, "OnTimer", "5") > 0; }))
        << "the game did not open its window; log:\n" << fixture::ReadFile(log);
    ViewTransform view = View();
    Key("Escape");
    ASSERT_TRUE(WaitShown(Say("Settings", "设置"))) << "no Settings item in the menu";
    const int items = int(PauseMenu::kItems.size());
    ClickPixel(overlay::MenuItem(view, PauseMenu::IndexOf(PauseMenu::Item::Settings), items));
    ASSERT_TRUE(WaitShown(Say("Music: 100%", "音乐：100%"))) << "a settings file without the sliders is full volume";
    EXPECT_TRUE(WaitShown(Say("Effects: 100%", "音效：100%")));

    const int rows = int(PauseMenu::kSettings.size());
    const PixelBox music = overlay::SliderBar(view, 0, rows);
    Tool({"mousemove", std::to_string(int(music.x + music.w * 0.4)), std::to_string(int(music.y + music.h / 2)),
          "click", "1"});
    ASSERT_TRUE(WaitShown(Say("Music: 40%", "音乐：40%"))) << "the slider did not follow the click";
    EXPECT_TRUE(WaitFor([](const auto& r) { return Count(r, "WindowVolumes", "40, 100") == 1; }));
    Key("Down");
    Key("Left");
    Key("Left");
    ASSERT_TRUE(WaitShown(Say("Effects: 80%", "音效：80%")));
    Key("Down");
    ASSERT_TRUE(WaitShown(Say("Interface size: 1x", "界面大小：1 倍")));
    for (const char* scale : {"1.25", "1.5", "1.75", "2"}) {
        Key("Right");
        ASSERT_TRUE(WaitShown(Say("Interface size: ", "界面大小：") + scale + Say("x", " 倍")))
            << "no step to " << scale;
    }
    const std::string settings = fixture::ReadFile(folder.dir / "config/tesmar/settings.ini");
    EXPECT_NE(settings.find("music=40\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("effects=80\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("scale=200\n"), std::string::npos) << settings;

    // Back to the menu at 2x: its items stand where the layout at 2x puts them.
    Key("Escape");
    view.textScale = 2;
    {
        const PixelBox quit = overlay::MenuItem(view, PauseMenu::IndexOf(PauseMenu::Item::Quit), items);
        const Picture shot(Screenshot());
        ASSERT_NE(shot.surface, nullptr);
        EXPECT_TRUE(Near(shot.At(quit.x + 3, quit.y + quit.h / 2), Rgb{0x2E, 0x40, 0x28}, 12,
                         "the left end of the Quit item at 2x"));
    }
    ClickPixel(overlay::MenuItem(view, PauseMenu::IndexOf(PauseMenu::Item::Quit), items));
    ASSERT_EQ(WaitForExit(), 0) << "the menu's Quit at 2x did not close the game; log:\n" << fixture::ReadFile(log);
}

// The trace lines as written, without the window's own records: what the
// headless runner writes for the same session. The refusal sound a window
// plays with its Refusal record is the window's too.
std::vector<std::string> GameLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    bool afterRefusal = false;
    for (std::string line; std::getline(in, line);) {
        const bool refusal = line.find("\"op\": \"Refusal\"") != std::string::npos;
        const bool own = refusal || line.find("\"op\": \"ViewMapping\"") != std::string::npos ||
                         line.find("\"op\": \"OverlayText\"") != std::string::npos ||
                         line.find("\"op\": \"WindowPaused\"") != std::string::npos ||
                         line.find("\"op\": \"Screenshot\"") != std::string::npos;
        const bool refusalSound = afterRefusal && line.find("\"op\": \"PlaySoundEntry\", \"args\": [20000, 3") !=
                                                      std::string::npos;
        afterRefusal = refusal;
        if (!own && !refusalSound)
            lines.push_back(line);
    }
    return lines;
}

// The first line where two traces part, for the failure message.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(end)", y = i < b.size() ? b[i] : "(end)";
        if (x != y)
            return "line " + std::to_string(i + 1) + ":\n  " + x + "\n  " + y;
    }
    return "none";
}

TEST_P(WindowEndToEnd, ARecordedSessionPlaysToTheSameEndHeadlessAndInTheWindow)
{
    const std::string recording = folder.dir / "session.txt";
    StartGame({"--record", recording});
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "ViewMapping") > 0 && Count(r, "OnTimer", "5") > 0; }))
        << "the game did not open its window; log:\n" << fixture::ReadFile(log);
    const ViewTransform view = View();
    Click(5, 3);  // skips the opening
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "OnTimer", "7") > 0; }));
    ASSERT_TRUE(Ticks(10));
    Click(1.5, 4.1);  // the card of kind 3 flies up into the bar
    ASSERT_TRUE(Ticks(25));
    Click(3.0, 0.25);  // the start button
    ASSERT_TRUE(Ticks(5));
    Click(1.1, 5.7);  // picks the card
    ASSERT_TRUE(Ticks(2));
    Click(0.5, 2.5);  // and places the unit
    ASSERT_TRUE(Ticks(2));
    Click(1.1, 5.7);  // the card cools down: the press is refused
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "Refusal") > 0; })) << "no refused press";
    Key("a");  // a letter reaches the game, which does nothing with it
    Tool({"click", "4"});  // the wheel
    Key("p");  // a pause in the middle: the game clock stands still
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "WindowPaused", "true") == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Key("p");
    ASSERT_TRUE(WaitFor([](const auto& r) { return Count(r, "WindowPaused", "false") == 1; }));
    ASSERT_TRUE(Ticks(3));
    QuitFromMenu(view);
    ASSERT_EQ(WaitForExit(), 0) << "the menu's Quit did not close the game; log:\n" << fixture::ReadFile(log);

    const std::string script = fixture::ReadFile(recording);
    for (const char* line : {"\nmove ", "\npress ", "\nrelease ", "\nwait ", "\nkey a\n", "\nwheel\n"})
        EXPECT_NE(script.find(line), std::string::npos) << "no" << line << "in the recording:\n" << script;
    EXPECT_TRUE(script.ends_with("\nclose\n")) << script;
    const std::vector<std::string> played = GameLines(trace);
    ASSERT_GT(played.size(), 100u);

    // Headless, in a documents folder of its own: the same calls at the same game times, and the same save.
    const std::string headlessTrace = folder.dir / "headless.jsonl", headlessDocs = folder.dir / "docs-headless";
    fs::create_directories(headlessDocs);
    ASSERT_EQ(RunTool({std::string(TESMAR_BINARY_DIR) + "/tesmar", "--headless", "--resources", folder.resources(),
                       "--documents", headlessDocs, "--script", recording, "--trace", headlessTrace},
                      Env(), log),
              0)
        << fixture::ReadFile(log);
    const std::vector<std::string> headless = GameLines(headlessTrace);
    EXPECT_EQ(played.size(), headless.size());
    EXPECT_TRUE(played == headless) << "the traces part at " << FirstDifference(played, headless);
    for (const char* file : {"/Tesmar3DSet/test.ini", "/Tesmar3DSet/grect.dat", "/Tesmar3DSet/gaction.dat"})
        EXPECT_EQ(fixture::ReadFile(headlessDocs + file), fixture::ReadFile(folder.documents() + file)) << file;

    // Played back in the window: the same again; the script's close ends it.
    const std::string windowTrace = trace;
    trace = folder.dir / "replay.jsonl";
    const std::string replayDocs = folder.dir / "docs-replay";
    fs::create_directories(replayDocs);
    game = Spawn({std::string(TESMAR_BINARY_DIR) + "/tesmar", "--resources", folder.resources(), "--documents",
                  replayDocs, "--trace", trace, "--replay", recording},
                 Env(), log);
    ASSERT_EQ(WaitForExit(), 0) << "the replay did not close the window; log:\n" << fixture::ReadFile(log);
    const std::vector<std::string> replayed = GameLines(trace);
    EXPECT_TRUE(replayed == headless) << "the traces part at " << FirstDifference(replayed, headless);
    EXPECT_EQ(Count(ReadTrace(trace), "Refusal"), Count(ReadTrace(windowTrace), "Refusal"))
        << "the replay shows the refused press too";
    EXPECT_EQ(fixture::ReadFile(replayDocs + "/Tesmar3DSet/test.ini"),
              fixture::ReadFile(folder.documents() + "/Tesmar3DSet/test.ini"));
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowEndToEnd,
                         ::testing::Values(Shape{"wide16x9", 1280, 720}, Shape{"square4x3", 1024, 768},
                                           Shape{"chinese1920x1080", 1920, 1080, "zh_CN.UTF-8"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

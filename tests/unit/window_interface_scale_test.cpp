// The interface scale: at every step from 1x to 2x, on a 1280x720, a
// 1920x1080 and a 1280x1024 screen, the counter, the menu, the settings page,
// the hints and the almanac stay inside the scene, and every label of the
// menu and the settings page fits its box in the font it is drawn with.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/AlmanacLayout.h"
#include "platform/sdl/Backdrop.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/OverlayLayout.h"
#include "platform/sdl/PauseMenu.h"
#include "platform/sdl/Settings.h"

namespace {

// The translations are read from the build folder, so the build must have produced them before the
// tests run.
const std::string kLocaleDir = std::string(TESMAR_BINARY_DIR) + "/locale";

// Each label test runs in English and in Chinese.
struct InLanguage {
    // The environment is fixed before the texts are loaded, so the language of the machine running
    // the tests does not decide the labels; the player's language is then chosen explicitly.
    explicit InLanguage(PlayerLanguage language)
    {
        unsetenv("LANGUAGE");
        setenv("LC_ALL", "C", 1);
        InitPlayerTexts(kLocaleDir);
        SetPlayerLanguage(language);
    }
    // Goes back to English for whatever runs next. The environment variables stay as the
    // constructor set them.
    ~InLanguage() { SetPlayerLanguage(PlayerLanguage::English); }
};
// System is left out, as what it resolves to depends on the environment.
constexpr PlayerLanguage kLanguages[] = {PlayerLanguage::English, PlayerLanguage::Chinese};

struct ScreenSize {
    int w, h;
};
// Two wide 16:9 screens and one 5:4 screen, so the scene is fitted to different shapes as well as
// sizes.
constexpr ScreenSize kScreens[] = {{1280, 720}, {1920, 1080}, {1280, 1024}};

ViewTransform ViewAt(const ScreenSize& screen, int scalePercent)
{
    ViewTransform view =
        ViewTransform::Fit(backdrop::kX1, backdrop::kY1, backdrop::kX2, backdrop::kY2, 0, 0, screen.w, screen.h);
    // Fit returns a new view, so the scale is set afterwards. 125 percent becomes a factor of
    // 1.25.
    view.textScale = scalePercent / 100.0;
    return view;
}

// The scene's corner in pixels is at kX1 and kY2, since scene y grows upward; width and height are
// differences of mapped edges and come out positive.
PixelBox SceneOf(const ViewTransform& view)
{
    const double x = view.PixelX(backdrop::kX1), y = view.PixelY(backdrop::kY2);
    return {x, y, view.PixelX(backdrop::kX2) - x, view.PixelY(backdrop::kY1) - y};
}

bool Inside(const PixelBox& inner, const PixelBox& outer)
{
    // Leaves room for rounding in the pixel mapping; a box that shares an edge with the outer one
    // counts as inside.
    const double e = 1e-6;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}

// Names the screen, the scale and the part, because the loops try many combinations and the bare
// numbers of a failure would not tell which one it was.
std::string Where(const ScreenSize& s, int scale, const std::string& what)
{
    return what + " at " + std::to_string(s.w) + "x" + std::to_string(s.h) + ", scale " + std::to_string(scale) + "%";
}

// The width of a text as the overlay writes it (its font size from the line height).
double TextWidth(FontSet& fonts, const std::string& text, double line, bool bold)
{
    // The font size is 62 percent of the line height, cut to a whole number and never below 10: a
    // line of 30 gives 18, and a line of 12 gives 10 instead of 7.
    TTF_Font* font = fonts.For(text, std::max(10, int(line * 0.62)), bold);
    int w = 0, h = 0;
    // Without a font the width stays 0. The counter test checks for that before it compares
    // widths.
    if (font)
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// Gives 18 labels per item, from three languages, three difficulties and two switch states. Items
// that ignore some of these repeat the same text, which costs only time. The labels come in the
// language set at the time of the call, so an InLanguage has to exist first.
std::vector<std::string> AllMenuLabels()
{
    std::vector<std::string> labels;
    for (PauseMenu::Item item : PauseMenu::kItems)
        for (PlayerLanguage language : {PlayerLanguage::System, PlayerLanguage::English, PlayerLanguage::Chinese})
            for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
                for (bool on : {false, true})
                    labels.push_back(MenuLabel(item, on, on, language, d));
    return labels;
}

TEST(InterfaceScale, TheLinesGrowWithTheScale)
{
    for (const ScreenSize& s : kScreens) {
        // The line at 100 percent is the base for the others: the one at 175 must be exactly 1.75
        // times as high, whatever the screen.
        const double one = overlay::LineHeight(ViewAt(s, 100));
        for (int scale : kUiScales)
            EXPECT_DOUBLE_EQ(overlay::LineHeight(ViewAt(s, scale)), one * scale / 100.0) << Where(s, scale, "a line");
        // The menu and the settings page grow too, as far as the scene lets them.
        EXPECT_GT(overlay::SettingRow(ViewAt(s, 200), 0, 5).h, overlay::SettingRow(ViewAt(s, 100), 0, 5).h)
            << Where(s, 200, "the settings page");
        // With only two kinds there is room to grow, so the tile must get wider. The check for 24
        // kinds below accepts an equal width, because there the page is the limit.
        EXPECT_GT(overlay::AlmanacTile(ViewAt(s, 200), 0, 2).w, overlay::AlmanacTile(ViewAt(s, 100), 0, 2).w)
            << Where(s, 200, "the almanac of two kinds");
        // A full almanac stays as large as the page lets it be.
        EXPECT_GE(overlay::AlmanacTile(ViewAt(s, 200), 0, 24).w, overlay::AlmanacTile(ViewAt(s, 100), 0, 24).w)
            << Where(s, 200, "the almanac of 24 kinds");
    }
}

TEST(InterfaceScale, TheCounterAndItsButtonStayInTheScene)
{
    FontSet fonts;
    for (const ScreenSize& s : kScreens)
        for (int scale : kUiScales) {
            const ViewTransform view = ViewAt(s, scale);
            const PixelBox scene = SceneOf(view);
            const double line = overlay::LineHeight(view);
            // CounterBox is given a measured width rather than the text, so the same font and line
            // height have to be used here as for drawing.
            const double text = TextWidth(fonts, "Pass 30   Enemies to come: 120", line, true);
            // A width of 0 would fit in any box, so the test stops here when no font was found.
            ASSERT_GT(text, 0) << "no font to measure with";
            EXPECT_TRUE(Inside(overlay::SpeedButton(view), scene)) << Where(s, scale, "the speed button");
            EXPECT_TRUE(Inside(overlay::AlmanacButton(view), scene)) << Where(s, scale, "the almanac button");
            const PixelBox counter = overlay::CounterBox(view, text, true);
            EXPECT_TRUE(Inside(counter, scene)) << Where(s, scale, "the counter");
            // The counter has to end before the speed button begins; touching it is allowed.
            EXPECT_LE(counter.x + counter.w, overlay::SpeedButton(view).x) << Where(s, scale, "the counter");
            // The label for speed 3, the highest speed the settings accept, with one arrow for
            // each step.
            EXPECT_LE(TextWidth(fonts, "\u25B8\u25B8\u25B8 3x", line, true), overlay::SpeedButton(view).w)
                << Where(s, scale, "the speed label");
        }
}

TEST(InterfaceScale, EveryMenuLabelFitsItsItemAndTheMenuTheScene)
{
    FontSet fonts;
    // Passed to every layout call below, because the panel, the items and the line height all
    // depend on how many rows share the column.
    const int n = int(PauseMenu::kItems.size());
    for (PlayerLanguage language : kLanguages) {
        // Has to be made before the labels are collected and live until they have been measured,
        // so both happen in the same language.
        const InLanguage shown(language);
        const std::vector<std::string> labels = AllMenuLabels();
        for (const ScreenSize& s : kScreens)
            for (int scale : kUiScales) {
                const ViewTransform view = ViewAt(s, scale);
                const PixelBox scene = SceneOf(view);
                EXPECT_TRUE(Inside(overlay::ColumnPanel(view, n, overlay::kMenuWidth), scene))
                    << Where(s, scale, "the menu's panel");
                const PixelBox item = overlay::MenuItem(view, 0, n);
                // The column has its own line height, worked out from the row count and the menu's
                // width, so the labels are measured with it and not with the general LineHeight.
                const double line = overlay::ColumnLine(view, n, overlay::kMenuWidth);
                for (const std::string& label : labels)
                    EXPECT_LE(TextWidth(fonts, label, line, true), item.w - line * 0.4) << Where(s, scale, label);
                // MenuItem and MenuItemAt must agree: a pixel just inside an item's top left
                // corner has to lead back to the same index, or a click would choose another item
                // than the one drawn there.
                for (int i = 0; i < n; ++i)
                    EXPECT_EQ(overlay::MenuItemAt(view, n, overlay::MenuItem(view, i, n).x + 1,
                                                  overlay::MenuItem(view, i, n).y + 1),
                              i)
                        << Where(s, scale, "a menu item found by its pixel");
            }
    }
}

TEST(InterfaceScale, EverySettingsLabelFitsItsRowBesideItsSlider)
{
    FontSet fonts;
    const int n = int(PauseMenu::kSettings.size());
    for (PlayerLanguage language : kLanguages) {
        const InLanguage shown(language);
        for (const ScreenSize& s : kScreens)
            for (int scale : kUiScales) {
                const ViewTransform view = ViewAt(s, scale);
                EXPECT_TRUE(Inside(overlay::ColumnPanel(view, n, overlay::kSettingsWidth), SceneOf(view)))
                    << Where(s, scale, "the settings page");
                // Taken with the settings width, as the panel is; the menu's width could give a
                // different line height.
                const double line = overlay::ColumnLine(view, n, overlay::kSettingsWidth);
                for (int i = 0; i < n; ++i) {
                    const PauseMenu::Setting row = PauseMenu::kSettings[i];
                    const PixelBox box = overlay::SettingRow(view, i, n);
                    const PixelBox bar = overlay::SliderBar(view, i, n);
                    EXPECT_TRUE(Inside(bar, box)) << Where(s, scale, "a slider's bar");
                    // Only these two rows share their width with a bar. SliderBar still returns a
                    // box for the other rows, and it must lie inside the row there too.
                    const bool slider = row == PauseMenu::Setting::Music || row == PauseMenu::Setting::Effects;
                    // The widest each row can say: full volume, 1.75x, either window.
                    for (bool framed : {false, true}) {
                        // 100 gives the longest percentage and 175 the longest size text. The
                        // framed flag changes only the window row, so the other rows are measured
                        // twice with the same text.
                        const std::string label = SettingLabel(row, SettingValues{100, 100, 175, framed});
                        // A slider's label ends 0.9 of a line before the bar, other labels keep
                        // 0.4 of a line free in the row. With a line of 20 and a bar starting 200
                        // pixels into the row, a slider's label has 182 pixels.
                        const double room = slider ? bar.x - box.x - line * 0.9 : box.w - line * 0.4;
                        EXPECT_LE(TextWidth(fonts, label, line, true), room) << Where(s, scale, label);
                    }
                }
            }
    }
}

TEST(InterfaceScale, TheAlmanacKeepsItsGridAndWordsOnThePage)
{
    // The counts run from a nearly empty page to 40 kinds, as the grid and the line height both
    // depend on how many kinds have to share the page.
    for (const ScreenSize& s : kScreens)
        for (int scale : kUiScales)
            for (int count : {2, 12, 24, 40}) {
                const ViewTransform view = ViewAt(s, scale);
                const PixelBox page = overlay::AlmanacPage(view, count);
                const std::string where = Where(s, scale, std::to_string(count) + " kinds");
                EXPECT_TRUE(Inside(page, SceneOf(view))) << where;
                EXPECT_TRUE(Inside(overlay::AlmanacClose(view, count), page)) << where;
                const double line = overlay::AlmanacLine(view, count);
                // The last tile lies in the lowest row of the grid, so if it fits, the rows above
                // it do not reach further down.
                const PixelBox last = overlay::AlmanacTile(view, count - 1, count);
                EXPECT_TRUE(Inside(last, page)) << where;
                // Below the grid there must still be a gap of 0.8 of a line, the lines for the
                // words, and 1.6 lines more before the page ends.
                EXPECT_LE(last.y + last.h + line * (0.8 + overlay::kAlmanacWordsLines + 1.6), page.y + page.h + 1e-6)
                    << where << ": no room left for the chosen kind's words";
                // The line height may shrink to fit many kinds, but not below 10 pixels.
                EXPECT_GE(line, 10) << where;
            }
}

// Repeats the two rules for a hint's box at every interface scale, since larger text needs a
// larger box while the scene stays the same size.
TEST(InterfaceScale, HintsStayInTheSceneAndOffWhatTheyPointAt)
{
    const struct {
        double x, y, halfW, halfH;
    } spots[] = {
        {0, 1, 1, 1}, {1.525, 4.17, 0.3, 0.33}, {3.0, 0.25, 0.9, 0.3}, {1.1, 5.7, 0.3, 0.33}, {9.5, 2.5, 0.5, 0.5}};
    for (const ScreenSize& s : kScreens)
        for (int scale : kUiScales)
            for (const auto& spot : spots) {
                const ViewTransform view = ViewAt(s, scale);
                const PixelBox b = overlay::HintBox(view, spot.x, spot.y, spot.halfW, spot.halfH);
                const std::string where = Where(s, scale, "a hint at " + std::to_string(spot.x));
                EXPECT_TRUE(Inside(b, SceneOf(view))) << where;
                // The spot's edges in pixels. The top comes from y plus halfH, because pixel y
                // runs downward.
                const double cl = view.PixelX(spot.x - spot.halfW), cr = view.PixelX(spot.x + spot.halfW);
                const double ct = view.PixelY(spot.y + spot.halfH), cb = view.PixelY(spot.y - spot.halfH);
                // Two boxes overlap only if they do so on both axes; with strict comparisons,
                // edges that just touch pass.
                EXPECT_FALSE(b.x < cr && cl < b.x + b.w && b.y < cb && ct < b.y + b.h) << where;
            }
}

// The level comes from the place along the bar, rounded to steps of 5 percent and held between 0
// and 100.
TEST(InterfaceScale, ASliderIsSetWhereItIsClicked)
{
    // The bar runs from 100 to 300, so two pixels make one percent. A click at 104 is 2 percent
    // and rounds to 0, 106 is 3 and rounds to 5, and 259 is 79.5 and rounds to 80. Clicks at 50
    // and 400 lie off the ends and give 0 and 100.
    const PixelBox bar{100, 0, 200, 10};
    const struct {
        double px;
        int percent;
    } cases[] = {{50, 0}, {100, 0}, {104, 0}, {106, 5}, {200, 50}, {259, 80}, {300, 100}, {400, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(overlay::SliderPercentAt(bar, c.px), c.percent) << "at " << c.px;
}

}  // namespace

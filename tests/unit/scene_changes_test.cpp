// The scene model tells the window when the picture changed: every operation
// a player could see moves `shownVersion`, and those that change what is
// drawn or its z order also move `orderVersion`. Anything else, and the same
// thing done again, moves neither, so an idle window draws nothing.
#include <gtest/gtest.h>

#include <functional>

#include "draw/CTesmarctrl1.h"

namespace {

// The scene each case starts from: a visible object and a hidden one sharing image1, a line, a
// frame picture, a text and a background. No decoder, file system or trace is attached, so the
// images are entered straight into the model. The "again" and "same" cases in the table repeat the
// exact values given here; change one and its case becomes a real change.
struct World {
    CTesmarctrl1 ctrl;
    int32_t image1 = 0, image2 = 0, shown = 0, hidden = 0, line = 0;
    World()
    {
        SceneModel& s = ctrl.Scene();
        // Ids are taken from the model's own counter, so objects created by the control can refer
        // to these images and no later id collides with them.
        image1 = s.nextImageId++;
        s.images[image1].path = "a.png";
        image2 = s.nextImageId++;
        s.images[image2].path = "b.png";
        // Fills frame index 0, which the "frame shown" case and the image version test select. The
        // result is ignored because only the index matters here.
        ctrl.AddFrameImage("f.png");
        shown = ctrl.AddImageObject(0, 0, 1, 1, 1, 1, image1);
        hidden = ctrl.AddImageObject(2, 0, 1, 3, 1, 1, image1);
        // Hidden only after it was added, which itself moves the versions. The cases therefore
        // read their starting versions once the constructor has finished.
        ctrl.SetObjectHidden(hidden, true);
        line = ctrl.AddLine(0, 0, 0, 1, 1, 0, 2, 1, 1, 1, 0);
        ctrl.DrawTextOnImage(image1, "10", 255, 0, 0, 0, 0, "Arial", 12);
        ctrl.SetBackgroundImage(".\\bk.jpg");
    }
};

// One operation and what it should do to the two counters. `shown` and `reordered` say whether a
// counter moves at all, not by how much, and `what` names the case in a failure message.
struct Case {
    const char* what;
    std::function<void(World&)> act;
    bool shown;
    bool reordered;
};

// Depth is what separates the two flags. Going from (0,0,1)-(1,1,1) to (0.5,0,1)-(1,1.5,1) moves
// only `shownVersion`, while raising the last corner's depth from 1 to 3 moves both. Adding,
// removing, hiding or revealing something drawn also moves both, because the set of things to sort
// changes. An object without an image counts as not drawn, which is why taking the image away
// reorders and adding an object with image 0 does nothing.
TEST(SceneChanges, OnlyWhatAPlayerCouldSeeAsksForAFrame)
{
    const Case cases[] = {
        {"refresh alone", [](World& w) { w.ctrl.RefreshView(); }, false, false},
        {"same rectangle again", [](World& w) { w.ctrl.SetObjectRect(w.shown, 0, 0, 1, 1, 1, 1); }, false, false},
        {"rectangle moved", [](World& w) { w.ctrl.SetObjectRect(w.shown, 0.5f, 0, 1, 1.5f, 1, 1); }, true, false},
        {"rectangle raised", [](World& w) { w.ctrl.SetObjectRect(w.shown, 0, 0, 1, 1, 1, 3); }, true, true},
        {"hidden object moved", [](World& w) { w.ctrl.SetObjectRect(w.hidden, 5, 5, 1, 6, 6, 1); }, false, false},
        {"move by nothing", [](World& w) { w.ctrl.MoveObjectBy(w.shown, 0, 0, 0); }, false, false},
        {"move across", [](World& w) { w.ctrl.MoveObjectBy(w.shown, 0.1f, 0, 0); }, true, false},
        {"move in depth", [](World& w) { w.ctrl.MoveObjectBy(w.shown, 0, 0, 0.1f); }, true, true},
        {"same image", [](World& w) { w.ctrl.SetObjectImage(w.shown, w.image1); }, false, false},
        {"other image", [](World& w) { w.ctrl.SetObjectImage(w.shown, w.image2); }, true, false},
        {"image taken away", [](World& w) { w.ctrl.SetObjectImage(w.shown, 0); }, true, true},
        {"hidden object's image", [](World& w) { w.ctrl.SetObjectImage(w.hidden, w.image2); }, false, false},
        {"hide", [](World& w) { w.ctrl.SetObjectHidden(w.shown, true); }, true, true},
        {"hide the hidden", [](World& w) { w.ctrl.SetObjectHidden(w.hidden, true); }, false, false},
        {"show", [](World& w) { w.ctrl.SetObjectHidden(w.hidden, false); }, true, true},
        {"remove shown", [](World& w) { w.ctrl.RemoveObject(w.shown); }, true, true},
        {"remove hidden", [](World& w) { w.ctrl.RemoveObject(w.hidden); }, false, false},
        {"delete line", [](World& w) { w.ctrl.DeleteEntity(w.line); }, true, true},
        {"new object", [](World& w) { w.ctrl.AddImageObject(0, 0, 0, 1, 1, 0, w.image2); }, true, true},
        {"new object without image", [](World& w) { w.ctrl.AddImageObject(0, 0, 0, 1, 1, 0, 0); }, false, false},
        {"line ends again", [](World& w) { w.ctrl.SetLineEnds(w.line, 0, 0, 0, 1, 1, 0); }, false, false},
        {"line ends moved", [](World& w) { w.ctrl.SetLineEnds(w.line, 0, 0, 0, 2, 1, 0); }, true, false},
        {"same text again", [](World& w) { w.ctrl.DrawTextOnImage(w.image1, "10", 255, 0, 0, 0, 0, "Arial", 12); },
         false, false},
        {"new text", [](World& w) { w.ctrl.DrawTextOnImage(w.image1, "20", 255, 0, 0, 0, 0, "Arial", 12); }, true,
         false},
        {"frame shown", [](World& w) { w.ctrl.SetFrameImage(w.image1, 0); }, true, false},
        {"same background", [](World& w) { w.ctrl.SetBackgroundImage(".\\bk.jpg"); }, false, false},
        {"other background", [](World& w) { w.ctrl.SetBackgroundImage(".\\bk1.jpg"); }, true, false},
        {"pan nowhere", [](World& w) { w.ctrl.PanView(0, 0); }, false, false},
        {"pan", [](World& w) { w.ctrl.PanView(0, 3); }, true, false},
        {"turn", [](World& w) { w.ctrl.RotateObject(w.shown, 0, 0, 0, 0, 0, 1, 0.5f); }, true, false},
        {"load an image", [](World& w) { w.ctrl.LoadImageFile(".\\missing.png"); }, false, false},
        {"cursor", [](World& w) { w.ctrl.SetCursorFile(".\\c.cur"); }, false, false},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps them independent: "hide" and "remove shown" would
        // otherwise leave nothing visible for the cases after them.
        World w;
        const uint64_t shown = w.ctrl.Scene().shownVersion, order = w.ctrl.Scene().orderVersion;
        c.act(w);
        // Compared with != so that an operation may count more than once; only a counter that
        // stays still means no change.
        EXPECT_EQ(w.ctrl.Scene().shownVersion != shown, c.shown) << c.what;
        EXPECT_EQ(w.ctrl.Scene().orderVersion != order, c.reordered) << c.what;
    }
}

// Each image also carries a version of its own, which moves when its text or frame changes and
// stays put when the same call is repeated.
TEST(SceneChanges, AnImageCountsWhatItShows)
{
    World w;
    // Held by reference across the calls below, so each later read sees the current count. This
    // works because the test neither adds nor removes images.
    const SceneImage& image = w.ctrl.Scene().images.at(w.image1);
    const uint64_t before = image.version;
    w.ctrl.DrawTextOnImage(w.image1, "10", 255, 0, 0, 0, 0, "Arial", 12);
    EXPECT_EQ(image.version, before) << "the same text changes nothing";
    w.ctrl.DrawTextOnImage(w.image1, "11", 255, 0, 0, 0, 0, "Arial", 12);
    EXPECT_GT(image.version, before);
    // The baseline is taken again after each change, so the frame has to move the version by
    // itself and cannot pass on the strength of the earlier text.
    const uint64_t texts = image.version;
    w.ctrl.SetFrameImage(w.image1, 0);
    EXPECT_GT(image.version, texts);
    const uint64_t frame = image.version;
    w.ctrl.SetFrameImage(w.image1, 0);
    EXPECT_EQ(image.version, frame);
}

}  // namespace

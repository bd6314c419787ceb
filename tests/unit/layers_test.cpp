// The folders of src/ stay in layers: each includes only itself and the
// folders below it, no two folders include one another in a loop, and only
// the SDL implementations and the executable include SDL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Fixture.h"
#include "support/IncludeLayers.h"

namespace {

// Ends every line with a newline, so an empty list gives "" and a failed comparison prints all the
// problems at once. This is why the expected texts below carry "\n" after each problem, the last
// one included.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

}  // namespace

TEST(Layers, TheSourceTreeIncludesOnlyDownward)
{
    // The path is built from the test folder given at compile time, so the result does not depend
    // on where the test is started.
    const auto includes = layers::ReadIncludes(std::string(TESMAR_TEST_DIR) + "/../src");
    // The tree is read at all: the dialog includes the state, the game core the platform.
    ASSERT_GT(includes.size(), 100u);
    // Comparing with "" instead of asking for an empty list makes a failure name the file, the
    // line and the include at fault.
    EXPECT_EQ(Joined(layers::LayerProblems(includes, layers::FolderOrder())), "");
    EXPECT_EQ(Joined(layers::FolderLoops(includes)), "");
}

TEST(Layers, FolderOfAPath)
{
    // The folder is everything before the last slash, not just the first part: platform/sdl is a
    // layer of its own beside platform, since only the former may include SDL. A file directly in
    // src/ has the folder "".
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"field/Cannon.cpp", "field"},
        {"platform/Files.h", "platform"},
        {"platform/sdl/SceneRenderer.h", "platform/sdl"},
        {"main/main.cpp", "main"},
        {"loose.h", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layers::FolderOf(c.path), c.folder) << c.path;
}

// Small trees written by the test: what each must report.
TEST(Layers, ProblemsOfSmallTrees)
{
    // Each case lists files as path and text, then the exact report expected from the layer check
    // and from the loop check. The two are separate: one include up is a layer problem but no
    // loop.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string problems;
        // A loop is written as the folders along it, ending with the one it began with. In the
        // three-folder case field to game is a permitted include, so it gives no layer problem,
        // yet it still closes the loop.
        std::string loops;
    } cases[] = {
        {"down and sideways only",
         {{"field/A.cpp", "#include \"field/A.h\"\n#include \"game/S.h\"\n#include <vector>\n"},
          {"game/S.h", "#pragma once\n#include \"platform/P.h\"\n"}},
         "", ""},
        {"one include up",
         {{"field/A.cpp", "// first line\n#include \"flow/Tick.h\"\n"}},
         "field/A.cpp:2: includes flow/Tick.h (flow is above field)\n", ""},
        {"the dialog's header from below the dialog",
         {{"data/Save.cpp", "#include \"app/CKivDlg.h\"\n"}},
         "data/Save.cpp:1: includes app/CKivDlg.h (app is above data)\n"
         "data/Save.cpp:1: includes app/CKivDlg.h (the dialog's header outside app/ and main/)\n",
         ""},
        {"the dialog's header from the SDL window",
         {{"platform/sdl/W.cpp", "#  include \"app/CKivDlg.h\"\n"}},
         "platform/sdl/W.cpp:1: includes app/CKivDlg.h (the dialog's header outside app/ and main/)\n", ""},
        {"SDL in the game core and in its own places",
         {{"draw/Scene.cpp", "#include <SDL.h>\n#include <vector>\n"},
          {"platform/sdl/R.cpp", "#include <SDL_image.h>\n"},
          {"main/W.cpp", "#include <SDL.h>\n"}},
         "draw/Scene.cpp:1: includes SDL.h (SDL outside platform/sdl/ and main/)\n", ""},
        {"a folder outside the order",
         {{"extra/X.cpp", "#include \"game/S.h\"\n"}, {"game/S.cpp", "#include \"misc/M.h\"\n"}},
         "extra/X.cpp:1: includes game/S.h (folder 'extra' is not in the order of layers)\n"
         "game/S.cpp:1: includes misc/M.h (folder 'misc' is not in the order of layers)\n",
         ""},
        {"two folders in a loop",
         {{"field/A.cpp", "#include \"flow/B.h\"\n"}, {"flow/B.cpp", "#include \"field/A.h\"\n"}},
         "field/A.cpp:1: includes flow/B.h (flow is above field)\n",
         "field -> flow -> field\n"},
        {"three folders in a loop",
         {{"data/A.cpp", "#include \"field/B.h\"\n"},
          {"field/B.cpp", "#include \"game/C.h\"\n"},
          {"game/C.cpp", "#include \"data/A.h\"\n"}},
         "data/A.cpp:1: includes field/B.h (field is above data)\n"
         "game/C.cpp:1: includes data/A.h (data is above game)\n",
         "data -> field -> game -> data\n"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that files of an earlier case cannot add includes to this
        // one.
        fixture::TempDir dir;
        for (const auto& [path, text] : c.files)
            fixture::WriteFile(dir / path, text);
        const auto includes = layers::ReadIncludes(dir.path());
        EXPECT_EQ(Joined(layers::LayerProblems(includes, layers::FolderOrder())), c.problems) << c.name;
        EXPECT_EQ(Joined(layers::FolderLoops(includes)), c.loops) << c.name;
    }
}

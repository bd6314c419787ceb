#pragma once
// Reads the #include lines of the source tree and checks them against the
// order of its folders: a folder may include itself and the folders below it,
// never one above, and the folders never include one another in a loop.

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// The folders from the bottom up.
const std::vector<std::string>& FolderOrder();

// One #include line of a file under the source root.
struct Include {
    std::string file;    // relative to the root, with '/'
    int line = 0;
    std::string target;  // as written between the quotes or the angle brackets
    bool system = false; // <...>: not a folder of the tree
};

// The folder a source path belongs to: its first piece, or "platform/sdl" for
// the SDL implementations. Empty for a file at the root.
std::string FolderOf(const std::string& path);

// Every include of the .h and .cpp files under `root`, in path order.
std::vector<Include> ReadIncludes(const std::filesystem::path& root);

// "file:line: includes target (folder above folder)" and the like, one per
// offending line: an include up the order, a folder not in the order, the
// dialog's header included outside app/ and main/, SDL included outside
// platform/sdl/ and main/.
std::vector<std::string> LayerProblems(const std::vector<Include>& includes, const std::vector<std::string>& order);

// Each loop of folders including one another, as "a -> b -> a" (same folder
// includes do not count).
std::vector<std::string> FolderLoops(const std::vector<Include>& includes);

}  // namespace layers

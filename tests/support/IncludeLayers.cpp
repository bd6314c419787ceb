/*
 * Turns the #include lines of a source tree into records and judges them in two independent ways.
 * ReadIncludes alone touches the disk; LayerProblems and FolderLoops work on any list of records,
 * even one made by hand. LayerProblems compares places in a given order, while FolderLoops knows
 * no order and searches the graph of folders. Both name folders through FolderOf, so an order must
 * spell its entries the way FolderOf returns them.
 */
#include "support/IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace layers {

const std::vector<std::string>& FolderOrder()
{
    // The place in this list is the rank: "platform" is 0 and may include no other folder, "main"
    // is 10 and may include them all.
    static const std::vector<std::string> order = {
        "platform", "draw", "sound", "game", "data", "field", "flow", "input", "app", "platform/sdl", "main",
    };
    return order;
}

std::string FolderOf(const std::string& path)
{
    // Tested before the first slash is looked for, or these files would count as "platform" and
    // drop from rank 9 to rank 0.
    if (path.rfind("platform/sdl/", 0) == 0)
        return "platform/sdl";
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::vector<Include> ReadIncludes(const std::filesystem::path& root)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    // The directory walk has no fixed order; sorting keeps the messages the same on every machine.
    std::sort(files.begin(), files.end());
    std::vector<Include> out;
    for (const std::string& file : files) {
        std::ifstream in(root / file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            // Lines are read one by one without preprocessing, so an include inside an #if block
            // counts whether or not it would be compiled.
            size_t i = text.find_first_not_of(" \t");
            if (i == std::string::npos || text[i] != '#')
                continue;
            // Spaces may stand after the '#' too, as in "#  include".
            i = text.find_first_not_of(" \t", i + 1);
            if (i == std::string::npos || text.compare(i, 7, "include") != 0)
                continue;
            // An include through a macro has neither quote nor angle bracket and is passed over.
            const size_t open = text.find_first_of("\"<", i + 7);
            if (open == std::string::npos)
                continue;
            const bool system = text[open] == '<';
            const size_t close = text.find(system ? '>' : '"', open + 1);
            if (close != std::string::npos)
                out.push_back({file, line, text.substr(open + 1, close - open - 1), system});
        }
    }
    return out;
}

namespace {

int Rank(const std::vector<std::string>& order, const std::string& folder)
{
    // -1 marks a folder missing from the order, which LayerProblems must test before it compares
    // ranks.
    const auto it = std::find(order.begin(), order.end(), folder);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

}  // namespace

std::vector<std::string> LayerProblems(const std::vector<Include>& includes, const std::vector<std::string>& order)
{
    std::vector<std::string> problems;
    for (const Include& inc : includes) {
        const std::string where = inc.file + ":" + std::to_string(inc.line) + ": includes " + inc.target;
        const std::string from = FolderOf(inc.file);
        if (inc.system) {
            if (inc.target.rfind("SDL", 0) == 0 && from != "platform/sdl" && from != "main")
                problems.push_back(where + " (SDL outside platform/sdl/ and main/)");
            continue;
        }
        // A quoted target without a slash has the empty folder name, so it is reported as not in
        // the order even when the header lies beside the including file.
        const std::string to = FolderOf(inc.target);
        const int rf = Rank(order, from), rt = Rank(order, to);
        if (rf < 0)
            problems.push_back(where + " (folder '" + from + "' is not in the order of layers)");
        else if (rt < 0)
            problems.push_back(where + " (folder '" + to + "' is not in the order of layers)");
        else if (rt > rf)
            problems.push_back(where + " (" + to + " is above " + from + ")");
        // Checked besides the order, so field/ including this header gets two messages. With
        // FolderOrder, platform/sdl (9) stands above app (8), and this test alone catches it
        // there.
        if (inc.target == "app/CKivDlg.h" && from != "app" && from != "main")
            problems.push_back(where + " (the dialog's header outside app/ and main/)");
    }
    return problems;
}

std::vector<std::string> FolderLoops(const std::vector<Include>& includes)
{
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& inc : includes) {
        const std::string from = FolderOf(inc.file), to = FolderOf(inc.target);
        if (!inc.system && from != to)
            edges[from].insert(to);
    }
    // Depth-first search; a back edge to a folder on the current path closes a loop.
    std::vector<std::string> loops;
    // Looking up a folder not met before adds it with 0, so unseen needs no set-up.
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& f) {
        state[f] = 1;
        path.push_back(f);
        for (const std::string& next : edges[f]) {
            if (state[next] == 1) {
                std::string loop;
                // The loop starts where next stands on the path, leaving out the folders that
                // merely led there: with path a, b, c and c including b, the text is "b -> c ->
                // b".
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    loop += *it + " -> ";
                loops.push_back(loop + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        // A finished folder is not walked again, so the search ends and a loop reachable from
        // several folders is not repeated for each.
        state[f] = 2;
    };
    // The starting folders are copied out first because visit adds keys to edges when it looks up
    // a folder that includes no other.
    std::vector<std::string> folders;
    for (const auto& [from, to] : edges)
        folders.push_back(from);
    for (const std::string& f : folders)
        if (state[f] == 0)
            visit(f);
    return loops;
}

}  // namespace layers

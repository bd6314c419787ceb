// The player's guide lists the default campaign's units with their prices:
// the table must say what the pack says, unit for unit.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "data/Progress.h"
#include "data/TestIni.h"
#include "fixtures/data/DataWorld.h"
#include "game/Almanac.h"
#include "main/GameFacts.h"

namespace {

using datatest::DataWorld;

// Reads a file by its path from the folder above the tests. A file that cannot be opened gives
// empty text, which is why the caller asserts that both texts are not empty.
std::string Source(const std::string& rel)
{
    std::ifstream in(std::string(TESMAR_TEST_DIR) + "/../" + rel, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trim(const std::string& s)
{
    // Text of blanks alone finds no first character and gives an empty string, so b is used only
    // when both searches succeeded.
    const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

struct Row {
    int price = 0;
    bool starting = false;
};

// The rows of the table headed "| Defender | Price |", by name.
std::map<std::string, Row> UnitsTable(const std::string& doc)
{
    std::map<std::string, Row> rows;
    std::istringstream in(doc);
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("| Defender | Price |")) {
            inTable = true;
            continue;
        }
        if (!inTable || line.starts_with("|---"))
            continue;
        // The first line without a bar ends the table, so later tables in the guide are not read.
        if (!line.starts_with("|"))
            break;
        std::vector<std::string> cells;
        // The leading bar is cut off, or the first cell would be empty and the name would land in
        // cells[1].
        std::istringstream cellsIn(line.substr(1));
        for (std::string cell; std::getline(cellsIn, cell, '|');)
            cells.push_back(Trim(cell));
        // Three cells are needed because cells[2] is read below.
        if (cells.size() < 3)
            continue;
        rows[cells[0]] = {std::atoi(cells[1].c_str()), cells[2].find("you start with it") != std::string::npos};
    }
    return rows;
}

TEST(DocsUnitsTable, SaysWhatTheDefaultCampaignSays)
{
    const std::string doc = Source("docs/playing.md"), pack = Source("content/campaign/test.ini");
    ASSERT_FALSE(doc.empty());
    ASSERT_FALSE(pack.empty());
    std::map<std::string, Row> table = UnitsTable(doc);
    ASSERT_FALSE(table.empty()) << "no table of defenders in docs/playing.md";

    DataWorld w;
    w.Write("test.ini", pack);
    LoadTestIni(*w.dlg, w.dlg->m_state.m_strIniPath);
    std::vector<int32_t> starting;
    ReadObtainedKinds(*w.dlg, w.dlg->m_state.m_strIniPath, starting);
    // The starting kinds have to be in the state before the almanac entries are built, since e.met
    // is compared with the table's starting mark.
    w.dlg->m_state.m_obtained = starting;
    const KindTexts texts = ReadKindTexts(w.ini, w.dlg->m_state.m_strIniPath);
    for (const AlmanacEntry& e : AlmanacEntries(w.dlg->m_state, {})) {
        if (e.enemy)
            continue;
        const auto text = texts.find(e.code);
        ASSERT_NE(text, texts.end()) << "kind " << e.code << " has no name";
        const std::string& name = text->second.name;
        const auto row = table.find(name);
        if (row == table.end()) {
            ADD_FAILURE() << name << " (kind " << e.code << ") is missing from the table";
            continue;
        }
        EXPECT_EQ(row->second.price, e.figures.price) << name;
        EXPECT_EQ(row->second.starting, e.met) << name << ": whether you start with it";
        // Matched rows are taken out, so whatever is left after the loop names a unit the pack
        // does not have. Without this, only missing units would be noticed, not surplus ones.
        table.erase(row);
    }
    for (const auto& [name, row] : table)
        ADD_FAILURE() << "the table lists " << name << ", which is no unit of the pack";
}

}  // namespace

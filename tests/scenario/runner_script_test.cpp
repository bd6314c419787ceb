// The headless runner as its users see it: the script, the exit status, the
// state line and the command line of the executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/CKivDlg.h"
#include "main/CommandLine.h"
#include "main/HeadlessScript.h"
#include "main/HeadlessSession.h"
#include "main/StateDump.h"
#include "support/Fixture.h"

namespace {

// A small JSON reader that only checks the syntax and remembers the keys of
// the outermost object.
class JsonCheck {
public:
    // The text is copied into m_s, so a checker may be built from a temporary, as the tests do
    // with a substr result.
    explicit JsonCheck(const std::string& text) : m_s(text) {}
    // Succeeds when one value and the blanks around it use up the whole text. For "{} {}" the
    // first value ends at position 2, the blank moves m_at to 3, and 3 is not the size 5, so the
    // answer is false. m_at is not set back, so a checker is good for one call.
    bool Whole()
    {
        Blank();
        if (!Value(0))
            return false;
        Blank();
        return m_at == m_s.size();
    }
    // Keys in the order of the text, with repeats kept: a caller finds a doubled key by comparing
    // this size with that of a set. Keys read before a syntax error stay in here too.
    std::vector<std::string> topKeys;

private:
    // Picks the reader by the first character after the blanks. depth is 0 for the outermost value
    // and grows by one per nesting; beyond 64 the text is refused, which bounds the recursion. On
    // false, m_at stays where reading stopped, since the failure goes straight up to Whole.
    bool Value(int depth)
    {
        Blank();
        if (m_at >= m_s.size() || depth > 64)
            return false;
        const char c = m_s[m_at];
        if (c == '{')
            return Object(depth);
        if (c == '[')
            return Array(depth);
        if (c == '"') {
            std::string ignored;
            return String(ignored);
        }
        // A word that does not match falls through to Number. That is how "nan" is refused: it is
        // none of the three words and does not start with a digit.
        for (const char* word : {"true", "false", "null"})
            if (m_s.compare(m_at, std::char_traits<char>::length(word), word) == 0) {
                m_at += std::char_traits<char>::length(word);
                return true;
            }
        return Number();
    }
    // Entered with m_at on the opening brace. Keys are recorded at depth 0 alone, so in {"b":
    // {"c": []}} the list gets b but not c, and objects inside an outermost array add nothing.
    bool Object(int depth)
    {
        ++m_at;
        Blank();
        if (Eat('}'))
            return true;
        // After a comma the loop demands another key, so {"a": 1,} fails: String meets the closing
        // brace where it needs a quote. The empty object has to be let through before the loop for
        // the same reason.
        do {
            Blank();
            std::string key;
            if (!String(key))
                return false;
            if (depth == 0)
                topKeys.push_back(key);
            Blank();
            if (!Eat(':') || !Value(depth + 1))
                return false;
            Blank();
        } while (Eat(','));
        return Eat('}');
    }
    bool Array(int depth)
    {
        ++m_at;
        Blank();
        if (Eat(']'))
            return true;
        // Same rule as for objects: the comma in "[1, ]" promises a value, and Value finds the
        // bracket instead.
        do {
            if (!Value(depth + 1))
                return false;
            Blank();
        } while (Eat(','));
        return Eat(']');
    }
    // Reads a quoted string and appends its characters to out. Escapes are not translated: the
    // backslash is dropped and the character after it kept, so q\"x is stored as q"x.
    bool String(std::string& out)
    {
        if (!Eat('"'))
            return false;
        while (m_at < m_s.size() && m_s[m_at] != '"') {
            // Raw control characters are not allowed inside a JSON string. Without the cast, bytes
            // of 0x80 and up would be negative where char is signed, and UTF-8 text would be
            // refused as control characters.
            if (static_cast<unsigned char>(m_s[m_at]) < 0x20)
                return false;
            // Stepping over the backslash here keeps an escaped quote from ending the loop. If the
            // backslash is the last character, the terminating null is read next and the missing
            // closing quote then makes the string fail.
            if (m_s[m_at] == '\\')
                ++m_at;
            out += m_s[m_at++];
        }
        return Eat('"');
    }
    // For -2.5e-3 the steps take the minus, 2, the point with 5, the e, the second minus and 3.
    // The fraction and the exponent are optional, but once a point or an e is there, digits must
    // follow it.
    bool Number()
    {
        const size_t begin = m_at;
        Eat('-');
        if (!Digits())
            return false;
        if (Eat('.') && !Digits())
            return false;
        if (m_at < m_s.size() && (m_s[m_at] == 'e' || m_s[m_at] == 'E')) {
            ++m_at;
            // An exponent may have one sign: the minus is tried only when there was no plus, so
            // "1e+-3" fails at Digits.
            if (!Eat('+'))
                Eat('-');
            if (!Digits())
                return false;
        }
        return m_at > begin;
    }
    // Needs at least one digit; a run of none returns false and leaves m_at unmoved.
    bool Digits()
    {
        const size_t begin = m_at;
        // std::isdigit takes a value in the range of unsigned char or EOF, so a negative char has
        // to be cast first; Blank does the same for std::isspace.
        while (m_at < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_at])))
            ++m_at;
        return m_at > begin;
    }
    // Moves on only when the character matches. Callers can therefore try an optional sign, comma
    // or bracket without having to step back, and the end of the text counts as no match.
    bool Eat(char c)
    {
        if (m_at < m_s.size() && m_s[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    void Blank()
    {
        while (m_at < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_at])))
            ++m_at;
    }
    const std::string m_s;
    // The one reading position shared by all the readers. It only moves forward; no reader goes
    // back to try another reading.
    size_t m_at = 0;
};

// The later tests rely on this checker to judge the state and trace lines, so it must be shown to
// fail as well as to pass.
TEST(RunnerScript, TheJsonCheckItselfRejectsBrokenText)
{
    for (const char* bad : {"{", "{\"a\": }", "[1, ]", "{\"a\": 1,}", "{\"a\": nan}", "{} {}", "[\"x]"}) {
        JsonCheck check(bad);
        EXPECT_FALSE(check.Whole()) << bad;
    }
    // One text that goes through each kind of value except false: a signed number with fraction
    // and exponent, an escaped quote, an empty array and a nested object whose key c must stay out
    // of topKeys.
    JsonCheck good(R"({"a": [1, -2.5e-3, true, null, "q\"x"], "b": {"c": []}})");
    EXPECT_TRUE(good.Whole());
    EXPECT_EQ(good.topKeys, (std::vector<std::string>{"a", "b"}));
}

TEST(RunnerScript, ALineItCannotReadIsNamedByItsNumber)
{
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait\n", "script line 1: wait takes one whole number of milliseconds"},
        {"# fine\n\nwait -5\n", "script line 3: wait takes one whole number of milliseconds"},
        {"wait 1.5\n", "script line 1: wait takes one whole number of milliseconds"},
        {"move 1\n", "script line 1: move takes X Y"},
        {"move 1 2 1\n", "script line 1: move takes X Y"},
        {"state\npress 1 2 3\n", "script line 2: BUTTON is 1 (left) or 2 (right)"},
        {"release x 2\n", "script line 1: release takes X Y [BUTTON]"},
        {"key f1\n", "script line 1: unknown key name 'f1' (enter, escape, delete or a letter)"},
        {"key z alt\n", "script line 1: key takes NAME [ctrl]"},
        {"wheel 2\n", "script line 1: wheel takes nothing"},
        {"wait 10\r\nwait 10\r\njump\r\n", "script line 3: unknown command 'jump'"},
        // A window timer counts 32-bit milliseconds; a longer wait would never end.
        {"wait 2147483648\n", "script line 1: wait takes at most 2147483647 milliseconds"},
        {"wait 10\nwait 1000000000000000\n", "script line 2: wait takes at most 2147483647 milliseconds"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.script);
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(ParseScript(in, commands, error)) << c.script;
        // The message is compared whole, so a changed wording in the parser has to be changed in
        // this table too.
        EXPECT_EQ(error, c.message) << c.script;
    }
}

TEST(RunnerScript, EveryCommandIsReadWithItsArguments)
{
    // Eleven lines give nine commands, because the comment and the empty line give none. Leading
    // blanks and a carriage return around "wait 250" must not matter.
    std::istringstream in("# a comment\n\n  wait 250\r\nmove 1.5 -2\npress 3 4\nrelease 3 4 2\nkey enter\n"
                          "key z ctrl\nwheel\nstate\nclose\n");
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(ParseScript(in, c, error)) << error;
    ASSERT_EQ(c.size(), 9u);
    using Op = ScriptCommand::Op;
    EXPECT_EQ(c[0].op, Op::Wait);
    // A wait carries its milliseconds in x, the field that holds the horizontal position for a
    // move.
    EXPECT_EQ(c[0].x, 250);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].op, Op::Move);
    EXPECT_EQ(c[1].y, -2);
    // The press names no button and gets 1, the left one; the release below names 2.
    EXPECT_EQ(c[2].button, 1);
    EXPECT_EQ(c[3].op, Op::Release);
    EXPECT_EQ(c[3].button, 2);
    EXPECT_EQ(c[4].key, "enter");
    EXPECT_FALSE(c[4].ctrl);
    EXPECT_TRUE(c[5].ctrl);
    EXPECT_EQ(c[6].op, Op::Wheel);
    EXPECT_EQ(c[7].op, Op::State);
    EXPECT_EQ(c[8].op, Op::Close);
}

TEST(RunnerScript, StateIsOneJsonLineWithEveryMemberAndTheClock)
{
    fixture::GameFolder folder;
    fixture::Run run(folder, false);
    std::istringstream script("wait 250\nmove 2.25 1.5\nstate\nclose\nstate\n");
    std::ostringstream out, err;
    // State lines go to out and complaints to err. A script that ran through returns 0 and leaves
    // err empty.
    EXPECT_EQ(RunScript(*run.session, script, out, err), 0);
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    std::vector<std::string> states;
    for (std::string line; std::getline(lines, line);)
        states.push_back(line);
    ASSERT_EQ(states.size(), 2u);  // after a close the last state can still be asked for
    JsonCheck check(states[0]);
    ASSERT_TRUE(check.Whole()) << states[0];
    const std::set<std::string> keys(check.topKeys.begin(), check.topKeys.end());
    // A set drops repeats, so a key written twice makes it smaller than the list. The syntax check
    // alone would accept such a line.
    EXPECT_EQ(keys.size(), check.topKeys.size()) << "a key twice";
    // These keys must be present; a further key in the state does not fail the test. A member that
    // is renamed or dropped does.
    for (const char* key :
         {"t", "timers", "m_rng", "m_strDataDir", "m_strIniPath", "m_bClickUsed", "m_nAimLineObj", "m_cannon",
          "m_seed", "m_bonusItem", "m_bVisitorCursor", "m_nShakeSign", "m_nVisitorGateCount", "m_nBonusGateCount",
          "m_nVisitorObj", "m_nVisitorImage", "m_nVisitorPhase", "m_nVisitorVariant", "m_fVisitorX1",
          "m_fVisitorY1", "m_fVisitorX2", "m_fVisitorY2", "m_nMoney", "m_nMoneyImage", "m_nMoneyObj",
          "m_bFinaleRunning", "m_nFinaleFrame", "m_bLossRunning", "m_nLossFrame", "m_nOpeningFrame", "m_bPlaying",
          "m_curPass", "m_nBannerObj", "m_nSeqStep", "m_fMouseX", "m_fMouseY", "m_obtained", "m_lastSel",
          "m_nPassNum", "m_nScrProc", "m_selectionBar", "m_collectionPanel", "m_sounds", "m_kinds", "m_objects",
          "m_images", "m_passes", "m_bSaveFailureShown", "m_bRewardRecorded"})
        EXPECT_EQ(keys.count(key), 1u) << key;
    // rfind from position 0 can match at the very start only, so this checks that the clock is the
    // first key and shows the 250 milliseconds waited.
    EXPECT_EQ(states[0].rfind("{\"t\": 250, ", 0), 0u);
    EXPECT_NE(states[0].find("\"m_fMouseX\": 2.25, \"m_fMouseY\": 1.5"), std::string::npos);
    EXPECT_NE(states[0].find("\"timers\": [[7, 300], [5, 400], [2, 3000]]"), std::string::npos);
}

TEST(RunnerScript, RecordsAreWrittenFieldByFieldUnderTheirNames)
{
    fixture::GameFolder folder;
    fixture::Run run(folder, false);
    CKivDlg& dlg = run.session->Dialog();
    ObjectRecord o;
    o.code = 2;
    o.friend_ = -1;
    o.antibeat = -56;
    // 0.1 has no exact float. The state writes it as -0.100000001, nine significant digits, which
    // is enough to get the same float back.
    o.vector[0] = -0.1f;
    // The three numbers of a frame are written as a plain array without names; the spawn entries,
    // the images and the sounds below are written the same way.
    o.frames = {{100, 50, 3}, {200, 0, 4}};
    dlg.m_state.m_objects.push_back(o);
    dlg.m_state.m_curPass.spawns = {{2, 5, 3, 10}};
    dlg.m_state.m_curPass.enco = 7;
    PanelSlot slot;
    slot.kind = 2;
    slot.path = {{0.5f, -0.25f}};
    dlg.m_state.m_selectionBar.slots.push_back(slot);
    dlg.m_state.m_images.push_back({11, 3, 2});
    // The third number of a sound is shown as true or false, not as the number: -1 has to come out
    // as false.
    dlg.m_state.m_sounds.push_back({20000, 4, -1});
    const std::string state = run.session->State();
    JsonCheck check(state);
    ASSERT_TRUE(check.Whole());
    // The parts are pieces of the text, and several run on to the comma or to the next key. They
    // therefore fix the order of neighbouring keys as well as the values. createstar 60 and
    // createtime 3 are a fresh record's values, not set above.
    for (const char* part : {
             R"("m_objects": [{"code": 2, "objectId": 0, "movetype": 0, "timeunit": 0, "friend": -1, "beat": 0, "antibeat": -56, )",
             R"("vector": [-0.100000001, 0, 0], )",
             R"("frames": [[100, 50, 3], [200, 0, 4]], )",
             R"("createstar": 60, "createtime": 3, )",
             R"("m_curPass": {"spawns": [[2, 5, 3, 10]], "enco": 7}, )",
             R"("path": [[0.5, -0.25]]}], "labels": [])",
             R"("m_images": [[11, 3, 2]], )",
             R"("m_sounds": [[20000, 4, false]], )",
         })
        EXPECT_NE(state.find(part), std::string::npos) << part;
    run.session->Dialog().m_state.m_objects.clear();  // keep the closing save out of this test
    run.session->Dialog().m_state.m_selectionBar.slots.clear();
}

// The cannon, the seed and the bonus item have records of their own, but the
// state shows each as the object record it always was: every field under the
// key that held it, the rest at a fresh record's values.
TEST(RunnerScript, TheCannonSeedAndBonusItemKeepTheKeysTheyWereDumpedUnder)
{
    fixture::GameFolder folder;
    fixture::Run run(folder, false);
    CKivDlg& dlg = run.session->Dialog();
    // The numbers differ so that each can be traced to its key: image 5 appears as attackState,
    // aimAngle 0.5 as speed, and aimStep as vector. The two flags give the 1 under code and the 1
    // under stepMs.
    dlg.m_state.m_cannon = {.placed = true, .objectId = 4, .image = 5, .shown = true, .cx = -0.5f, .cy = 0.5f, .cz = 2,
                    .aimAngle = 0.5f, .aimStep = {0.25f, -0.5f, 0}};
    // The three images land under three unrelated keys: 11 as attackState, 12 as pauseMs and 13 as
    // beatslow. step becomes vector, and the flags show as 1.
    dlg.m_state.m_seed = {.loaded = true, .objectId = 9, .flightImage = 11, .flightImage2 = 12, .hitImage = 13,
                  .inFlight = true, .hiddenAfterHit = true, .cx = 1.5f, .cy = 2.5f, .cz = 3, .step = {0.75f, 0.125f, 0}};
    // Here stepMs holds the phase 7, attackState the phaseTicks 3, pauseMs the image 22 and speed
    // the turned 1.25, so one key means different things in the three records.
    dlg.m_state.m_bonusItem = {.present = true, .objectId = 21, .fallingImage = 22, .shown = true, .phase = 7,
                       .phaseTicks = 3, .turned = 1.25f, .cx = 3.375f, .cy = 4.375f, .cz = 2};
    const std::string state = run.session->State();
    ASSERT_TRUE(JsonCheck(state).Whole());
    // Cuts one record out of the state, from its key to the first closing brace. That works
    // because such a record holds arrays but no inner object. An unknown key gives an empty
    // string, which the test below stops on.
    auto record = [&](const std::string& key) {
        const size_t from = state.find("\"" + key + "\": {");
        return from == std::string::npos ? std::string() : state.substr(from, state.find('}', from) - from + 1);
    };
    // Keys that none of the three records fills; they must still be written, at zero.
    const std::string fresh = R"("isFree": 0, "reserved1": 0, "attackbnd": 0, )";
    const struct {
        const char* key;
        std::vector<std::string> parts;
    } cases[] = {
        {"m_cannon",
         {R"("m_cannon": {"code": 1, "objectId": 4, "movetype": 0, )", R"("speed": 0.5, )",
          R"("vector": [0.25, -0.5, 0], )", R"("stepMs": 1, "attackState": 5, "targetId": 0, "pauseMs": 0, )",
          R"("cx": -0.5, "cy": 0.5, "cz": 2, "weaponzvalue": 0, "beatslow": 0, )",
          R"("createstar": 60, "createtime": 3, )", fresh}},
        {"m_seed",
         {R"("m_seed": {"code": 1, "objectId": 9, "movetype": 0, )", R"("speed": 0, )",
          R"("vector": [0.75, 0.125, 0], )", R"("stepMs": 1, "attackState": 11, "targetId": 1, "pauseMs": 12, )",
          R"("cx": 1.5, "cy": 2.5, "cz": 3, "weaponzvalue": 0, "beatslow": 13, )", fresh}},
        {"m_bonusItem",
         {R"("m_bonusItem": {"code": 1, "objectId": 21, "movetype": 0, )", R"("speed": 1.25, )",
          R"("vector": [0, 0, 0], )", R"("stepMs": 7, "attackState": 3, "targetId": 1, "pauseMs": 22, )",
          R"("cx": 3.375, "cy": 4.375, "cz": 2, "weaponzvalue": 0, "beatslow": 0, )", fresh}},
    };
    for (const auto& c : cases) {
        const std::string text = record(c.key);
        ASSERT_FALSE(text.empty()) << c.key;
        for (const std::string& part : c.parts)
            EXPECT_NE(text.find(part), std::string::npos) << c.key << ": " << part << "\n" << text;
    }
}

// --state-keys: a state line that holds some keys holds them exactly as the
// whole state writes them, in the whole state's order, whatever order they
// are named in; a list of records named with fields keeps those fields.
TEST(RunnerScript, AStateOfSomeKeysHoldsThemAsTheWholeStateWritesThem)
{
    fixture::GameFolder folder;
    fixture::Run run(folder, false);
    CKivDlg& dlg = run.session->Dialog();
    ObjectRecord o;
    o.code = 2;
    o.friend_ = -1;
    o.x1 = 4.25f;
    o.frames = {{100, 50, 3}};
    // The second record is a fresh one, to show that a choice of fields applies to each record of
    // the list: its x1 comes out as 0 beside the 4.25 of the first.
    dlg.m_state.m_objects = {o, ObjectRecord{}};
    dlg.m_state.m_nMoney = 725;
    run.session->Wait(250);
    // Taken after the wait, and the time does not move again in this test, so the partial states
    // below can be compared with it character by character.
    const std::string whole = run.session->State();
    // The text of one key and its value in the whole state, up to the next key (none: the last).
    auto value = [&](const std::string& key, const std::string& next) {
        // The quotes and the colon belong to the search text, so m_nMoney does not stop at
        // m_nMoneyImage. With an empty next the value runs to the end less one character, the
        // closing brace of the state. A key that is not found gives "?", which fails the
        // comparison instead of throwing.
        const size_t from = whole.find("\"" + key + "\": ");
        const size_t to = next.empty() ? whole.size() - 1 : whole.find(", \"" + next + "\": ", from);
        return from == std::string::npos || to == std::string::npos ? std::string("?") : whole.substr(from, to - from);
    };
    // "m_nMoney,t" is named backwards and still comes out with t first. Fields follow the record's
    // order too: x1, code, friend gives code, friend, x1.
    const struct Case {
        const char* list;
        std::string expected;
    } cases[] = {
        {"m_nMoney,t", "{\"t\": 250, " + value("m_nMoney", "m_nMoneyImage") + "}"},
        {"timers,m_rng,m_objects",
         "{" + value("m_objects", "m_images") + ", " + value("m_rng", "timers") + ", " + value("timers", "") + "}"},
        {"m_objects.x1,m_objects.code,m_objects.friend",
         R"({"m_objects": [{"code": 2, "friend": -1, "x1": 4.25}, {"code": 0, "friend": 0, "x1": 0}]})"},
        // Named whole as well as by a field: whole.
        {"m_objects.x1,m_objects", "{" + value("m_objects", "m_images") + "}"},
        // The shovel, the pass select, the endless waves and the difficulty stay out when they are off.
        {"t,shovel,passSelect,endless,difficulty", "{\"t\": 250}"},
    };
    for (const Case& c : cases) {
        StateKeys keys;
        std::string error;
        ASSERT_TRUE(ReadStateKeys(c.list, keys, error)) << c.list << ": " << error;
        const std::string part = DumpState(dlg, run.session->Timers(), &keys);
        EXPECT_EQ(part, c.expected) << c.list;
        EXPECT_TRUE(JsonCheck(part).Whole()) << part;
    }
    // Without keys the dump is the whole state again, equal to the text taken before the loop, so
    // the partial dumps changed nothing.
    EXPECT_EQ(DumpState(dlg, run.session->Timers()), whole);
    dlg.m_state.m_objects.clear();  // keep the closing save out of this test
}

TEST(RunnerScript, StateKeysAreReadFromTheCommandLineOfTheHeadlessRunner)
{
    // An empty error means the arguments must be accepted. With several items the message names
    // the one that is wrong: m_objects.speed passes and x9 is reported.
    const struct Case {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"tesmar", "--headless", "--state-keys", "t,m_nMoney,m_objects.x1"}, ""},
        {{"tesmar", "--headless", "--state-keys", "m_kinds.code"}, ""},
        {{"tesmar", "--state-keys", "t"}, "--state-keys needs --headless"},
        {{"tesmar", "--headless", "--state-keys"}, "--state-keys needs a value"},
        {{"tesmar", "--headless", "--state-keys", ""},
         "--state-keys takes a list of keys separated by commas, with no empty item"},
        {{"tesmar", "--headless", "--state-keys", "t,"},
         "--state-keys takes a list of keys separated by commas, with no empty item"},
        {{"tesmar", "--headless", "--state-keys", "t,money"}, "--state-keys: the state has no key 'money'"},
        {{"tesmar", "--headless", "--state-keys", "m_objects.speed,m_objects.x9"},
         "--state-keys: an object record has no field 'x9'"},
        {{"tesmar", "--headless", "--state-keys", "m_nMoney.x1"},
         "--state-keys: only m_kinds and m_objects take record fields, not 'm_nMoney'"},
    };
    for (const Case& c : cases) {
        // Names the last argument of the case when a check fails, since the checks themselves do
        // not show which case ran.
        SCOPED_TRACE(c.args.back());
        CommandLine cl;
        std::string error;
        std::vector<char*> argv;
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        // argv holds pointers to string literals with the const cast away to fit the type of
        // main's argument, so the parser must not write through them.
        EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cl, error), *c.error == 0);
        EXPECT_EQ(error, c.error);
        if (*c.error == 0) {
            EXPECT_TRUE(cl.stateKeys.has_value());
        }
    }
}

// Runs the executable with `args`, feeding `input`; the exit status and standard output.
struct Result {
    // Stays -1 when the command could not be started or did not end by a normal exit, so it cannot
    // be mistaken for an exit status.
    int status = -1;
    std::string out;
};

// args goes to the shell as it is, so callers put single quotes around their paths. errFile is
// emptied at each run, which lets a test use one file for several runs and read the last message
// alone.
Result Tesmar(const std::string& args, const std::string& input, const std::string& errFile)
{
    const std::string exe = std::string(TESMAR_BINARY_DIR) + "/tesmar";
    fixture::TempDir dir;
    fixture::WriteFile(dir / "in.txt", input);
    // The slash that joins folder and file name binds tighter than the plus, so each path is
    // complete before it is put between the quotes.
    const std::string command = "'" + exe + "' " + args + " < '" + dir / "in.txt" + "' 2> '" + errFile + "'";
    Result r;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return r;
    std::array<char, 4096> buf{};
    // Reads until the program closes its output, and only then calls pclose: a long output would
    // otherwise fill the pipe and the program could not finish.
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;)
        r.out.append(buf.data(), n);
    const int rc = ::pclose(p);
    // pclose gives a wait status, not an exit code. It has to be taken apart before it can be
    // compared with 0 or 2.
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}

TEST(RunnerScript, TheExecutableStopsOnABadLineBeforePlayingAnything)
{
    fixture::GameFolder folder;
    folder.Write("test.ini", "[setting]\npassnum=1\n");
    const std::string err = folder.dir / "err.txt";
    const std::string common =
        "--headless --resources '" + folder.resources() + "' --documents '" + folder.documents() + "' ";
    const Result bad = Tesmar(common + "--script -", "wait 100\nstate\nwait soon\n", err);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(fixture::ReadFile(err), "tesmar: script line 3: wait takes one whole number of milliseconds\n");
    EXPECT_FALSE(fixture::Exists(folder.dataDir()));  // the game never started

    const Result good = Tesmar(common + "--script - --trace '" + folder.dir / "trace.jsonl" + "'",
                               "wait 100\nstate\n", err);
    EXPECT_EQ(good.status, 0);
    // The newline is cut off here and checked by itself below.
    JsonCheck check(good.out.substr(0, good.out.size() - 1));
    EXPECT_TRUE(check.Whole()) << good.out;
    EXPECT_EQ(good.out.back(), '\n');
    // The run put test.ini into the data folder, and its text is the same as in the resources.
    EXPECT_EQ(fixture::ReadFile(folder.dataDir() + "/test.ini"), "[setting]\npassnum=1\n");
    std::istringstream trace(fixture::ReadFile(folder.dir / "trace.jsonl"));
    int traced = 0;
    for (std::string line; std::getline(trace, line); ++traced) {
        JsonCheck lineCheck(line);
        ASSERT_TRUE(lineCheck.Whole()) << line;
        // The keys are compared as a list, so their order in a trace line counts as well.
        ASSERT_EQ(lineCheck.topKeys, (std::vector<std::string>{"t", "op", "args", "ret"})) << line;
    }
    // An empty trace would pass the loop without a single check; this makes sure there were lines
    // to look at.
    EXPECT_GT(traced, 20);
}

TEST(RunnerScript, TheLongestWaitIsRead)
{
    std::istringstream in("wait 2147483647\n");
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseScript(in, commands, error)) << error;
    ASSERT_EQ(commands.size(), 1u);
    // 2147483647 is 2^31 - 1, the last value allowed; one more is refused in the table of bad
    // lines. A double holds it exactly, while a float would round it up to 2147483648.
    EXPECT_EQ(commands[0].x, 2147483647.0);
}

TEST(RunnerScript, AResourcesFolderThatIsNotThereIsAnError)
{
    fixture::GameFolder folder;
    folder.Write("test.ini", "[setting]\npassnum=1\n");
    const std::string err = folder.dir / "err.txt";
    // Nothing creates this folder. The documents folder is a good one, so the error can come from
    // the resources alone.
    const std::string missing = folder.dir / "nowhere";
    const Result r = Tesmar("--headless --resources '" + missing + "' --documents '" + folder.documents() +
                            "' --script -", "wait 100\n", err);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(fixture::ReadFile(err),
              "tesmar: the resources folder " + missing + " does not exist or is not a folder\n");
    EXPECT_FALSE(fixture::Exists(folder.dataDir()));  // nothing started, nothing copied
    // A file where the folder should be is refused the same way.
    const Result file = Tesmar("--headless --resources '" + folder.resources() + "/test.ini' --documents '" +
                               folder.documents() + "' --script -", "wait 100\n", err);
    EXPECT_EQ(file.status, 2);
}

TEST(RunnerScript, AFileSizeLimitMakesTheSaveFailWithAMessageNotKillTheGame)
{
    // Under a small file-size limit the closing save cannot be written; the
    // game must report it and end normally rather than die of the signal.
    fixture::GameFolder folder;
    std::string big = "[setting]\npassnum=1\n; ";
    // 200 KiB of padding on a line that starts with a semicolon, which makes the file larger than
    // the limit set below.
    big.append(200 * 1024, 'x');
    folder.Write("test.ini", big + "\n");
    const std::string err = folder.dir / "err.txt";
    const Result r = Tesmar("--headless --resources '" + folder.resources() + "' --documents '" +
                            folder.documents() + "' --script -", "wait 100\n", err);
    // The same file without the limit has to work first; otherwise a failure below could be blamed
    // on its size alone.
    ASSERT_EQ(r.status, 0);
    const std::string exe = std::string(TESMAR_BINARY_DIR) + "/tesmar";
    fixture::WriteFile(folder.dir / "in.txt", "wait 100\n");
    // The limit is set inside a script so that it binds that shell and the game but not the test
    // program. The shell counts in blocks of 512 or 1024 bytes, so 64 means 32 or 64 KiB, below
    // the 200 KiB either way. docs2 is a new documents folder, so the first-run copy is made again
    // under the limit.
    fixture::WriteFile(folder.dir / "run.sh",
                       "ulimit -f 64\n'" + exe + "' --headless --resources '" + folder.resources() +
                       "' --documents '" + folder.dir / "docs2" + "' --script - < '" + folder.dir / "in.txt" +
                       "' > /dev/null 2> '" + err + "'\necho $? > '" + folder.dir / "rc.txt" + "'\n");
    // This is the status of the script, whose last command is the echo. The game's own status is
    // in rc.txt.
    ASSERT_EQ(std::system(("sh '" + folder.dir / "run.sh" + "'").c_str()), 0);
    // A shell reports a death by signal as 128 plus the signal's number; the file-size signal is
    // 25 on Linux, hence 153.
    EXPECT_EQ(fixture::ReadFile(folder.dir / "rc.txt"), "0\n");  // 153 when the signal kills it
    // The first-run copy of the too-large test.ini failed, and no piece of it was left behind.
    EXPECT_FALSE(fixture::Exists(folder.dir / "docs2/Tesmar3DSet/test.ini"));
}

TEST(RunnerScript, HelpVersionAndABadCommandLine)
{
    fixture::TempDir dir;
    const std::string err = dir / "err.txt";
    const Result help = Tesmar("--help", "", err);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless [--resources DIR] [--documents DIR] [--script FILE|-] [--trace FILE]"),
              std::string::npos);
    for (const char* option : {"--record FILE", "--replay FILE"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const Result version = Tesmar("--version", "", err);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("tesmar ", 0), 0u);
    // Unknown options, a missing value and options that do not go together must all end with
    // status 2.
    for (const char* args : {"--bogus", "--headless --resources", "--script x.txt", "--headless --check",
                             "--record", "--headless --record x.txt", "--check --replay x.txt",
                             "--reset-progress --record x.txt", "--record x.txt --replay y.txt"}) {
        const Result r = Tesmar(args, "", err);
        EXPECT_EQ(r.status, 2) << args;
        const std::string message = fixture::ReadFile(err);
        // Exactly one line of complaint: neither silence nor the whole help text.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

TEST(RunnerScript, TheExecutableWritesOnlyTheStateKeysAskedFor)
{
    fixture::GameFolder folder;
    // Before any pass is set up the state holds its starting values: money 500, pass 1.
    folder.Write("test.ini", "[setting]\npassnum=3\nmoney=640\n");
    const std::string err = folder.dir / "err.txt";
    const std::string common =
        "--headless --resources '" + folder.resources() + "' --documents '" + folder.documents() + "' --script - ";
    // The keys are named in another order than they are written: t comes first in the output, then
    // the money, then the pass.
    const Result r = Tesmar(common + "--state-keys m_nPassNum,t,m_nMoney", "wait 100\nstate\n", err);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"t\": 100, \"m_nMoney\": 500, \"m_nPassNum\": 1}\n");
    const Result bad = Tesmar(common + "--state-keys t,m_money", "wait 100\nstate\n", err);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    // The executable puts its name before the parser's message and the hint at --help after it;
    // the parser itself returns the text between them.
    EXPECT_EQ(fixture::ReadFile(err), "tesmar: --state-keys: the state has no key 'm_money' (try --help)\n");
}

}  // namespace

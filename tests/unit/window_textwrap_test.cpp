// Long texts of the overlay in lines: English at spaces, Chinese between
// characters but never before its closing punctuation, a word too long for
// the width alone on its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/TextWrap.h"

namespace {

// One unit a byte of ASCII, two a Chinese character (three bytes in UTF-8).
double Measure(const std::string& s)
{
    double w = 0;
    for (unsigned char c : s)
        w += c < 0x80 ? 1 : (c & 0xC0) == 0xC0 ? 2 : 0;
    return w;
}

struct WrapCase {
    const char* name;
    std::string text;
    double width;
    std::vector<std::string> lines;
};

TEST(TextWrap, CutsEachLanguageWhereItBreaks)
{
    const WrapCase cases[] = {
        {"fits", "Sound on", 20, {"Sound on"}},
        {"at spaces", "one two three four", 9, {"one two", "three", "four"}},
        {"no trailing blanks", "aaa   bbb", 5, {"aaa", "bbb"}},
        {"a long word alone", "see /a/very/long/path now", 8, {"see", "/a/very/long/path", "now"}},
        {"lines kept", "first\nsecond line", 30, {"first", "second line"}},
        {"chinese between characters", "第一关剩余敌人", 6, {"第一关", "剩余敌", "人"}},
        {"no line starts with closing punctuation", "一二，三四。五", 6, {"一二，", "三四。", "五"}},
        {"mixed", "按 P 或空格继续", 8, {"按 P 或", "空格继续"}},
        {"empty", "", 10, {""}},
    };
    for (const WrapCase& c : cases) {
        const std::vector<std::string> got = WrapText(c.text, c.width, Measure);
        EXPECT_EQ(got, c.lines) << c.name;
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i].find(' ') != std::string::npos || got[i].size() <= 6)  // not a lone long word
                EXPECT_LE(Measure(got[i]), c.width + 1e-9) << c.name << ": " << got[i];
    }
}

}  // namespace

#include "Lettering.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

const char* const kChineseFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const char* const kChineseFontFamily = "WenQuanYi Micro Hei";

namespace {

thread_local std::string t_language;

std::mutex g_missingLock;
std::vector<std::string> g_missing;

// In the words the window's own texts use (po/zh.po): a pass is 关, the
// player's units are 守卫, the enemies 虫子. "#" stands for the number.
const std::map<std::string, std::string>& Table()
{
    static const std::map<std::string, std::string> table = {
        // The collection panel, its start button, the endless button.
        {"Choose your defenders", "选择出战守卫"},
        {"Let's go!", "开战！"},
        {"Endless", "无尽模式"},
        // A hungry unit's balloon.
        {"Feed!", "喂我！"},
        // The title, on the opening and the picture beside the executable:
        // the game's name is given the way Chinese releases give a foreign
        // name, by its sound.
        {"TESMAR", "泰斯玛"},
        {"defend the garden", "保卫花园"},
        {"click to skip", "点击跳过"},
        {"Loading the garden...", "花园加载中……"},
        // The finale and the failure.
        {"You saved the garden!", "花园保住了！"},
        {"All passes cleared - back to pass 1", "全部通关！从第 1 关重新开始"},
        {"The bugs got through...", "虫子冲进来了……"},
        {"Try the pass again", "再来一次！"},
        // The banners of the end of a pass and the captions of the next one.
        {"Pass cleared!", "过关！"},
        {"The garden holds.", "花园守住了。"},
        {"Get ready", "准备迎战"},
        {"More are coming...", "更多虫子正在逼近……"},
        {"Well done!", "干得漂亮！"},
        {"Your reward is on its way", "奖励马上送到"},
        {"Next up", "下一关"},
        {"Get your defenders ready", "备好你的守卫"},
        {"Pass #", "第 # 关"},
        {"Choose cards, then Let's go!", "选好卡片，点击开战！"},
    };
    return table;
}

}  // namespace

void SetLetteringLanguage(const std::string& language)
{
    t_language = language;
}

const std::string& LetteringLanguage()
{
    return t_language;
}

bool HasLetters(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

bool ChineseLettering(const std::string& english, std::string& chinese)
{
    const auto& table = Table();
    if (auto it = table.find(english); it != table.end()) {
        chinese = it->second;
        return true;
    }
    // The first run of digits stands for any number.
    const auto first = std::find_if(english.begin(), english.end(), [](unsigned char c) { return std::isdigit(c); });
    if (first == english.end())
        return false;
    const auto last = std::find_if(first, english.end(), [](unsigned char c) { return !std::isdigit(c); });
    const std::string number(first, last);
    const std::string pattern = std::string(english.begin(), first) + "#" + std::string(last, english.end());
    auto it = table.find(pattern);
    if (it == table.end())
        return false;
    chinese = it->second;
    chinese.replace(chinese.find('#'), 1, number);
    return true;
}

void NoteMissingLettering(const std::string& english)
{
    std::lock_guard<std::mutex> hold(g_missingLock);
    if (std::find(g_missing.begin(), g_missing.end(), english) == g_missing.end())
        g_missing.push_back(english);
}

std::vector<std::string> MissingLettering()
{
    std::lock_guard<std::mutex> hold(g_missingLock);
    return g_missing;
}

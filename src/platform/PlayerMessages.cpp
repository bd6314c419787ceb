/*
 * Fills message templates with arguments and, in the other direction, recovers the arguments from
 * a finished text. Both go through Cut, which splits a template so that literal i + 1 follows
 * place i. Filling joins the pieces in order; matching finds the literals in the text and takes
 * what lies between them.
 */
#include "platform/PlayerMessages.h"

#include <cctype>

namespace {

// The template cut at its places: literal pieces and the place numbers between them.
struct Pieces {
    std::vector<std::string> literals;  // one more than places
    std::vector<int> places;
};

Pieces Cut(const std::string& templ)
{
    Pieces p;
    std::string literal;
    for (size_t i = 0; i < templ.size(); ++i) {
        if (templ[i] == '{') {
            size_t j = i + 1;
            while (j < templ.size() && std::isdigit(static_cast<unsigned char>(templ[j])))
                ++j;
            // Without a digit and a closing brace it is plain text: "{}", "{a}" and "{1" stay
            // literal.
            if (j > i + 1 && j < templ.size() && templ[j] == '}') {
                p.literals.push_back(literal);
                literal.clear();
                p.places.push_back(std::stoi(templ.substr(i + 1, j - i - 1)));
                i = j;
                continue;
            }
        }
        literal += templ[i];
    }
    // Pushed even when empty, so literals[0] exists for every template.
    p.literals.push_back(literal);
    return p;
}

}  // namespace

namespace msg {

const std::vector<const char*>& All()
{
    static const std::vector<const char*> all{
        kProgressKeptHere, kFolderUnusable,    kNoDocumentsFolder, kFirstCopyFailed, kSaveInterrupted, kSaveUnfinished,
        kSavedGameDamaged, kSaveFailed,        kSaveFailedAtClose, kUnknownError,    kStaleCopy};
    return all;
}

}  // namespace msg

std::string FillTemplate(const std::string& templ, const std::vector<std::string>& args)
{
    const Pieces p = Cut(templ);
    std::string out = p.literals[0];
    for (size_t i = 0; i < p.places.size(); ++i) {
        const int n = p.places[i];
        out += n >= 1 && size_t(n) <= args.size() ? args[n - 1] : "{" + std::to_string(n) + "}";
        out += p.literals[i + 1];
    }
    return out;
}

bool MatchTemplate(const std::string& templ, const std::string& text, std::vector<std::string>& args)
{
    const Pieces p = Cut(templ);
    if (text.compare(0, p.literals[0].size(), p.literals[0]) != 0)
        return false;
    if (p.places.empty())
        return text == p.literals[0];
    const std::string& last = p.literals.back();
    // The length test keeps the first and last literals from sharing characters: "ab{1}ba" does
    // not match "aba".
    if (text.size() < p.literals[0].size() + last.size() ||
        text.compare(text.size() - last.size(), last.size(), last) != 0)
        return false;
    const size_t end = text.size() - last.size();
    size_t at = p.literals[0].size();
    std::vector<std::string> found(p.places.size());
    for (size_t i = 0; i < p.places.size(); ++i) {
        size_t next = end;
        if (i + 1 < p.places.size()) {
            // Each middle literal is taken at its earliest occurrence: "{1}: {2}" on "a: b: c"
            // gives "a" and "b: c".
            next = text.find(p.literals[i + 1], at);
            if (next == std::string::npos || next > end)
                return false;
        }
        // The previous literal may have run into the closing one, which leaves this place no room.
        if (next < at)
            return false;
        found[i] = text.substr(at, next - at);
        at = next + p.literals[i + 1].size();
    }
    // Arguments go by place number, not position: "{2} {1}" on "a b" gives "b", "a". Nothing is
    // written to args before this, so a failed match leaves it as it was.
    args.assign(p.places.size(), "");
    for (size_t i = 0; i < p.places.size(); ++i)
        if (p.places[i] >= 1 && size_t(p.places[i]) <= args.size())
            args[p.places[i] - 1] = found[i];
    return true;
}

#pragma once
// Message boxes in the player's language, through gettext (text domain
// "tesmar", catalogues in the `locale` folder beside the executable, made
// from po/). The game's own texts are its originals, which are Chinese; the
// player reads English by default and the originals under a zh locale.

#include <string>

// Picks the language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) and binds the catalogue folder. Call once, before any box.
void InitPlayerTexts(const std::string& localeDir);

// The text a box shows for a text the game asks to show: the first line is
// put into the player's language when it is one of the game's messages, the
// rest (file, line, section, key) stays as it is.
std::string ShownText(const std::string& gameText);

// One message of the window itself in the player's language.
std::string Translate(const char* english);

#pragma once
// Everything the window writes, in the player's language, through gettext
// (text domain "tesmar", catalogues in the `locale` folder beside the
// executable, made from po/). English is the key of every message; a player
// reads English, or Chinese when the language is Chinese (chosen in the Esc
// menu, or the system's when it says zh). Every message is marked TR() or
// N_() so xgettext finds it (make pot writes po/tesmar.pot).
//
// The game's four original messages are Chinese: the game asks to show those
// texts, the English stands for them in the catalogue (po/zh.po gives the
// originals back).

#include <string>

#include "platform/PlayerMessages.h"

// A message of the window in the player's language.
#define TR(english) Translate(english)

enum class PlayerLanguage { System, English, Chinese };

// Binds the catalogue folder and reads the system's language from the
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); the language is the
// system's until SetPlayerLanguage. Call once, before any text.
void InitPlayerTexts(const std::string& localeDir);
// Takes effect at once for every later text.
void SetPlayerLanguage(PlayerLanguage language);
// Whether the texts are Chinese (the choice, or the system's zh).
bool ChineseShown();

// The text a box shows for a text the game asks to show: the first line is
// put into the player's language when it is one of the game's messages (an
// original or a template of PlayerMessages.h), the rest (file, line, section,
// key) stays as it is.
std::string ShownText(const std::string& gameText);

// Only the game's four original messages put into the player's language,
// every other text as it is: what the window's trace records of a box.
std::string ShownOriginal(const std::string& gameText);

// One message of the window itself in the player's language.
std::string Translate(const char* english);

#pragma once
// The words drawn into pictures, in the language the pictures are being drawn
// for. The English pack is drawn first; then every picture is drawn again in
// Chinese, and only the ones that hold words are kept (below lang/zh/ of the
// pack, where the game looks for a player who reads Chinese).

#include <string>
#include <vector>

// The language of the pictures this thread draws from now on: "" for the
// English pack, "zh" for the Chinese one.
void SetLetteringLanguage(const std::string& language);
const std::string& LetteringLanguage();

// Whether a text has letters to translate ("$", "5$" and "+10" have none).
bool HasLetters(const std::string& text);

// The Chinese for an English text drawn into a picture; a number in the text
// ("Pass 12") is carried over. False when there is none.
bool ChineseLettering(const std::string& english, std::string& chinese);

// The English texts asked for in Chinese and not found, once each (from any thread).
void NoteMissingLettering(const std::string& english);
std::vector<std::string> MissingLettering();

// The Chinese font (fonts-wqy-microhei) and its family name for cairo.
extern const char* const kChineseFontFile;
extern const char* const kChineseFontFamily;

#pragma once
// The messages the game core writes for the player, as templates with
// numbered places ({1}, {2}, ...). The core fills them in English (its
// traces and standard error keep that English); the window finds the
// template a text was made from and writes it again in the player's
// language. Every template is marked N_() for xgettext (po/tesmar.pot).

#include <string>
#include <vector>

// Marks a text for the catalogue without translating it here.
#define N_(text) text

namespace msg {

inline constexpr const char* kProgressKeptHere = N_("Your progress is kept in {1} because {2}.");
inline constexpr const char* kFolderUnusable = N_("the folder {1} cannot be made or used");
inline constexpr const char* kNoDocumentsFolder = N_("no documents folder is known");
inline constexpr const char* kFirstCopyFailed = N_("the game's files could not be copied into {1} ({2}: {3})");
inline constexpr const char* kSaveInterrupted =
    N_("The last save in {1} was interrupted and cannot be completed ({2}); its record and any new copies not yet "
       "in place were removed, and every other file was kept as it is.");
inline constexpr const char* kSaveUnfinished =
    N_("The last save in {1} could not be finished ({2}); it is kept and will be tried again at the next start.");
inline constexpr const char* kSavedGameDamaged =
    N_("The saved game in {1} is damaged ({2}); {3} saved objects and {4} of their frames were left out. "
       "The rest was restored.");
inline constexpr const char* kSaveFailed =
    N_("The game could not be saved to {1}: {2}. You can keep playing, but progress since the last save "
       "will be lost when the game closes.");
// A closing save has no game left to keep playing; the next start shows it again.
inline constexpr const char* kSaveFailedAtClose =
    N_("The game could not be saved to {1} when it closed: {2}. It goes on from the last save that was written "
       "whole.");
inline constexpr const char* kUnknownError = N_("unknown error");
inline constexpr const char* kStaleCopy =
    N_("The game plays {1}, copied from {2} on the first run; their kinds or passes now differ. Run tesmar "
       "--reset-progress to play the pack's test.ini (your progress starts again).");

// A text the game writes into a picture (the opening's loading panel).
inline constexpr const char* kLoading = N_("Loading...");

// Every template above, for the window's lookup.
const std::vector<const char*>& All();

}  // namespace msg

// The template with {n} replaced by args[n-1] (a place without its argument stays as it is).
std::string FillTemplate(const std::string& templ, const std::vector<std::string>& args);
// Whether `text` was made from `templ`; its arguments into `args`.
bool MatchTemplate(const std::string& templ, const std::string& text, std::vector<std::string>& args);

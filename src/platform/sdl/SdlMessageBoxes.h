#pragma once
#include <string>
#include <vector>

#include "platform/MessageBoxes.h"

struct SDL_Window;

// Message boxes as real dialogs over the game window, in the player's
// language (PlayerTexts.h). When the dialog cannot be shown the text goes to
// standard error and waits to be drawn in the window, so no report is lost.
// A content error (a value of the data the game cannot use) is kept: the
// game cannot go on after it, and the window offers to quit.
class SdlMessageBoxes : public MessageBoxService {
public:
    void SetParent(SDL_Window* window) { m_parent = window; }
    void Show(const std::string& text) override;

    // Texts no dialog could show, oldest first; taking them empties the list.
    std::vector<std::string> TakeUndelivered();
    // The shown text of the first content error, empty when none.
    const std::string& ContentError() const { return m_contentError; }

private:
    SDL_Window* m_parent = nullptr;
    std::vector<std::string> m_undelivered;
    std::string m_contentError;
};

#pragma once
#include <string>
#include <vector>

#include "platform/MessageBoxes.h"

// Message boxes in the player's language (PlayerTexts.h), drawn by the game
// in its own window with its own fonts: the system's dialog (X11 core fonts)
// cannot write Chinese. Each text goes to standard error too and waits to be
// drawn with its OK button, so no report is lost. The game's texts are kept
// as it wrote them and put into the player's language (ShownText) when drawn,
// so a change of language reaches them too.
// A content error (a value of the data the game cannot use) is kept apart:
// the game cannot go on after it, and the window offers to quit.
class SdlMessageBoxes : public MessageBoxService {
public:
    void Show(const std::string& text) override;

    // Texts waiting to be drawn, oldest first; taking them empties the list.
    std::vector<std::string> TakeUndelivered();
    // The game's text of the first content error, empty when none.
    const std::string& ContentError() const { return m_contentError; }

private:
    std::vector<std::string> m_undelivered;
    std::string m_contentError;
};

#pragma once
#include "platform/MessageBoxes.h"

struct SDL_Window;

// Message boxes as real dialogs over the game window. The texts are UTF-8 and
// shown as they are. Without a window (or when the dialog cannot be shown) the
// text goes to standard error, so no report is lost.
class SdlMessageBoxes : public MessageBoxService {
public:
    void SetParent(SDL_Window* window) { m_parent = window; }
    void Show(const std::string& text) override;

private:
    SDL_Window* m_parent = nullptr;
};

#include "main/LostDisplay.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <iostream>

#ifdef TESMAR_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace {

std::function<void()>& Closing()
{
    static std::function<void()> closing;
    return closing;
}

#ifdef TESMAR_HAVE_X11
// Xlib ends the process when this returns, and no X call may be made from it.
int OnIoError(Display*)
{
    static std::atomic<bool> entered{false};
    if (entered.exchange(true))
        ::_exit(1);  // the closing itself reached for the display
    std::cerr << "tesmar: the connection to the display was lost; closing the game with its save" << std::endl;
    if (Closing())
        Closing()();
    std::cerr.flush();
    ::_exit(1);
}
#endif

}  // namespace

void CloseOnLostDisplay(std::function<void()> closing)
{
#ifdef TESMAR_HAVE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        return;
    Closing() = std::move(closing);
    XSetIOErrorHandler(OnIoError);
#else
    (void)closing;
#endif
}

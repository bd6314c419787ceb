/*
 * Builds each cursor on first use and keeps it by path until the object goes. A file that fails is
 * remembered as null, which shows the default cursor.
 */
#include "platform/sdl/SdlCursors.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "platform/sdl/SdlImageDecoder.h"

bool CursorHotSpot(const unsigned char* head, size_t size, int& x, int& y)
{
    // A 6-byte directory header plus one 16-byte entry.
    if (size < 22)
        return false;
    // ICONDIR: reserved 0, type 2 (cursor), count; then the first entry, whose
    // two planes/bit-count words hold the hot spot in a cursor file.
    if (head[0] != 0 || head[1] != 0 || head[2] != 2 || head[3] != 0 || (head[4] | head[5]) == 0)
        return false;
    // Little-endian words: bytes 5 and 1 give 5 + 256 = 261.
    x = head[10] | head[11] << 8;
    y = head[12] | head[13] << 8;
    return true;
}

bool ReadCursorHotSpot(const std::string& nativePath, int& x, int& y)
{
    std::ifstream in(nativePath, std::ios::binary);
    unsigned char head[22] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head))
        return false;
    return CursorHotSpot(head, sizeof head, x, y);
}

SdlCursors::~SdlCursors()
{
    // The default cursor is set first, so none of those freed below is still showing.
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [path, cursor] : m_cursors)
        if (cursor)
            SDL_FreeCursor(cursor);
}

void SdlCursors::Show(const std::string& nativePath)
{
    if (nativePath == m_shown)
        return;
    m_shown = nativePath;
    auto it = m_cursors.find(nativePath);
    if (it == m_cursors.end()) {
        SDL_Cursor* cursor = nullptr;
        if (SDL_Surface* s = LoadCheckedSurface(nativePath)) {
            int hx = 0, hy = 0;
            ReadCursorHotSpot(nativePath, hx, hy);
            // SDL refuses a hot spot outside the picture, so such a coordinate falls back to 0.
            hx = hx < s->w ? hx : 0;
            hy = hy < s->h ? hy : 0;
            cursor = SDL_CreateColorCursor(s, hx, hy);
            SDL_FreeSurface(s);
        }
        it = m_cursors.emplace(nativePath, cursor).first;
    }
    SDL_SetCursor(it->second ? it->second : SDL_GetDefaultCursor());
}

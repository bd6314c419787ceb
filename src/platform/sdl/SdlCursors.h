#pragma once
// The mouse cursors the game names by file (.cur). Each file is read once;
// the hot spot comes from the file's own header.

#include <cstddef>
#include <map>
#include <string>

struct SDL_Cursor;

class SdlCursors {
public:
    ~SdlCursors();
    // Shows the cursor of the file; a file that cannot be read leaves the
    // system's arrow. Doing it again with the same path costs nothing.
    void Show(const std::string& nativePath);

private:
    std::map<std::string, SDL_Cursor*> m_cursors;
    std::string m_shown;
};

// The hot spot of the first image of a .cur file; false when it is not one.
bool ReadCursorHotSpot(const std::string& nativePath, int& x, int& y);
// The same from the file's first `size` bytes.
bool CursorHotSpot(const unsigned char* bytes, size_t size, int& x, int& y);

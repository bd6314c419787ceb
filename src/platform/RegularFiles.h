#pragma once
// Reads that take regular files only and writes that never follow a link:
// a pack or a data folder may hold a FIFO, a device or a link planted where
// the game reads or writes. FileSystem's reads and writes go through these.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// At most this much is read of a whole file (test.ini has a lower limit of
// its own, checked before reading).
inline constexpr size_t kMaxReadBytes = size_t(256) << 20;

// Opens a regular file to read, never blocking on a FIFO or a device (those
// give -1 with errno EINVAL); `size` gets its size.
int OpenRegularFile(const std::string& nativePath, uint64_t* size = nullptr);
// A whole regular file of at most `maxBytes` (a machine path), counted as
// read, not as its size says; false for anything else.
bool ReadRegularFile(const std::string& nativePath, std::string& bytes, size_t maxBytes);
// Writes a new file under a name no one can plant in advance (created
// exclusively, with a random suffix) beside the target, flushes it and renames
// it over the target: the target is replaced, never written through a link.
bool WriteFileAtomically(const std::string& nativeTarget, std::string_view bytes, std::string* error = nullptr);

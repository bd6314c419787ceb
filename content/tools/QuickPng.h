#pragma once
// PNG files that decode quickly. The game decodes every picture of the pack
// at each start to learn whether it loads, and inflating is most of that
// time: unfiltered rows at a light deflate level inflate several times faster
// than a writer's usual choices, in files of about the same size.

#include <string>
#include <vector>

// Writes the picture held in `encoded` (a whole PNG file) to `path` again,
// with the same size, colour type and pixels, rows unfiltered and lightly
// deflated. False when `encoded` cannot be read or the file not written.
bool WriteQuickPng(const std::vector<unsigned char>& encoded, const std::string& path);

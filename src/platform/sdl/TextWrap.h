#pragma once
// Cuts a text into lines no wider than a width, for the overlay's tooltips,
// notices, message pages and help. English breaks at spaces; Chinese, which
// has none, between any two characters, but never before its closing
// punctuation. A word wider than the width stands alone on its line (a long
// path is better whole than cut). Plain logic: the caller measures.

#include <functional>
#include <string>
#include <vector>

std::vector<std::string> WrapText(const std::string& text, double maxWidth,
                                  const std::function<double(const std::string&)>& width);

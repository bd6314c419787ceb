#pragma once
// The overlay's colours (0xRRGGBBAA), one set for every page.

namespace overlay {

inline constexpr unsigned kWhite = 0xFFFFFFFF;
inline constexpr unsigned kSoft = 0xDDE8D0FF;
inline constexpr unsigned kGold = 0xFFD75AFF;
inline constexpr unsigned kPanelFill = 0x1E2A1CE8;
inline constexpr unsigned kPanelLine = 0xC8B47AFF;
inline constexpr unsigned kDim = 0x00000090;
inline constexpr unsigned kRefusal = 0xE8322AFF;
inline constexpr unsigned kItem = 0x2E4028FF;
inline constexpr unsigned kItemChosen = 0x5A8C3CFF;

}  // namespace overlay

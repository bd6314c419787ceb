#pragma once
// The part of the scene a window always shows, in scene units: the cannon's
// column at the left, the whole field x 0..10 with a margin where the enemies
// come in, the selection bar at the top. It is 16:9. Every background picture
// is stretched over exactly this rectangle, whatever its pixel size, so a
// picture drawn with this mapping has its painted cells on the field's cells
// at every window size; the content generator draws with the same numbers.

namespace backdrop {

constexpr double kX1 = -1.2;
constexpr double kY1 = -0.2;
constexpr double kX2 = 10.4;
constexpr double kY2 = 6.325;

}  // namespace backdrop

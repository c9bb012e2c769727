#pragma once
// Where a node lies in the coordinates a reader asks for: 0 the screen, 1 the window, 2 the
// node's parent, in the units of the desktop's own coordinates (TBridgeSite::Scale). Where
// the host cannot tell where the window lies, screen coordinates are the window's.
#include "gui/a11y/servedtree.h"

#include <cstdint>

namespace atspi {

inline constexpr std::uint32_t kScreenCoords = 0, kWindowCoords = 1, kParentCoords = 2;

// A rectangle of the window's client, in logical pixels, in those coordinates; `parent` is
// the rectangle that parent coordinates count from.
TRect InCoordinates(TServedTree& tree, const TRect& r, const TRect& parent, std::uint32_t type);
// The node's bounds so.
TRect BoundsIn(TServedTree& tree, const TAccessibleNode& node, std::uint32_t type);
// The bounds of the node's parent, which parent coordinates count from: none for the
// window and the controls, which the window holds.
TRect ParentBounds(TServedTree& tree, const TAccessibleNode& node);
// A point given in those coordinates, as a point of the client in the desktop's units
// (scale times its logical pixels).
TPoint ClientPoint(TServedTree& tree, int x, int y, const TRect& parent, std::uint32_t type);

} // namespace atspi

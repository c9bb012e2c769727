/*
 * Converts between the window's logical pixels and the coordinates a caller names by type. Both
 * directions share Origin: it is added to a scaled rectangle on the way out and subtracted from a
 * point on the way in, so a change to it keeps them inverse.
 */
#include "gui/a11y/coordinates.h"

namespace atspi {

namespace {

// What the coordinates count from, in the desktop's units.
TPoint Origin(TServedTree& tree, const TRect& parent, std::uint32_t type) {
    const int s = tree.Site().Scale();
    if (type == kScreenCoords)
        return tree.Site().ScreenOrigin().value_or(TPoint{});
    // Negative, so that the parent's corner becomes zero: at scale 2 a parent at Left 10 gives
    // -20, and a node at Left 15 lands at 10.
    if (type == kParentCoords)
        return {-parent.Left * s, -parent.Top * s};
    // An unknown type counts as the window's.
    return {};
}

} // namespace

TRect InCoordinates(TServedTree& tree, const TRect& r, const TRect& parent, std::uint32_t type) {
    const int s = tree.Site().Scale();
    const TPoint o = Origin(tree, parent, type);
    return {o.X + r.Left * s, o.Y + r.Top * s, o.X + r.Right * s, o.Y + r.Bottom * s};
}

TRect ParentBounds(TServedTree& tree, const TAccessibleNode& node) {
    if (const auto id = tree.ParentOf(node.Id); id && id->Control >= 0)
        if (const TAccessibleNode* p = tree.NodeOf(*id))
            return p->Bounds;
    return {};
}

TRect BoundsIn(TServedTree& tree, const TAccessibleNode& node, std::uint32_t type) {
    return InCoordinates(tree, node.Bounds, ParentBounds(tree, node), type);
}

TPoint ClientPoint(TServedTree& tree, int x, int y, const TRect& parent, std::uint32_t type) {
    const TPoint o = Origin(tree, parent, type);
    return {x - o.X, y - o.Y};
}

} // namespace atspi

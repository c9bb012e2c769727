// The Component interface, on every node: where it lies, and which node lies at a point.
#include "gui/a11y/call.h"
#include "gui/a11y/coordinates.h"

namespace atspi {

namespace {

// The deepest node whose bounds hold the point, in the desktop's units of the window.
const TAccessibleNode* Deepest(const TAccessibleNode& node, int x, int y, int scale) {
    // Child bounds count from the window at every depth, so the point goes down unchanged. The
    // first showing child that holds it wins, even over a later sibling that overlaps. Right and
    // bottom edges are outside: at scale 2, Left 10 and Right 20 take x from 20 to 39.
    for (const TAccessibleNode& child : node.Children) {
        const TRect& b = child.Bounds;
        if (child.States.Has(TState::Showing) && x >= b.Left * scale && x < b.Right * scale &&
            y >= b.Top * scale && y < b.Bottom * scale)
            return Deepest(child, x, y, scale);
    }
    // No showing child holds the point, so the node itself is the answer. Its own bounds are not
    // tested here: the caller has to do that first.
    return &node;
}

int GetExtents(sd_bus_message* m, TCall c) {
    std::uint32_t type = 0;
    if (const int r = sd_bus_message_read(m, "u", &type); r < 0)
        return r;
    const TRect b = BoundsIn(c.Tree, *c.Node, type);
    // The parentheses make the four numbers one struct, where GetPosition and GetSize answer with
    // two separate integers.
    return sd_bus_reply_method_return(m, "(iiii)", b.Left, b.Top, b.Width(), b.Height());
}

int GetPosition(sd_bus_message* m, TCall c) {
    std::uint32_t type = 0;
    if (const int r = sd_bus_message_read(m, "u", &type); r < 0)
        return r;
    const TRect b = BoundsIn(c.Tree, *c.Node, type);
    return sd_bus_reply_method_return(m, "ii", b.Left, b.Top);
}

int GetSize(sd_bus_message* m, TCall c) {
    // The origin shifts opposite edges alike, so the size is the same in every coordinate type and
    // the call takes none.
    const TRect b = BoundsIn(c.Tree, *c.Node, kWindowCoords);
    return sd_bus_reply_method_return(m, "ii", b.Width(), b.Height());
}

int Contains(sd_bus_message* m, TCall c) {
    int x = 0, y = 0;
    std::uint32_t type = 0;
    if (const int r = sd_bus_message_read(m, "iiu", &x, &y, &type); r < 0)
        return r;
    return sd_bus_reply_method_return(m, "b", BoundsIn(c.Tree, *c.Node, type).Contains(x, y));
}

int GetAccessibleAtPoint(sd_bus_message* m, TCall c) {
    int x = 0, y = 0;
    std::uint32_t type = 0;
    if (const int r = sd_bus_message_read(m, "iiu", &x, &y, &type); r < 0)
        return r;
    const TRect b = BoundsIn(c.Tree, *c.Node, type);
    // Stays the null path when the point lies outside the node.
    TObjectRef at{c.Tree.Bus, kNullPath};
    if (b.Contains(x, y)) {
        // Moves the point from the caller's coordinates to the window's, which Deepest expects, by
        // way of the node's own corner. At scale 2, with the window at 100 on the screen and the
        // node at Left 10, b.Left is 120 and window.Left 20, so a screen x of 130 becomes 30.
        const TRect window = BoundsIn(c.Tree, *c.Node, kWindowCoords);
        at = c.Tree.RefOf(Deepest(*c.Node, x - b.Left + window.Left, y - b.Top + window.Top,
                                  c.Tree.Site().Scale())
                              ->Id);
    }
    return Reply(m, [&](sd_bus_message* reply) { return AppendRef(reply, at); });
}

int GetLayer(sd_bus_message* m, TCall c) {
    constexpr std::uint32_t kWidget = 3, kWindow = 7;
    return sd_bus_reply_method_return(m, "u", c.Node->Role == TRole::Window ? kWindow : kWidget);
}

int GetMdiZOrder(sd_bus_message* m, TCall) {
    return sd_bus_reply_method_return(m, "n", static_cast<std::int16_t>(0));
}

int GetAlpha(sd_bus_message* m, TCall) {
    // The literal must stay a double: it goes through variable arguments, where "d" would misread
    // an int.
    return sd_bus_reply_method_return(m, "d", 1.0);
}

// The widget layer moves its focus only by the program's own keys.
int GrabFocus(sd_bus_message* m, TCall) {
    return sd_bus_reply_method_return(m, "b", false);
}

} // namespace

// The input signatures must match what the handlers read, and the output ones what they append.
// The extern gives the const table external linkage, so that ServeObjects can name it from another
// file.
extern const sd_bus_vtable kComponentTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_METHOD("Contains", "iiu", "b", Method<Contains>, kOpen),
    SD_BUS_METHOD("GetAccessibleAtPoint", "iiu", "(so)", Method<GetAccessibleAtPoint>, kOpen),
    SD_BUS_METHOD("GetExtents", "u", "(iiii)", Method<GetExtents>, kOpen),
    SD_BUS_METHOD("GetPosition", "u", "ii", Method<GetPosition>, kOpen),
    SD_BUS_METHOD("GetSize", "", "ii", Method<GetSize>, kOpen),
    SD_BUS_METHOD("GetLayer", "", "u", Method<GetLayer>, kOpen),
    SD_BUS_METHOD("GetMDIZOrder", "", "n", Method<GetMdiZOrder>, kOpen),
    SD_BUS_METHOD("GrabFocus", "", "b", Method<GrabFocus>, kOpen),
    SD_BUS_METHOD("GetAlpha", "", "d", Method<GetAlpha>, kOpen),
    SD_BUS_VTABLE_END};

} // namespace atspi

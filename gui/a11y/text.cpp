// The Text interface, on labels and status bars: a node's text is its name. Offsets count
// code points, one for each Windows-1252 byte.
#include "gui/a11y/call.h"
#include "gui/a11y/coordinates.h"
#include "gui/a11y/textrange.h"
#include "model/cp1252.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace atspi {

namespace {

// Cuts the text while it still has one byte per character and converts afterwards, so a code point
// offset can serve as a byte index. In UTF-8 the same cut could fall inside a character: the euro
// sign is one byte here and three there. `r` must lie within the text with Start no greater than
// End, since substr throws when Start is past the end.
std::string Utf8Range(const std::string& text, TTextRange r) {
    return Utf8FromCp1252(std::string_view(text).substr(static_cast<std::size_t>(r.Start),
                                                        static_cast<std::size_t>(r.End - r.Start)));
}

// A property getter appends its value to a reply that already exists, where the methods below send
// their own. The cast matters because the "i" argument is read from the variable arguments as an
// int, not as a size_t.
int GetCharacterCount(sd_bus_message* reply, TCall c) {
    return sd_bus_message_append(reply, "i", static_cast<int>(c.Node->Name.size()));
}

int GetCaretOffset(sd_bus_message* reply, TCall) {
    return sd_bus_message_append(reply, "i", 0);
}

int GetText(sd_bus_message* m, TCall c) {
    // Clipped takes a negative end as the end of the text and pulls the start back to the end: on
    // "Red", 1 and -1 give "ed", while 2 and 1 give an empty string.
    int start = 0, end = -1;
    if (const int r = sd_bus_message_read(m, "ii", &start, &end); r < 0)
        return r;
    const std::string& text = c.Node->Name;
    return sd_bus_reply_method_return(m, "s", Utf8Range(text, Clipped(text, start, end)).c_str());
}

int GetCharacterAtOffset(sd_bus_message* m, TCall c) {
    int offset = 0;
    if (const int r = sd_bus_message_read(m, "i", &offset); r < 0)
        return r;
    const std::string& text = c.Node->Name;
    const bool inside = offset >= 0 && offset < static_cast<int>(text.size());
    // The cast to unsigned char comes first because plain char may be signed, which would turn
    // bytes from 0x80 up into negative values. An offset outside the text, its length included,
    // answers 0.
    const auto code = inside ? static_cast<std::int32_t>(Cp1252ToUnicode(static_cast<unsigned char>(
                                   text[static_cast<std::size_t>(offset)])))
                             : 0;
    return sd_bus_reply_method_return(m, "i", code);
}

// The range function is a template argument, so each use is a plain function of its own that
// Method can wrap. On "Red 5%" at offset 1 with kind 1, RangeAtBoundary gives 0 to 4, "Red " with
// its space, and RangeAtGranularity gives 0 to 3, "Red". An offset outside the text gives 0, 0 and
// an empty string.
template <TTextRange (*Range)(std::string_view, int, std::uint32_t)>
int GetRange(sd_bus_message* m, TCall c) {
    int offset = 0;
    std::uint32_t kind = 0;
    if (const int r = sd_bus_message_read(m, "iu", &offset, &kind); r < 0)
        return r;
    const std::string& text = c.Node->Name;
    const TTextRange range = Range(text, offset, kind);
    return sd_bus_reply_method_return(m, "sii", Utf8Range(text, range).c_str(), range.Start,
                                      range.End);
}

int GetNSelections(sd_bus_message* m, TCall) {
    return sd_bus_reply_method_return(m, "i", 0);
}

// The whole text is one run without attributes, whatever the offset, so the arguments are never
// read and one handler serves both GetAttributes ("i") and GetAttributeRun ("ib"). The first 0 is
// the element count of the empty dictionary, the second the start of the run.
int GetAttributeRun(sd_bus_message* m, TCall c) {
    return sd_bus_reply_method_return(m, "a{ss}ii", 0, 0, static_cast<int>(c.Node->Name.size()));
}

int GetDefaultAttributes(sd_bus_message* m, TCall) {
    return sd_bus_reply_method_return(m, "a{ss}", 0);
}

// Where the window drew the characters from `start` to before `end`, in the coordinates
// asked for; empty for a range that holds no character.
TRect ExtentsOf(TCall c, int start, int end, std::uint32_t type) {
    const std::vector<TRect>& glyphs = c.Node->Glyphs;
    start = std::max(start, 0);
    // Clipped to the glyphs and not to the name, because a control that draws no text has a name
    // but no glyphs. With three glyphs, -2 to 10 becomes 0 to 3; a negative end leaves nothing
    // here, unlike in GetText.
    end = std::min(end, static_cast<int>(glyphs.size()));
    if (start >= end)
        return {};
    TRect box = glyphs[static_cast<std::size_t>(start)];
    for (int i = start + 1; i < end; ++i)
        box = Union(box, glyphs[static_cast<std::size_t>(i)]);
    return InCoordinates(c.Tree, box, ParentBounds(c.Tree, *c.Node), type);
}

int ReplyBox(sd_bus_message* m, const TRect& b) {
    return sd_bus_reply_method_return(m, "iiii", b.Left, b.Top, b.Width(), b.Height());
}

int GetCharacterExtents(sd_bus_message* m, TCall c) {
    int offset = 0;
    std::uint32_t type = 0;
    if (const int r = sd_bus_message_read(m, "iu", &offset, &type); r < 0)
        return r;
    // For INT_MAX, offset + 1 would overflow, so it is answered with an empty box directly. Other
    // offsets outside the glyphs come out empty through the clipping in ExtentsOf.
    return ReplyBox(m, offset < INT_MAX ? ExtentsOf(c, offset, offset + 1, type) : TRect{});
}

int GetRangeExtents(sd_bus_message* m, TCall c) {
    int start = 0, end = 0;
    std::uint32_t type = 0;
    if (const int r = sd_bus_message_read(m, "iiu", &start, &end, &type); r < 0)
        return r;
    return ReplyBox(m, ExtentsOf(c, start, end, type));
}

// The character whose box holds the point; -1 where none does.
int GetOffsetAtPoint(sd_bus_message* m, TCall c) {
    int x = 0, y = 0;
    std::uint32_t type = 0;
    if (const int r = sd_bus_message_read(m, "iiu", &x, &y, &type); r < 0)
        return r;
    const std::vector<TRect>& glyphs = c.Node->Glyphs;
    const TRect parent = ParentBounds(c.Tree, *c.Node);
    // Each glyph is converted to the caller's coordinates before the test, as the point arrives in
    // those; where boxes overlap, the lowest offset wins.
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        if (InCoordinates(c.Tree, glyphs[i], parent, type).Contains(x, y))
            return sd_bus_reply_method_return(m, "i", static_cast<int>(i));
    return sd_bus_reply_method_return(m, "i", -1);
}

// Whether a character's box counts as in the box asked about along one axis: with clip
// type 0 (none) when it reaches into it, 1 (min) when it starts in it, 2 (max) when it
// ends in it, 3 (both) when it lies wholly in it.
bool Within(int from, int to, int low, int high, std::uint32_t clip) {
    // A box from 10 to 20 asked about against 15 to 40 counts for clip types 0 and 2, but not for
    // 1 or 3, as it starts too early. Boxes that merely touch at an edge do not count for type 0.
    const bool starts = from >= low, ends = to <= high;
    switch (clip) {
    case 1:
        return starts && from < high;
    case 2:
        return ends && to > low;
    case 3:
        return starts && ends;
    default:
        return from < high && to > low;
    }
}

// The runs of characters whose boxes lie in the box, each as start, end and text.
int GetBoundedRanges(sd_bus_message* m, TCall c) {
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t type = 0, xClip = 0, yClip = 0;
    if (const int r =
            sd_bus_message_read(m, "iiiiuuu", &x, &y, &width, &height, &type, &xClip, &yClip);
        r < 0)
        return r;
    const std::string& text = c.Node->Name;
    const std::vector<TRect>& glyphs = c.Node->Glyphs;
    const TRect parent = ParentBounds(c.Tree, *c.Node);
    // Added as long long because x + width may exceed an int: 2147483647 + 1 is held as 2147483648
    // and then capped to INT_MAX for Within.
    const long long right = static_cast<long long>(x) + width,
                    bottom = static_cast<long long>(y) + height;
    std::vector<TTextRange> runs;
    for (std::size_t i = 0; i < glyphs.size() && i < text.size(); ++i) {
        const TRect g = InCoordinates(c.Tree, glyphs[i], parent, type);
        if (!Within(g.Left, g.Right, x, static_cast<int>(std::min<long long>(right, INT_MAX)),
                    xClip) ||
            !Within(g.Top, g.Bottom, y, static_cast<int>(std::min<long long>(bottom, INT_MAX)),
                    yClip))
            continue;
        const int at = static_cast<int>(i);
        // Since End is one past the last character, a run ending at `at` is extended by this one.
        // Characters 0, 1 and 3 give the runs 0 to 2 and 3 to 4.
        if (!runs.empty() && runs.back().End == at)
            ++runs.back().End;
        else
            runs.push_back({at, at + 1});
    }
    return Reply(m, [&](sd_bus_message* reply) {
        int r = sd_bus_message_open_container(reply, 'a', "(iisv)");
        // After a failed append the remaining runs are skipped and the error is returned with the
        // container left open. Without runs the reply is an empty array. The variant takes two
        // arguments, its type "s" and its value.
        for (const TTextRange& run : runs)
            if (r >= 0)
                r = sd_bus_message_append(reply, "(iisv)", run.Start, run.End,
                                          Utf8Range(text, run).c_str(), "s", "");
        return r < 0 ? r : sd_bus_message_close_container(reply);
    });
}

} // namespace

// A const at namespace scope is local to its file unless declared extern. The signatures here must
// agree with what each handler reads and appends, as the compiler does not check one against the
// other.
extern const sd_bus_vtable kTextTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_PROPERTY("CharacterCount", "i", Property<GetCharacterCount>, 0, 0),
    SD_BUS_PROPERTY("CaretOffset", "i", Property<GetCaretOffset>, 0, 0),
    SD_BUS_METHOD("GetText", "ii", "s", Method<GetText>, kOpen),
    SD_BUS_METHOD("GetCharacterAtOffset", "i", "i", Method<GetCharacterAtOffset>, kOpen),
    SD_BUS_METHOD("GetTextAtOffset", "iu", "sii", Method<GetRange<RangeAtBoundary>>, kOpen),
    SD_BUS_METHOD("GetStringAtOffset", "iu", "sii", Method<GetRange<RangeAtGranularity>>, kOpen),
    SD_BUS_METHOD("GetNSelections", "", "i", Method<GetNSelections>, kOpen),
    SD_BUS_METHOD("GetAttributes", "i", "a{ss}ii", Method<GetAttributeRun>, kOpen),
    SD_BUS_METHOD("GetAttributeRun", "ib", "a{ss}ii", Method<GetAttributeRun>, kOpen),
    SD_BUS_METHOD("GetDefaultAttributes", "", "a{ss}", Method<GetDefaultAttributes>, kOpen),
    SD_BUS_METHOD("GetDefaultAttributeSet", "", "a{ss}", Method<GetDefaultAttributes>, kOpen),
    SD_BUS_METHOD("GetCharacterExtents", "iu", "iiii", Method<GetCharacterExtents>, kOpen),
    SD_BUS_METHOD("GetRangeExtents", "iiu", "iiii", Method<GetRangeExtents>, kOpen),
    SD_BUS_METHOD("GetOffsetAtPoint", "iiu", "i", Method<GetOffsetAtPoint>, kOpen),
    SD_BUS_METHOD("GetBoundedRanges", "iiiiuuu", "a(iisv)", Method<GetBoundedRanges>, kOpen),
    SD_BUS_VTABLE_END};

} // namespace atspi

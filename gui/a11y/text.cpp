// The Text interface, on labels and status bars: a node's text is its name. Offsets count
// code points, one for each Windows-1252 byte.
#include "gui/a11y/call.h"
#include "gui/a11y/textrange.h"
#include "model/cp1252.h"

#include <string>

namespace atspi {

namespace {

std::string Utf8Range(const std::string& text, TTextRange r) {
    return Utf8FromCp1252(std::string_view(text).substr(static_cast<std::size_t>(r.Start),
                                                        static_cast<std::size_t>(r.End - r.Start)));
}

int GetCharacterCount(sd_bus_message* reply, TCall c) {
    return sd_bus_message_append(reply, "i", static_cast<int>(c.Node->Name.size()));
}

int GetCaretOffset(sd_bus_message* reply, TCall) {
    return sd_bus_message_append(reply, "i", 0);
}

int GetText(sd_bus_message* m, TCall c) {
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
    const auto code = inside ? static_cast<std::int32_t>(Cp1252ToUnicode(static_cast<unsigned char>(
                                   text[static_cast<std::size_t>(offset)])))
                             : 0;
    return sd_bus_reply_method_return(m, "i", code);
}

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

int GetAttributeRun(sd_bus_message* m, TCall c) {
    return sd_bus_reply_method_return(m, "a{ss}ii", 0, 0, static_cast<int>(c.Node->Name.size()));
}

int GetDefaultAttributes(sd_bus_message* m, TCall) {
    return sd_bus_reply_method_return(m, "a{ss}", 0);
}

} // namespace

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
    SD_BUS_VTABLE_END};

} // namespace atspi

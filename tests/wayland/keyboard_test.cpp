// The real keyboard on sway, through wtype (a new virtual keyboard with a keymap of its
// own for each call): keys choose colours as in the headless window, Ctrl+C and
// Ctrl+Insert offer the result line on the clipboard in every text type, and the close
// paths end the program with status 0.
#include "model/cp1252.h"
#include "tests/wayland/realwaylandwindow.h"

#include <sys/wait.h>

namespace {

// The focus walks to the third column, the layout switches to four bands and Space paints
// band 3 as a multiplier; then the focus moves on and is hidden again.
TEST_F(RealWaylandWindow, KeysChooseColoursAsInTheHeadlessWindow) {
    const std::optional<TPlace> place = StartShown();
    ASSERT_TRUE(place);
    const struct {
        const char* name; // as wtype names the key
        TKey key;
    } presses[] = {
        {"Down", TKey::Down},   {"Right", TKey::Right},     {"Right", TKey::Right},
        {"Down", TKey::Down},   {"Down", TKey::Down},       {"4", TKey::Four},
        {"space", TKey::Space}, {"KP_Enter", TKey::Return}, {"Right", TKey::Right},
        {"End", TKey::End},     {"Return", TKey::Return},
    };
    std::vector<std::string> keys;
    THeadlessWindow expected = HeadlessAt(1);
    for (const auto& p : presses) {
        keys.emplace_back(p.name);
        expected.Key(p.key);
    }
    Type(keys);
    const TBitmap picture = AsCaptured(expected.Picture());
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*place, picture, kPatience), picture));
}

// Down held for a second and a half repeats at the compositor's rate (25 a second after
// 600 ms): more than enough to take the focus from Brown to the bottom of its chart, where
// further presses change nothing, as a dozen presses do in the headless window.
TEST_F(RealWaylandWindow, AHeldKeyRepeats) {
    const std::optional<TPlace> place = StartShown();
    ASSERT_TRUE(place);
    ASSERT_TRUE(sway_->Run({"wtype", "-s", "120", "-P", "Down", "-s", "1500", "-p", "Down"}));
    THeadlessWindow expected = HeadlessAt(1);
    for (int i = 0; i < 13; ++i)
        expected.Key(TKey::Down);
    const TBitmap picture = AsCaptured(expected.Picture());
    EXPECT_TRUE(SamePicture(sway_->WaitForPicture(*place, picture, kPatience), picture));
}

class RealWaylandClipboard : public RealWaylandWindow,
                             public ::testing::WithParamInterface<const char*> {};

// Pastes until the clipboard of type `type` holds `expected` or the patience runs out.
std::optional<std::string> PasteWhenItReads(const TSway& sway, const std::string& type,
                                            const std::string& expected) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    std::optional<std::string> pasted;
    while ((pasted = sway.Run({"wl-paste", "-n", "-t", type})) != expected &&
           std::chrono::steady_clock::now() < end) {
    }
    return pasted;
}

TEST_P(RealWaylandClipboard, OffersTheResultLineInEveryTextType) {
    ASSERT_TRUE(StartShown());
    Type({GetParam()});
    const std::string line = *HeadlessAt(1).Key(TKey::C, TShift::Ctrl).Copied;
    ASSERT_EQ(line, "162K Ohm   \xB1 1%");
    const struct {
        const char* type;
        std::string bytes;
    } types[] = {
        {"text/plain;charset=utf-8", Utf8FromCp1252(line)},
        {"text/plain", Utf8FromCp1252(line)},
        {"UTF8_STRING", Utf8FromCp1252(line)},
        {"TEXT", Latin1FromCp1252(line)},
        {"STRING", Latin1FromCp1252(line)},
    };
    for (const auto& t : types)
        EXPECT_EQ(PasteWhenItReads(*sway_, t.type, t.bytes), t.bytes) << t.type;
    EXPECT_EQ(sway_->Run({"wl-paste", "-l"}),
              "text/plain;charset=utf-8\ntext/plain\nUTF8_STRING\nTEXT\nSTRING\n");
    EXPECT_TRUE(program_->Running()) << program_->Stderr();
}

INSTANTIATE_TEST_SUITE_P(, RealWaylandClipboard, ::testing::Values("ctrl+c", "ctrl+Insert"),
                         [](const auto& info) {
                             return std::string(info.param) == "ctrl+c" ? "CtrlC" : "CtrlInsert";
                         });

// A reader that takes a byte and closes its end leaves the program running and the
// clipboard served.
TEST_F(RealWaylandWindow, AReaderThatClosesEarlyEndsNothing) {
    ASSERT_TRUE(StartShown());
    Type({"ctrl+c"});
    const std::string utf8 = "162K Ohm   \xC2\xB1 1%";
    ASSERT_EQ(PasteWhenItReads(*sway_, "STRING", "162K Ohm   \xB1 1%"), "162K Ohm   \xB1 1%");
    for (int i = 0; i < 3; ++i)
        sway_->Run({"/bin/sh", "-c", "wl-paste -n -t text/plain | head -c 1"});
    EXPECT_EQ(PasteWhenItReads(*sway_, "text/plain", utf8), utf8);
    EXPECT_TRUE(program_->Running()) << program_->Stderr();
}

struct TClose {
    const char* name;
    std::vector<std::string> keys;    // typed, or none
    std::vector<std::string> message; // sent to sway, or none
};

void PrintTo(const TClose& c, std::ostream* os) {
    *os << c.name;
}

class RealWaylandClose : public RealWaylandWindow, public ::testing::WithParamInterface<TClose> {};

TEST_P(RealWaylandClose, EndsTheProgramWithStatusZero) {
    ASSERT_TRUE(StartShown());
    if (!GetParam().keys.empty())
        Type(GetParam().keys);
    if (!GetParam().message.empty()) {
        ASSERT_TRUE(sway_->Message(GetParam().message));
    }
    const std::optional<int> status = program_->Wait(kPatience);
    ASSERT_TRUE(status) << "still running";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
    EXPECT_EQ(program_->Stderr(), "");
}

INSTANTIATE_TEST_SUITE_P(
    , RealWaylandClose,
    ::testing::Values(
        TClose{"CtrlQ", {"ctrl+q"}, {}}, TClose{"CtrlW", {"ctrl+w"}, {}},
        TClose{"TheCompositorsClose", {}, {std::string("[app_id=\"") + kAppId + "\"]", "kill"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

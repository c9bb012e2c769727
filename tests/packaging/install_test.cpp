#include "gui/png.h"
#include "tests/packaging/command.h"
#include "tests/packaging/desktopentry.h"
#include "tests/packaging/staging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

const int kIconSizes[] = {16, 32, 48, 64, 128, 256};

const std::string kMetainfo = std::string("usr/share/metainfo/") + kAppId + ".metainfo.xml";

fs::path IconPath(int size, const std::string& name) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    return "usr/share/icons/hicolor/" + folder + "/apps/" + name + ".png";
}

// Width and height from a PNG file's header; nothing when the file is no PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(const fs::path& file) {
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        return std::nullopt;
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!std::equal(std::begin(signature), std::end(signature), head.begin()))
        return std::nullopt;
    const auto word = [&](int at) {
        return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
               std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]};
    };
    return std::pair{word(16), word(20)};
}

using Install = StagedInstall;

TEST_F(Install, HoldsExactlyTheProgramAndItsDesktopFiles) {
    std::map<std::string, std::string> expected = {
        {"usr/bin/ohmerly", "rwxr-xr-x"},
        {"usr/bin/ohmerly-bands", "rwxr-xr-x"},
        {"usr/" OHMERLY_MODULE_DIR "/ohmerly-wayland.so", "rw-r--r--"},
        {kDesktopEntry, "rw-r--r--"},
        {kMetainfo, "rw-r--r--"},
        {"usr/share/man/man1/ohmerly.1.gz", "rw-r--r--"},
        {"usr/share/man/man1/ohmerly-bands.1.gz", "rw-r--r--"},
        {"usr/share/doc/ohmerly/copyright", "rw-r--r--"},
        {"usr/share/doc/ohmerly/changelog.gz", "rw-r--r--"},
    };
    for (int size : kIconSizes)
        expected[IconPath(size, kAppId)] = "rw-r--r--";
#ifdef OHMERLY_A11Y_MODULE
    expected[std::string("usr/") + OHMERLY_A11Y_MODULE] = "rw-r--r--"; // the bridge
#endif
#ifdef OHMERLY_PHOTO_MODULE
    expected[std::string("usr/") + OHMERLY_PHOTO_MODULE] = "rw-r--r--"; // the photo reader
#endif
    // The window's photo reading, which needs the photo reader to read anything.
    expected[std::string("usr/") + OHMERLY_WINDOW_PHOTO_MODULE] = "rw-r--r--";
    EXPECT_EQ(ListFiles(Root()), expected);
}

TEST_F(Install, EachIconHasTheSizeOfItsFolder) {
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const auto found = PngSize(Root() / IconPath(size, kAppId));
        ASSERT_TRUE(found) << "not a PNG file";
        EXPECT_EQ(found->first, static_cast<std::uint32_t>(size));
        EXPECT_EQ(found->second, static_cast<std::uint32_t>(size));
    }
}

// A menu or task bar draws the icon on its own background: no square may show around the
// resistor.
TEST_F(Install, EachIconHasATransparentBackgroundAndAnOpaqueBody) {
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const std::optional<TIcon> icon = ReadIconPng(Root() / IconPath(size, kAppId));
        ASSERT_TRUE(icon) << "not a PNG file";
        ASSERT_EQ(icon->Picture.Width(), size);
        ASSERT_EQ(icon->Picture.Height(), size);
        const auto alpha = [&](int x, int y) { return int{icon->Alpha[y * size + x]}; };
        EXPECT_EQ(alpha(0, 0), 0);
        EXPECT_EQ(alpha(size - 1, size - 1), 0);
        EXPECT_EQ(alpha(size / 2, size / 2), 255);
    }
}

// A menu entry whose program or icon name misses the installed file starts nothing or
// shows a blank icon, and both validators accept it.
TEST_F(Install, DesktopEntryNamesTheInstalledProgramAndIcon) {
    const fs::path entry = Root() / kDesktopEntry;
    const std::string exec = DesktopKey(entry, "Exec");
    EXPECT_TRUE(fs::is_regular_file(Root() / "usr/bin" / exec)) << "Exec=" << exec;
    const std::string icon = DesktopKey(entry, "Icon");
    for (int size : kIconSizes)
        EXPECT_TRUE(fs::is_regular_file(Root() / IconPath(size, icon)))
            << "Icon=" << icon << " at " << size;
}

// The companion runs from where it is installed and prints UTF-8.
TEST_F(Install, CommandLineCompanionRunsWhereInstalled) {
    const CommandResult r =
        RunCommand(ShellQuote(Root() / "usr/bin/ohmerly-bands") + " brown black red gold 2>&1");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output.substr(0, r.output.find('\n')), "1K Ohm   \u00B1 5%");
}

struct Validator {
    const char* name;
    std::string command;  // run in the staged root
    const char* expected; // all it prints when it finds nothing
};

const char* const kAppStreamClean = "\u2714 Validation was successful.\n";

const Validator kValidators[] = {
    {"DesktopEntry", "desktop-file-validate " + std::string(kDesktopEntry) + " 2>&1", ""},
    // Pedantic: infos and pedantic findings count as much as warnings. The locale fixes the
    // check mark of a clean pass.
    {"Metainfo", "LC_ALL=C.UTF-8 appstreamcli validate --no-net --pedantic " + kMetainfo + " 2>&1",
     kAppStreamClean},
    // Also checks that the metadata's desktop entry is installed beside it.
    {"MetainfoInTree", "LC_ALL=C.UTF-8 appstreamcli validate-tree --no-net --pedantic . 2>&1",
     kAppStreamClean},
    // The rendered page goes nowhere; every warning of the formatter is kept.
    {"ManualPage",
     "LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "
     "usr/share/man/man1/ohmerly.1.gz 2>&1 >/dev/null",
     ""},
    {"BandsManualPage",
     "LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "
     "usr/share/man/man1/ohmerly-bands.1.gz 2>&1 >/dev/null",
     ""},
};

void PrintTo(const Validator& v, std::ostream* out) {
    *out << v.name;
}

class InstalledFile : public StagedInstall, public ::testing::WithParamInterface<Validator> {};

TEST_P(InstalledFile, PassesItsValidator) {
    const CommandResult r = RunCommand("cd " + ShellQuote(Root()) + " && " + GetParam().command);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Validators, InstalledFile, ::testing::ValuesIn(kValidators),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Photos pasted or dropped on the headless window, read by the photo reader's module: the
// bands painted as read and the reading said in the window's description, or nothing
// painted and the failure said. The pictures are rendered by the reader's own tests.
#include "gui/text/fonts.h"
#include "model/resistor.h"
#include "tests/bands/photo/render.h"
#include "tests/support/tempfolder.h"
#include "tests/window/window_fixture.h"
#include "window/photoreader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using enum TColorIndex;

std::string Written(const TScene& scene, const std::string& name) {
    std::string path = ProcessTempFolder().Path(name);
    WritePicture(RenderScene(scene), path);
    return path;
}

std::string BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TScene Part(const std::vector<TColorIndex>& bands) {
    TScene scene;
    for (const TColorIndex band : bands)
        scene.Bands.push_back(Index(band));
    return scene;
}

// The window with the photo reader, as the program makes it.
class PhotoWindow : public THeadlessWindow {
  public:
    PhotoWindow() : THeadlessWindow(TStartup{0, IsFontInstalled, 2026, ReadPhotoWithModule}) {}
    void ClickButton(const TImage& button) {
        const TRect b = button.BoundsRect();
        Click(b.Left + b.Width() / 2, b.Top + b.Height() / 2);
    }
    TColor BandShown(int position) const {
        return fm.Client().Pixel(44 + BandCenterX[position - 1], 55);
    }
    TFrame Arrive(const std::string& type, const std::string& bytes) {
        fm.DataArrived({type, bytes});
        return fm.TakeFrame();
    }
    std::string Description() { return fm.AccessibleTree().Description; }
    void ExpectBands(const std::vector<std::optional<TColorIndex>>& bands) {
        for (int position = 1; position <= 5; ++position) {
            if (const auto band = bands[static_cast<std::size_t>(position - 1)]) {
                EXPECT_EQ(BandShown(position), ColorOf(PaintColors[Index(*band)])) << position;
            }
        }
    }
};

// A picture itself before a file's URI: a browser drags both, a file manager the URI. A
// window without a reader (the web page's) takes none.
TEST(Photo, CtrlVAndADropTakeAPhotoOrItsFile) {
    PhotoWindow w;
    const std::vector<std::string> types{"image/png", "image/jpeg", "text/uri-list"};
    EXPECT_EQ(w.Key(TKey::V, TShift::Ctrl).Paste, types);
    EXPECT_FALSE(w.Key(TKey::V).Paste);
    EXPECT_EQ(w.fm.DropTypes, types);
    Window without;
    EXPECT_FALSE(without.Key(TKey::V, TShift::Ctrl).Paste);
    EXPECT_TRUE(without.fm.DropTypes.empty());
}

TEST(Photo, APastedPartIsPaintedInItsBandCountAndSaid) {
    const struct {
        const char* name;
        std::vector<TColorIndex> bands;
        bool fourBand;
        const char* result;
    } cases[] = {
        {"four.png", {Brown, Black, Red, Gold}, true, "1K Ohm   \xB1 5%"},
        {"five.jpg", {Orange, Orange, Black, Brown, Brown}, false, "3.3K Ohm   \xB1 1%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoWindow w;
        if (!c.fourBand)
            w.ClickButton(w.fm.Image8); // from the other band count
        const std::string type = std::string(c.name).ends_with(".png") ? "image/png" : "image/jpeg";
        const TFrame frame = w.Arrive(type, BytesOf(Written(Part(c.bands), c.name)));
        EXPECT_FALSE(frame.Changed.empty());
        EXPECT_EQ(w.fm.Resistor.FourBandMode, c.fourBand);
        EXPECT_EQ(ResultLine(w.fm.Resistor), c.result);
        TBands shown = BandsOf(w.fm.Resistor);
        std::vector<std::optional<TColorIndex>> expected(c.bands.begin(), c.bands.end());
        if (c.fourBand)
            expected.insert(expected.begin() + 3, std::nullopt);
        EXPECT_EQ(std::vector(shown.begin(), shown.end()), expected);
        w.ExpectBands(expected);
        std::string names;
        for (const TColorIndex band : c.bands)
            names.append(names.empty() ? "" : " ").append(ColorName[Index(band)]);
        const std::string said = w.Description();
        EXPECT_EQ(said.rfind(std::string(c.result) + "; photo read, ", 0), 0u) << said;
        EXPECT_TRUE(said.ends_with("% sure: " + names)) << said;
    }
}

TEST(Photo, WhatCannotBeReadPaintsNothingAndIsSaid) {
    TScene blurred = Part({Brown, Black, Red, Gold});
    blurred.Blur = 25;
    TScene empty = Part({});
    empty.Body = empty.Ground;
    const struct {
        const char* name;
        std::string type, bytes;
        const char* said;
    } cases[] = {
        {"too blurred", "image/png", BytesOf(Written(blurred, "blurred.png")), "photo not read: "},
        {"no resistor", "image/png", BytesOf(Written(empty, "empty.png")), "photo not read: "},
        {"no picture", "image/png", "not a picture", "photo not read: not a JPEG or PNG picture"},
        {"a remote file", "text/uri-list", "http://example.org/r.png\r\n",
         "photo not read: only a file on this computer can be read"},
        {"a missing file", "text/uri-list", "file://" + ProcessTempFolder().Path("none.png"),
         "photo not read: what was dropped is no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoWindow w;
        const TBitmap before = w.Picture();
        const TResistor resistor = w.fm.Resistor;
        EXPECT_TRUE(w.Arrive(c.type, c.bytes).Changed.empty());
        EXPECT_TRUE(w.Picture() == before);
        EXPECT_EQ(w.fm.Resistor, resistor);
        const std::string said = w.Description();
        EXPECT_EQ(said.rfind(ResultLine(resistor) + "; " + c.said, 0), 0u) << said;
    }
}

TEST(Photo, ADroppedFileIsReadAndTheNoteLastsUntilTheBandsChange) {
    PhotoWindow w;
    const std::string path = Written(Part({Brown, Black, Red, Gold}), "dropped part.png");
    // The path's blank escaped, as file managers write it.
    std::string uri = "file://" + path;
    uri.replace(uri.find(' '), 1, "%20");
    w.Arrive("text/uri-list", "# a comment\r\n" + uri + "\r\n");
    EXPECT_EQ(ResultLine(w.fm.Resistor), "1K Ohm   \xB1 5%");
    EXPECT_NE(w.Description().find("; photo read, "), std::string::npos);
    w.ClickButton(w.fm.Image9);
    EXPECT_EQ(w.Description(), ResultLine(w.fm.Resistor));
}

} // namespace

// ohmerly-bands --photo on pictures the test renders: the bands read right, or the reader
// says it is unsure and claims nothing; never a wrong reading. And each way it refuses.
#include "tests/bands/photo/render.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

namespace {

// Numbered from Black 0 to Silver 11, the same indices TScene::Bands gets elsewhere from
// Index(TColorIndex): a name moved or inserted would render other colours. Unscoped, so the names
// go into a vector of int without a cast.
enum : int { Black, Brown, Red, Orange, Yellow, Green, Blue, Purple, Grey, White, Gold, Silver };

// What one run left behind: its exit status, or -1 if it did not exit normally, and the whole of
// both output streams.
struct TPhotoRun {
    int Status;
    std::string Out, Err;
};

// Runs the real program through the shell. A pipe from popen carries standard output alone, so
// standard error goes to a file, which the shell empties at each run. The path stands in single
// quotes and so must hold none itself; the options go in bare, so that one string can hold several
// words.
TPhotoRun RunPhoto(const std::string& path, const std::string& options = "") {
    const std::string err = ProcessTempFolder().Path("stderr");
    const std::string command =
        std::string(OHMERLY_BANDS) + " " + options + " --photo '" + path + "' 2>" + err;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), n);
    // pclose waits for the program to end, so the error file is complete before it is read. It
    // returns a wait status and not the exit code: on Linux exit code 3 comes back as 768, hence
    // WEXITSTATUS below.
    const int status = pclose(pipe);
    std::ifstream file(err);
    const std::string errors{std::istreambuf_iterator<char>(file), {}};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, errors};
}

// Pictures that have to exist side by side need different names, since all go into the one temp
// folder.
std::string Written(const TScene& scene, const std::string& name) {
    std::string path = ProcessTempFolder().Path(name);
    WritePicture(RenderScene(scene), path);
    return path;
}

// The test's paints as a camera that shows every colour paler by the share given sees them.
TPaints Paler(double share) {
    TPaints paints = TestPaints;
    for (cv::Vec3b& paint : paints) {
        const double grey = (paint[0] + paint[1] + paint[2]) / 3.0;
        // Each channel moves towards the paint's mean: at a share of 0.5, {40, 60, 200} with mean
        // 100 becomes {70, 80, 150}. A grey stays as it is, and a share of 1 changes nothing.
        for (int c = 0; c < 3; ++c)
            paint[c] = cv::saturate_cast<unsigned char>(grey + share * (paint[c] - grey));
    }
    return paints;
}

// Each scene is rendered, written and read by a run of its own. Being unsure passes only where
// mustRead is false; a wrong reading fails in every case.
TEST(Photo, ReadsRenderedPartsRightOrSaysItIsUnsure) {
    TScene plain;
    plain.Bands = {Brown, Black, Red, Gold};
    // Changes a copy, so no case inherits what another one set.
    const auto with = [&](auto change) {
        TScene s = plain;
        change(s);
        return s;
    };
    const struct {
        const char* name;
        TScene scene;
        bool mustRead; // plain enough that unsure is a fault too
        // The whole second line of the output; \xC2\xB1 is the plus-minus sign in UTF-8.
        const char* result;
    } cases[] = {
        {"plain.png", plain, true, "1K Ohm   \xC2\xB1 5%\n"},
        // White paper under too little light looks like a grey ground, which keeps its
        // brightness: the colours come out dark.
        {"dim.png", with([](TScene& s) {
             s.Light = {0.75, 0.75, 0.75};
         }),
         false, "1K Ohm   \xC2\xB1 5%\n"},
        {"upside-down.png", with([](TScene& s) { s.Angle = 200; }), true, "1K Ohm   \xC2\xB1 5%\n"},
        {"upright.jpg", with([](TScene& s) { s.Angle = 90; }), true, "1K Ohm   \xC2\xB1 5%\n"},
        {"yellow-light.png", with([](TScene& s) {
             // Channels are in OpenCV's order of blue, green, red: less blue makes the light
             // yellow, and less red, in the next case, makes it blue.
             s.Light = {0.7, 0.95, 1.0};
         }),
         true, "1K Ohm   \xC2\xB1 5%\n"},
        {"blue-light.png", with([](TScene& s) {
             s.Light = {1.0, 0.95, 0.8};
         }),
         true, "1K Ohm   \xC2\xB1 5%\n"},
        {"grey-ground.png", with([](TScene& s) {
             s.Ground = {180, 180, 180};
         }),
         true, "1K Ohm   \xC2\xB1 5%\n"},
        {"green-mat.png", with([](TScene& s) {
             s.Ground = {70, 120, 40};
         }),
         true, "1K Ohm   \xC2\xB1 5%\n"},
        {"blurred-noisy.jpg", with([](TScene& s) {
             s.Blur = 2;
             s.Noise = 6;
         }),
         false, "1K Ohm   \xC2\xB1 5%\n"},
        {"glare.png", with([](TScene& s) { s.Glare = true; }), true, "1K Ohm   \xC2\xB1 5%\n"},
        {"small.jpg", with([](TScene& s) {
             s.Length = 120;
             s.Size = {1920, 1080};
         }),
         false, "1K Ohm   \xC2\xB1 5%\n"},
        {"cropped.png", with([](TScene& s) {
             s.Leads = false;
             s.Angle = 0;
             s.Size = {600, 200};
         }),
         true, "1K Ohm   \xC2\xB1 5%\n"},
        {"blue-body.png", with([](TScene& s) {
             s.Body = {200, 150, 90};
             s.Bands = {Yellow, Purple, Orange, Gold};
         }),
         true, "47K Ohm   \xC2\xB1 5%\n"},
        // A camera this pale shows Red near Brown and Purple near Grey: only the paleness
        // of all the bands together tells them.
        {"pale-camera.png", with([](TScene& s) {
             // Valid from both ends: 27 times 10^2 is 2.7K at 1 %, while Brown Red Purple Red
             // would be 120M at 2 %. The direction has to come out right too.
             s.Bands = {Red, Purple, Red, Brown};
             s.Paints = Paler(0.5);
         }),
         true, "2.7K Ohm   \xC2\xB1 1%\n"},
        // Nothing white shows the light's colour: only the bands' paints can.
        {"tinted-cropped.png", with([](TScene& s) {
             s.Leads = false;
             s.Angle = 0;
             s.Size = {600, 200};
             // Blue and red lose about a quarter and green hardly anything, so the picture is
             // tinted green.
             s.Light = {0.77, 0.94, 0.76};
         }),
         true, "1K Ohm   \xC2\xB1 5%\n"},
        // Five bands across a cropped body leave little of it between them.
        {"five-bands-cropped.png", with([](TScene& s) {
             s.Bands = {Orange, Orange, Black, Brown, Brown};
             s.Leads = false;
             s.Angle = 0;
             s.Size = {600, 200};
         }),
         true, "3.3K Ohm   \xC2\xB1 1%\n"},
        {"five-bands.png", with([](TScene& s) {
             // From the other end these bands are 110 times 10^3, 110K at 0.05 %, so this case
             // also needs the right direction.
             s.Bands = {Orange, Orange, Black, Brown, Brown};
         }),
         true, "3.3K Ohm   \xC2\xB1 1%\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TPhotoRun p = RunPhoto(Written(c.scene, c.name));
        // Holds for an unsure run as well: that is a result, told on standard output, and not an
        // error.
        EXPECT_EQ(p.Err, "");
        if (p.Status == 3 && !c.mustRead) {
            EXPECT_EQ(p.Out.rfind("photo: unsure, ", 0), 0u) << p.Out;
            continue;
        }
        ASSERT_EQ(p.Status, 0) << p.Out;
        // How sure, then exactly what the decoding of the colours prints.
        const std::size_t line = p.Out.find('\n') + 1;
        // rfind with position 0 can match only at the start, so this tests a prefix.
        EXPECT_EQ(p.Out.rfind("photo: read, ", 0), 0u) << p.Out;
        // Compares only as many bytes as expected, so whatever is printed after that line is left
        // open. The newline that ends the expected text still makes a longer line fail.
        EXPECT_EQ(p.Out.substr(line, std::string(c.result).size()), c.result) << p.Out;
    }
}

TEST(Photo, JsonHasTheReadingAndTheDecodingsKeys) {
    TScene scene;
    scene.Bands = {Brown, Black, Red, Gold};
    const TPhotoRun p = RunPhoto(Written(scene, "json.png"), "--json");
    ASSERT_EQ(p.Status, 0);
    // The prefix stops after "0.", which demands a confidence below 1 and leaves its digits open.
    EXPECT_EQ(
        p.Out.rfind(
            "{\"read\":true,\"bands\":[\"Brown\",\"Black\",\"Red\",\"Gold\"],\"confidence\":0.", 0),
        0u)
        << p.Out;
    for (const char* key :
         {"\"alternatives\":[", "\"layout\":\"four-band\"", "\"as_given\":{\"valid\":true"})
        EXPECT_NE(p.Out.find(key), std::string::npos) << key << " in " << p.Out;
    EXPECT_TRUE(p.Out.ends_with("}\n"));
}

// Status 2 is for a file that gives no picture, with one line on standard error; status 3 is for a
// picture that gives no sure reading, with the reason on standard output.
TEST(Photo, RefusesWhatItCannotRead) {
    const std::string text = ProcessTempFolder().Path("notes.jpg");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the program opens it.
    std::ofstream(text) << "not a picture\n";
    TScene scene;
    scene.Bands = {Brown, Black, Red, Gold};
    const std::string whole = Written(scene, "whole.png");
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string jpegStart = ProcessTempFolder().Path("start.jpg");
    // The space after \xE0 also ends the escape: a hex digit there would be taken into it.
    std::ofstream(jpegStart, std::ios::binary) << "\xFF\xD8\xFF\xE0 and then nothing";
    const std::string cut = ProcessTempFolder().Path("cut.png");
    // Half of a real PNG keeps a valid beginning, so the fault shows only further into the file.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    TScene empty = scene;
    empty.Bands.clear();
    // Painted like the ground, the body has nothing to set it apart.
    empty.Body = empty.Ground;
    empty.Leads = true;
    TScene bandless = scene;
    bandless.Bands.clear();
    TScene smeared = scene;
    smeared.Blur = 25;
    const struct {
        const char* name;
        std::string path;
        int status;
        const char* start; // of standard error for status 2, of standard output for 3
    } cases[] = {
        {"no such file", ProcessTempFolder().Path("missing.jpg"), 2,
         "ohmerly-bands: cannot read \""},
        {"not a picture", text, 2, "ohmerly-bands: cannot read \""},
        {"cut short", cut, 2, "ohmerly-bands: cannot read \""},
        {"a JPEG's start alone", jpegStart, 2, "ohmerly-bands: cannot read \""},
        {"a folder", ProcessTempFolder().Path(""), 2, "ohmerly-bands: cannot read \""},
        {"nothing on the ground", Written(empty, "empty.png"), 3, "photo: unsure, "},
        {"a body without bands", Written(bandless, "bandless.png"), 3,
         "photo: unsure, found 0 bands"},
        {"too blurred", Written(smeared, "smeared.png"), 3, "photo: unsure, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TPhotoRun p = RunPhoto(c.path);
        EXPECT_EQ(p.Status, c.status) << p.Out << p.Err;
        const std::string& said = c.status == 2 ? p.Err : p.Out;
        EXPECT_EQ(said.rfind(c.start, 0), 0u) << said;
        if (c.status == 2) {
            EXPECT_EQ(p.Out, "");
            // A second line, such as a warning from a picture library about a damaged file, would
            // fail here.
            EXPECT_EQ(std::ranges::count(p.Err, '\n'), 1) << p.Err;
        }
    }
}

TEST(Photo, UnsureJsonClaimsNothing) {
    TScene scene;
    scene.Bands = {Brown, Black, Red, Gold};
    scene.Blur = 25;
    const TPhotoRun p = RunPhoto(Written(scene, "unsure.png"), "--json");
    EXPECT_EQ(p.Status, 3);
    EXPECT_EQ(p.Out.rfind("{\"read\":false,\"reason\":\"", 0), 0u) << p.Out;
    EXPECT_NE(p.Out.find("\"guesses\":["), std::string::npos);
    // A caller that looks only for the value must find none, even though guesses are listed.
    EXPECT_EQ(p.Out.find("\"ohms\""), std::string::npos);
}

// The test writes no x.jpg, yet the message must be about the extra word: the arguments are
// checked before the file is opened.
TEST(Photo, TakesNoOtherArguments) {
    const TPhotoRun p = RunPhoto("x.jpg", "brown");
    EXPECT_EQ(p.Status, 2);
    EXPECT_EQ(p.Err.rfind("ohmerly-bands: --photo reads a photo alone", 0), 0u) << p.Err;
}

} // namespace

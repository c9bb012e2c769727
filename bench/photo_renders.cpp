// Pictures of resistors the project renders, for the photo bench: a folder of parts of
// varied codes, bodies, grounds, light and cameras, named as the bench reads them, so that
// the reader is measured on pictures it was not set on. Each camera sees the paints a
// little differently, and some see all colours paler, as real cameras do.
//
//   ohmerly_photo_renders [--seed=N] [--count=N] [--cropped] FOLDER
//
// Whole parts (with leads, on a ground, at any angle) are named by their first three bands;
// parts cropped to the body by all of them, tolerance included.
#include "model/colorcode.h"
#include "tests/bands/photo/render.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

enum : int { Black, Brown, Red, Orange, Yellow, Green, Blue, Purple, Grey, White, Gold, Silver };

using TRandom = std::mt19937;

double Uniform(TRandom& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

int Pick(TRandom& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

template <typename T, std::size_t N> const T& PickOf(TRandom& random, const std::array<T, N>& of) {
    return of[static_cast<std::size_t>(Pick(random, static_cast<int>(N)))];
}

// The first two digits of the E24 values, from which the codes are drawn.
constexpr std::array<int, 24> E24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// A code a part might carry: four bands of an E24 value, or five of an E96 one.
std::vector<int> CodeOf(TRandom& random) {
    if (Pick(random, 10) < 7) {
        const int value = PickOf(random, E24);
        constexpr std::array<int, 10> tolerances{Gold, Gold,   Gold,  Gold, Gold,
                                                 Gold, Silver, Brown, Red,  Gold};
        return {value / 10, value % 10, Pick(random, 6), PickOf(random, tolerances)};
    }
    const int value = static_cast<int>(std::lround(100 * std::pow(10.0, Pick(random, 96) / 96.0)));
    constexpr std::array<int, 3> tolerances{Brown, Brown, Red};
    return {value / 100, value / 10 % 10, value % 10, Pick(random, 4), PickOf(random, tolerances)};
}

// The paints as one camera sees them: all paler by one share, each off by a little.
TPaints PaintsOf(TRandom& random) {
    const double saturation = Uniform(random, 0.6, 1.1);
    TPaints paints = TestPaints;
    for (cv::Vec3b& paint : paints) {
        const double grey = (paint[0] + paint[1] + paint[2]) / 3.0;
        for (int c = 0; c < 3; ++c)
            paint[c] = cv::saturate_cast<unsigned char>(grey + saturation * (paint[c] - grey) +
                                                        Uniform(random, -12, 12));
    }
    return paints;
}

TScene SceneOf(TRandom& random, bool cropped) {
    const std::array<cv::Vec3b, 5> bodies{{{150, 205, 225},   // beige
                                           {180, 220, 235},   // cream
                                           {200, 170, 120},   // light blue
                                           {200, 150, 90},    // blue metal film
                                           {160, 200, 170}}}; // pale green
    const std::array<cv::Vec3b, 5> grounds{
        {{245, 245, 245}, {220, 222, 225}, {180, 180, 180}, {220, 235, 245}, {70, 120, 40}}};
    TScene scene;
    scene.Bands = CodeOf(random);
    scene.Body = PickOf(random, bodies);
    scene.Ground = PickOf(random, grounds);
    scene.Paints = PaintsOf(random);
    const double light = Uniform(random, 0.85, 1.05);
    scene.Light = {light * Uniform(random, 0.8, 1.05), light * Uniform(random, 0.9, 1.05),
                   light * Uniform(random, 0.8, 1.05)};
    scene.Blur = Uniform(random, 0, 1.5);
    scene.Noise = Uniform(random, 0, 5);
    scene.Glare = Pick(random, 10) < 4;
    if (cropped) {
        scene.Leads = false;
        scene.Angle = Pick(random, 2) * 180;
        const int width = 600 + Pick(random, 400);
        scene.Size = {width, width / 3};
    } else {
        scene.Angle = Uniform(random, 0, 360);
        scene.Length = Uniform(random, 180, 500);
    }
    return scene;
}

// "brown-black-red": the bands named as the bench compares them.
std::string NameOf(const std::vector<int>& bands, std::size_t count) {
    std::string name;
    for (std::size_t i = 0; i < std::min(count, bands.size()); ++i) {
        std::string colour(ColorName[static_cast<std::size_t>(bands[i])]);
        std::ranges::transform(colour, colour.begin(),
                               [](unsigned char c) { return std::tolower(c); });
        name += (name.empty() ? "" : "-") + colour;
    }
    return name;
}

} // namespace

int main(int argc, char** argv) {
    unsigned seed = 1;
    int count = 300;
    bool cropped = false;
    std::filesystem::path folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.starts_with("--seed="))
            seed = static_cast<unsigned>(std::stoul(a.substr(7)));
        else if (a.starts_with("--count="))
            count = std::stoi(a.substr(8));
        else if (a == "--cropped")
            cropped = true;
        else
            folder = a;
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: ohmerly_photo_renders [--seed=N] [--count=N] "
                             "[--cropped] FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(folder);
    TRandom random(seed);
    for (int i = 0; i < count; ++i) {
        const TScene scene = SceneOf(random, cropped);
        const bool jpeg = Pick(random, 10) < 7;
        const std::string name = NameOf(scene.Bands, cropped ? scene.Bands.size() : 3) + "-" +
                                 std::to_string(i + 1) + (jpeg ? ".jpg" : ".png");
        WritePicture(RenderScene(scene), (folder / name).string());
    }
}

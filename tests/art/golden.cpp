#include "golden.h"

#include "pngfile.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

const std::string GoldenDir = OHMERLY_GOLDEN_DIR;
const std::string OutputDir = OHMERLY_TEST_OUTPUT_DIR;

bool Updating() {
    const char* update = std::getenv("OHMERLY_UPDATE_GOLDEN");
    return update != nullptr && std::string_view(update) == "1";
}

// Three quarters of the way to white.
TColor Pale(TColor c) {
    auto pale = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 3 / 4); };
    return RGB(pale(GetRValue(c)), pale(GetGValue(c)), pale(GetBValue(c)));
}

TBitmap Difference(const TBitmap& golden, const TBitmap& actual) {
    TBitmap diff(actual.Width(), actual.Height());
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x) {
            const bool inGolden = x < golden.Width() && y < golden.Height();
            const bool same = inGolden && golden.Pixel(x, y) == actual.Pixel(x, y);
            diff.SetPixel(x, y, same ? Pale(actual.Pixel(x, y)) : RGB(255, 0, 255));
        }
    return diff;
}

std::string Describe(const TBitmap& golden, const TBitmap& actual) {
    if (golden.Width() != actual.Width() || golden.Height() != actual.Height())
        return "size " + std::to_string(actual.Width()) + "x" + std::to_string(actual.Height()) +
               ", golden " + std::to_string(golden.Width()) + "x" + std::to_string(golden.Height());
    int count = 0;
    std::string first;
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            if (golden.Pixel(x, y) != actual.Pixel(x, y) && count++ == 0)
                first = " first at " + std::to_string(x) + "," + std::to_string(y);
    return std::to_string(count) + " pixels differ," + first;
}

} // namespace

testing::AssertionResult MatchesGolden(const std::string& name, const TBitmap& actual) {
    const std::string goldenPath = GoldenDir + "/" + name + ".png";
    if (Updating()) {
        if (!WritePng(actual, goldenPath))
            return testing::AssertionFailure() << "cannot write " << goldenPath;
        return testing::AssertionSuccess() << "updated " << goldenPath;
    }
    const std::string actualPath = OutputDir + "/" + name + ".actual.png";
    const std::string diffPath = OutputDir + "/" + name + ".diff.png";
    const std::optional<TBitmap> golden = ReadPng(goldenPath);
    if (golden && *golden == actual) {
        // What an earlier failing run left behind no longer applies.
        std::error_code ignored;
        std::filesystem::remove(actualPath, ignored);
        std::filesystem::remove(diffPath, ignored);
        return testing::AssertionSuccess();
    }

    WritePng(actual, actualPath);
    auto failure = testing::AssertionFailure();
    if (!golden) {
        failure << "no golden image " << goldenPath;
    } else {
        WritePng(Difference(*golden, actual), diffPath);
        failure << name << ": " << Describe(*golden, actual) << "; see " << diffPath;
    }
    return failure << "; actual picture in " << actualPath
                   << " (OHMERLY_UPDATE_GOLDEN=1 accepts it)";
}

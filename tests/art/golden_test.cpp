// Every picture without text, pixel for pixel against its reviewed golden image; see
// golden/README.md for how to look at a difference and how to accept a new picture.
#include "art/iconart.h"
#include "art/picturelist.h"
#include "tests/art/golden.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

struct TPicture {
    std::string Name;
    std::function<std::variant<TBitmap, TIcon>()> Draw;
};

// The window's pictures drawn in shapes alone, and the window's icon.
std::vector<TPicture> PicturesWithoutText() {
    std::vector<TPicture> pictures;
    for (const TNamedPicture& p : WindowPictures())
        if (p.Content == TPictureContent::Shapes)
            pictures.push_back({std::string(p.Name), p.Draw});
    pictures.push_back({IconPictureName(WindowIconSize), [] { return DrawIcon(WindowIconSize); }});
    return pictures;
}

void PrintTo(const TPicture& picture, std::ostream* os) {
    *os << picture.Name;
}

class Golden : public testing::TestWithParam<TPicture> {};

TEST_P(Golden, PictureMatchesItsGoldenImage) {
    const std::string& name = GetParam().Name;
    const auto matches = [&name](const auto& picture) { return MatchesGolden(name, picture); };
    EXPECT_TRUE(std::visit(matches, GetParam().Draw()));
}

INSTANTIATE_TEST_SUITE_P(EveryPictureWithoutText, Golden, testing::ValuesIn(PicturesWithoutText()),
                         [](const testing::TestParamInfo<TPicture>& info) {
                             std::string name = info.param.Name;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace

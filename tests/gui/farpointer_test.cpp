// A captured control gets moves from anywhere, also from positions at the ends of int.
#include "gui/form.h"
#include "gui/image.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

struct TFarPointerFixture : TForm {
    TFarPointerFixture() : TForm(100, 80) {
        control.OnMouseMove = [this](int x, int y) { moves.emplace_back(x, y); };
    }
    TImage control{*this, 30, 20, 10, 10};
    std::vector<std::pair<int, int>> moves;
};

// Positions in the control's own pixels saturate instead of overflowing.
TEST(FarPointer, CapturedControlGetsItsOwnPositionsSaturated) {
    TFarPointerFixture f;
    f.MouseDown(35, 25);
    const std::pair<int, int> cases[][2] = {
        // client position                  position in the control's own pixels
        {{INT_MIN, INT_MAX}, {INT_MIN, INT_MAX - 20}},
        {{INT_MAX, INT_MIN + 19}, {INT_MAX - 30, INT_MIN}},
        {{INT_MIN + 30, INT_MIN + 20}, {INT_MIN, INT_MIN}},
        {{-5, 200}, {-35, 180}},
    };
    for (const auto& [client, own] : cases) {
        f.MouseMove(client.first, client.second);
        ASSERT_FALSE(f.moves.empty());
        EXPECT_EQ(f.moves.back(), own) << client.first << "," << client.second;
    }
}

} // namespace

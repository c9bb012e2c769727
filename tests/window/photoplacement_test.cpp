// Where the bands read from a photo go on the window's resistor, and a dropped file's URI.
#include "window/droppedfile.h"
#include "window/photoplacement.h"

#include <gtest/gtest.h>

namespace {

using enum TColorIndex;
constexpr auto Four = TLayout::FourBand, Five = TLayout::FiveBand;

std::vector<int> Code(std::initializer_list<TColorIndex> colors) {
    std::vector<int> code;
    for (const TColorIndex c : colors)
        code.push_back(Index(c));
    return code;
}

TEST(PhotoPlacement, PaintsWhatTheChartsShowAndSaysTheRest) {
    const struct {
        const char* name;
        std::vector<int> read;
        TLayout now;
        bool painted;
        TLayout layout;
        TBands bands;
        const char* note;
    } cases[] = {
        {"four bands switch to four",
         Code({Yellow, Purple, Orange, Gold}),
         Five,
         true,
         Four,
         {Yellow, Purple, Orange, std::nullopt, Gold},
         ""},
        {"five bands switch to five",
         Code({Brown, Black, Black, Brown, Brown}),
         Four,
         true,
         Five,
         {Brown, Black, Black, Brown, Brown},
         ""},
        {"three bands keep four",
         Code({Brown, Black, Red}),
         Four,
         true,
         Four,
         {Brown, Black, Red, std::nullopt, std::nullopt},
         "no tolerance band: \xB1 20%"},
        {"three bands in five take a zero",
         Code({Brown, Black, Red}),
         Five,
         true,
         Five,
         {Brown, Black, Black, Brown, std::nullopt},
         "no tolerance band: \xB1 20%"},
        {"three bands too small for five",
         Code({Brown, Black, Silver}),
         Five,
         true,
         Four,
         {Brown, Black, Silver, std::nullopt, std::nullopt},
         "no tolerance band: \xB1 20%"},
        {"six bands keep five",
         Code({Brown, Black, Black, Red, Brown, Red}),
         Five,
         true,
         Five,
         {Brown, Black, Black, Red, Brown},
         "the sixth band, Red, is its temperature coefficient: 50 ppm/K"},
        {"six bands in four lose a zero",
         Code({Brown, Black, Black, Red, Brown, Brown}),
         Four,
         true,
         Four,
         {Brown, Black, Orange, std::nullopt, Brown},
         "the sixth band, Brown, is its temperature coefficient: 100 ppm/K"},
        {"six bands that need three figures",
         Code({Brown, Black, Green, Red, Brown, Brown}),
         Four,
         true,
         Five,
         {Brown, Black, Green, Red, Brown},
         "the sixth band, Brown, is its temperature coefficient: 100 ppm/K"},
        {"a multiplier past Blue",
         Code({Brown, Black, Purple, Gold}),
         Four,
         false,
         Five,
         {},
         "this window's multipliers have no Purple"},
        {"a tolerance the window lacks",
         Code({Brown, Black, Red, Orange}),
         Four,
         false,
         Five,
         {},
         "this window's tolerances have no Orange"},
        {"a tolerance the window reads otherwise",
         Code({Brown, Black, Black, Red, Grey}),
         Five,
         false,
         Five,
         {},
         "a Grey tolerance band is \xB1 0.01%, which this window reads as \xB1 0.05%"},
        {"two bands",
         Code({Brown, Black}),
         Five,
         false,
         Five,
         {},
         "the window shows no part of 2 bands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TPhotoPlacement p = PlacePhotoBands(c.read, c.now);
        EXPECT_EQ(p.Painted, c.painted);
        EXPECT_EQ(p.Note, c.note);
        if (!c.painted)
            continue;
        EXPECT_EQ(p.Layout, c.layout);
        EXPECT_EQ(p.Bands, c.bands);
    }
}

TEST(DroppedFile, TheFirstLocalUriIsItsPath) {
    const struct {
        const char* list;
        std::optional<std::string> path;
    } cases[] = {
        {"file:///home/a/r.png\r\n", "/home/a/r.png"},
        {"# from a file manager\r\nfile://localhost/r%20one.jpg\r\nfile:///other.png\r\n",
         "/r one.jpg"},
        {"file:/r.png", "/r.png"},
        {"file://server/r.png", std::nullopt},
        {"https://example.org/r.png", std::nullopt},
        {"file:///r%2", std::nullopt},
        {"file:///r%00.png", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalPathOf(c.list), c.path) << c.list;
}

} // namespace

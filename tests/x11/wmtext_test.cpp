// The caption in the encodings window managers read.
#include "wmtext.h"

#include <gtest/gtest.h>

struct TCaption {
    const char* cp1252;
    const char* latin1;
    const char* utf8;
};

class CaptionText : public ::testing::TestWithParam<TCaption> {};

TEST_P(CaptionText, ConvertsForBothProperties) {
    EXPECT_EQ(Latin1FromCp1252(GetParam().cp1252), GetParam().latin1);
    EXPECT_EQ(Utf8FromCp1252(GetParam().cp1252), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    , CaptionText,
    ::testing::Values(
        TCaption{"Ohmerly", "Ohmerly", "Ohmerly"}, TCaption{"", "", ""},
        // the two signs of the program's texts, both in ISO 8859-1 too
        TCaption{"\xB1 5%", "\xB1 5%", "\xC2\xB1 5%"},
        TCaption{"1\xF7"
                 "2",
                 "1\xF7"
                 "2",
                 "1\xC3\xB7"
                 "2"},
        // the first and last bytes of the range where the two differ: euro sign, Y diaeresis
        TCaption{"\x80", "?", "\xE2\x82\xAC"}, TCaption{"\x9F", "?", "\xC5\xB8"},
        // a byte Windows-1252 leaves undefined, and the last byte of all
        TCaption{"\x81", "?", "\xC2\x81"}, TCaption{"\xFF", "\xFF", "\xC3\xBF"}));

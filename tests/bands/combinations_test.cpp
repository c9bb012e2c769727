// Every code of three to six bands, read against the colour code as it is written out once
// here; the codes the window's charts offer too give the window's own result line.
#include "bands/colornames.h"
#include "bands/encode.h"
#include "bands/run.h"
#include "model/cp1252.h"
#include "model/formatresistance.h"
#include "model/resistor.h"

#include "tests/bands/runline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The colour code: digit, power of ten of the multiplier, tolerance in percent and
// temperature coefficient in ppm/K of each colour; none where the colour is no such band.
struct TColour {
    const char* name;
    std::optional<int> digit;
    int exponent;
    const char* tolerance;
    std::optional<int> ppm;
};
const TColour kCode[] = {
    {"Pink", {}, -3, nullptr, {}}, {"Silver", {}, -2, "10", {}}, {"Gold", {}, -1, "5", {}},
    {"Black", 0, 0, nullptr, 250}, {"Brown", 1, 1, "1", 100},    {"Red", 2, 2, "2", 50},
    {"Orange", 3, 3, "0.05", 15},  {"Yellow", 4, 4, "0.02", 25}, {"Green", 5, 5, "0.5", 20},
    {"Blue", 6, 6, "0.25", 10},    {"Purple", 7, 7, "0.1", 5},   {"Grey", 8, 8, "0.01", 1},
    {"White", 9, 9, nullptr, {}},
};
// Colours without a row of their own that the code's rows name otherwise.
const std::pair<const char*, const char*> kOtherNames[] = {{"Violet", "Purple"}, {"Gray", "Grey"}};

std::vector<const TColour*> Where(bool (*keep)(const TColour&)) {
    std::vector<const TColour*> colours;
    for (const TColour& c : kCode)
        if (keep(c))
            colours.push_back(&c);
    return colours;
}
const std::vector<const TColour*> kFirstDigits =
    Where([](const TColour& c) { return c.digit.value_or(0) != 0; });
const std::vector<const TColour*> kDigits =
    Where([](const TColour& c) { return c.digit.has_value(); });
const std::vector<const TColour*> kMultipliers = Where([](const TColour&) { return true; });
const std::vector<const TColour*> kTolerances =
    Where([](const TColour& c) { return c.tolerance != nullptr; });
const std::vector<const TColour*> kCoefficients =
    Where([](const TColour& c) { return c.ppm.has_value(); });

// A name as a user might type it: as written, in lower or upper case, or spelled otherwise.
std::string Typed(const TColour& c, std::size_t variant) {
    std::string name = c.name;
    for (auto [other, code] : kOtherNames)
        if (name == code && variant % 4 == 3)
            name = other;
    for (char& ch : name)
        if (variant % 4 == 1)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        else if (variant % 4 == 2)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return name;
}

// A code of one of the shapes, and what the table says it reads as.
struct TCode {
    std::vector<const TColour*> bands; // in reading order
    std::uint64_t digits = 0;
    int exponent = 0;
    const char* tolerance = "20"; // no tolerance band
    std::optional<int> ppm;

    std::vector<std::string> Names(std::size_t variant) const {
        std::vector<std::string> names;
        for (const TColour* c : bands)
            names.push_back(Typed(*c, variant++));
        return names;
    }
    // The value as the nearest double, read from its decimal digits.
    double Value() const {
        const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
        return std::strtod(text.c_str(), nullptr);
    }
    // The first line of its report: the value as the window writes it, and the tolerance.
    std::string ResultLine() const {
        return FormatResistance(Value()) + " Ohm   \u00B1 " + tolerance + "%";
    }
};

// Every code of `figures` digits, with a tolerance band or without, and with a temperature
// coefficient band or without; fn is called with each.
template <class F> void ForEachCode(int figures, bool toleranceBand, bool coefficient, F fn) {
    const std::vector<const TColour*> none{nullptr};
    for (const TColour* a : kFirstDigits)
        for (const TColour* b : kDigits)
            for (const TColour* c : figures == 3 ? kDigits : none)
                for (const TColour* m : kMultipliers)
                    for (const TColour* t : toleranceBand ? kTolerances : none)
                        for (const TColour* k : coefficient ? kCoefficients : none) {
                            TCode code;
                            for (const TColour* d : {a, b, c}) {
                                if (!d)
                                    continue;
                                code.bands.push_back(d);
                                code.digits =
                                    code.digits * 10 + static_cast<std::uint64_t>(*d->digit);
                            }
                            code.bands.push_back(m);
                            code.exponent = m->exponent;
                            if (t) {
                                code.bands.push_back(t);
                                code.tolerance = t->tolerance;
                            }
                            if (k) {
                                code.bands.push_back(k);
                                code.ppm = k->ppm;
                            }
                            fn(code);
                        }
}

TRunResult RunNames(const std::vector<std::string>& names) {
    return RunBands({names.begin(), names.end()});
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

std::string CoefficientLine(int ppm) {
    return "\ntemperature coefficient: " + std::to_string(ppm) + " ppm/K\n";
}

// Every code of three, four and five bands on the command line: its first line gives the
// value and tolerance of the table.
TEST(EveryCode, ThreeFourAndFiveBandsReadAsTheTableSays) {
    const struct {
        int figures;
        bool toleranceBand;
        int count;
    } shapes[] = {
        {2, false, 9 * 10 * 13}, {2, true, 9 * 10 * 13 * 10}, {3, true, 9 * 100 * 13 * 10}};
    std::size_t variant = 0;
    for (const auto& shape : shapes) {
        int count = 0;
        ForEachCode(shape.figures, shape.toleranceBand, false, [&](const TCode& code) {
            ++count;
            const auto names = code.Names(variant++);
            const TRunResult r = RunNames(names);
            ASSERT_EQ(r.Status, 0) << r.Err;
            ASSERT_EQ(FirstLine(r.Out), code.ResultLine()) << names[0] << " " << names[1];
        });
        EXPECT_EQ(count, shape.count);
    }
}

// Every six-band code, through the program's reading of a code; on the command line each
// five-band code with one of the coefficient colours in turn.
TEST(EveryCode, SixBandsReadAsTheTableSays) {
    std::size_t count = 0;
    ForEachCode(3, true, true, [&](const TCode& code) {
        ++count;
        TBandCode bands{TLayout::FiveBand, {}, TTail::ToleranceAndCoefficient};
        for (const TColour* c : code.bands)
            bands.Colors.push_back(ColorIndexOfName(c->name).value());
        const auto read = ReadCode(bands);
        ASSERT_TRUE(std::holds_alternative<TReading>(read));
        const TReading& reading = std::get<TReading>(read);
        ASSERT_EQ(reading.Value, MakeDecimal(code.digits, code.exponent));
        ASSERT_EQ(PlainText(reading.Tolerance), code.tolerance);
        ASSERT_EQ(reading.CoefficientPpm, code.ppm);
    });
    EXPECT_EQ(count, 9u * 100 * 13 * 10 * 9);
    std::size_t next = 0;
    ForEachCode(3, true, false, [&](TCode code) {
        const TColour* k = kCoefficients[next++ % kCoefficients.size()];
        code.bands.push_back(k);
        const TRunResult r = RunNames(code.Names(next));
        ASSERT_EQ(r.Status, 0) << r.Err;
        ASSERT_EQ(FirstLine(r.Out), code.ResultLine());
        ASSERT_NE(r.Out.find(CoefficientLine(*k->ppm)), std::string::npos) << r.Out;
    });
    // The other colours give none; the line lists those that do.
    for (const char* bands :
         {"Brown Black Black Brown Gold White", "Brown Black Black Brown Red Gold",
          "Brown Black Black Brown Brown Silver", "Brown Black Black Brown Brown Pink"}) {
        const TRunResult r = RunBands({bands});
        EXPECT_EQ(r.Status, 2) << bands;
        EXPECT_NE(r.Err.find("band 6 (temperature coefficient) does not take "), std::string::npos)
            << r.Err;
        EXPECT_NE(r.Err.find("; it takes Black, Brown, Red, Orange, Yellow, Green, Blue, Purple, "
                             "Grey; read from the other end it is no code either\n"),
                  std::string::npos)
            << r.Err;
    }
}

// The colours of a code's bands, in reading order.
std::vector<int> ColorsOf(const TCode& code) {
    std::vector<int> colors;
    for (const TColour* c : code.bands)
        colors.push_back(ColorIndexOfName(c->name).value());
    return colors;
}

// "four-band: Brown Black Red Gold"
std::string CodeLine(const char* shape, const TCode& code) {
    std::string line = std::string(shape) + ":";
    for (const TColour* c : code.bands)
        line += std::string(" ") + c->name;
    return line + "\n";
}

// Encoding a code's value with its tolerance and coefficient gives back its bands, in every
// shape; on the command line too, with the options that ask for the shape.
TEST(EveryCode, ValuesEncodeBackToTheirBandsInEveryShape) {
    const struct {
        TCodeShape shape;
        int figures;
        bool toleranceBand, coefficient;
    } shapes[] = {
        {{TLayout::FourBand, TTail::NoTolerance}, 2, false, false},
        {{TLayout::FourBand, TTail::Tolerance}, 2, true, false},
        {{TLayout::FiveBand, TTail::Tolerance}, 3, true, false},
    };
    for (const auto& s : shapes)
        ForEachCode(s.figures, s.toleranceBand, s.coefficient, [&](const TCode& code) {
            const std::vector<int> colors = ColorsOf(code);
            const TDecimal value = MakeDecimal(code.digits, code.exponent);
            const TTailColors tail{s.toleranceBand ? std::optional(colors.back()) : std::nullopt,
                                   {}};
            const auto encoded = Encode(value, s.shape, tail);
            ASSERT_TRUE(std::holds_alternative<TBandCode>(encoded)) << PlainText(value);
            ASSERT_EQ(std::get<TBandCode>(encoded),
                      (TBandCode{s.shape.Layout, colors, s.shape.Tail}))
                << PlainText(value);
        });
    const auto value = [](const TCode& code) {
        return PlainText(MakeDecimal(code.digits, code.exponent));
    };
    ForEachCode(2, false, false, [&](const TCode& code) {
        const TRunResult r = RunBands({value(code), "--tolerance=20"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        ASSERT_NE(r.Out.find(CodeLine("three-band", code)), std::string::npos) << r.Out;
    });
    ForEachCode(2, true, false, [&](const TCode& code) {
        const TRunResult r = RunBands({value(code), std::string("--tolerance=") + code.tolerance});
        ASSERT_EQ(r.Status, 0) << r.Err;
        ASSERT_NE(r.Out.find(CodeLine("four-band", code)), std::string::npos) << r.Out;
    });
    // Six bands: each five-band code with one of the coefficient colours in turn.
    std::size_t next = 0;
    ForEachCode(3, true, false, [&](TCode code) {
        const TColour* k = kCoefficients[next++ % kCoefficients.size()];
        code.bands.push_back(k);
        const std::vector<int> colors = ColorsOf(code);
        const TCodeShape six{TLayout::FiveBand, TTail::ToleranceAndCoefficient};
        const auto encoded =
            Encode(MakeDecimal(code.digits, code.exponent), six, {colors[4], colors[5]});
        ASSERT_TRUE(std::holds_alternative<TBandCode>(encoded)) << value(code);
        ASSERT_EQ(std::get<TBandCode>(encoded).Colors, colors) << value(code);
        if (next % 7 != 0)
            return;
        const TRunResult r = RunBands({value(code), std::string("--tolerance=") + code.tolerance,
                                       "--tempco", std::to_string(*k->ppm)});
        ASSERT_EQ(r.Status, 0) << r.Err;
        ASSERT_NE(r.Out.find(CodeLine("six-band", code)), std::string::npos) << r.Out;
    });
}

// Every code written reads back as the value and tolerance it was written for; where the
// reading names the other end as the likelier, the writing warns of it.
TEST(EveryCode, CodesWrittenReadBackAsWritten) {
    for (const char* options : {"", "--tolerance 20", "--tolerance 2", "--tolerance 0.05",
                                "--tempco 50", "--tempco 1 --tolerance 10"})
        ForEachCode(3, false, false, [&](const TCode& code) {
            const std::string value = PlainText(MakeDecimal(code.digits, code.exponent));
            const TRunResult written = RunLine(std::string(options) + " " + value);
            ASSERT_EQ(written.Status, 0) << written.Err;
            std::istringstream lines(written.Out);
            for (std::string line; std::getline(lines, line);) {
                const std::size_t colon = line.find("-band: ");
                if (colon == std::string::npos || line.find(": none,") != std::string::npos)
                    continue;
                const std::string shape = line.substr(0, colon + 5);
                const std::string bands = line.substr(colon + 7);
                const std::string result =
                    written.Out.substr(written.Out.find(shape + " result: ") + shape.size() + 9);
                const TRunResult read = RunLine(bands);
                ASSERT_EQ(read.Status, 0) << bands;
                ASSERT_EQ(FirstLine(read.Out), FirstLine(result)) << options << " " << value;
                const bool warned =
                    written.Out.find(shape + " note: read from the other end these bands are ") !=
                    std::string::npos;
                ASSERT_EQ(read.Out.find("likelier: reversed") != std::string::npos, warned)
                    << options << " " << value << "\n"
                    << read.Out;
            }
        });
}

// Three bands from the other end: the multiplier is the first digit and the first digit the
// multiplier. Every digit multiplies, and every multiplier with a digit but Black leads.
TEST(EveryCode, ThreeBandsReadFromTheOtherEndWhereTheirMultiplierLeads) {
    int readBothWays = 0;
    ForEachCode(2, false, false, [&](const TCode& code) {
        const TColour& a = *code.bands[0];
        const TColour& b = *code.bands[1];
        const TColour& m = *code.bands[2];
        const TRunResult r = RunNames(code.Names(static_cast<std::size_t>(*a.digit)));
        ASSERT_EQ(r.Status, 0) << r.Err;
        ASSERT_NE(r.Out.find("\ntolerance series: E6 (\u00B1 20%) "), std::string::npos);
        std::string reversed = "\nreversed: ";
        if (&m == &a) {
            reversed += "the same bands";
        } else if (m.digit.value_or(0) == 0) {
            reversed += "no code, " + std::string(m.name) + " is no first digit";
        } else {
            TCode other;
            other.digits =
                static_cast<std::uint64_t>(*m.digit) * 10 + static_cast<std::uint64_t>(*b.digit);
            other.exponent = a.exponent;
            reversed += other.ResultLine() + "\n";
            ++readBothWays;
        }
        ASSERT_NE(r.Out.find(reversed), std::string::npos) << r.Out;
    });
    EXPECT_EQ(readBothWays, 10 * (9 * 9 - 9));
}

// The window's line for the bands clicked into the layout's fresh resistor.
std::string WindowLine(const TCode& code) {
    const bool four = code.bands.size() == 4;
    TResistor r = four ? FourBandDefaults() : FiveBandDefaults();
    const std::vector<int> positions =
        four ? std::vector<int>{1, 2, 3, 5} : std::vector<int>{1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < code.bands.size(); ++i)
        ApplySelection(r, positions[i], *ColorIndexOfName(code.bands[i]->name));
    return Utf8FromCp1252(ResultLine(r));
}

// The codes whose colours the window's charts offer give its result line, but where its
// older chart reads Grey as 0.05 %.
TEST(EveryCode, CodesTheWindowOffersGiveItsResultLine) {
    const auto windowOffers = [](const TCode& code) {
        const TColour* m = code.bands[code.bands.size() - 2];
        const std::string t = code.bands.back()->name;
        return m->exponent <= 6 && m->exponent >= -2 && t != "Orange" && t != "Yellow";
    };
    std::size_t compared = 0;
    for (int figures : {2, 3})
        ForEachCode(figures, true, false, [&](const TCode& code) {
            if (!windowOffers(code))
                return;
            ++compared;
            std::string expected = WindowLine(code);
            if (std::string(code.bands.back()->name) == "Grey") {
                ASSERT_EQ(expected.substr(expected.size() - 5), "0.05%");
                expected.replace(expected.size() - 5, 5, "0.01%");
            }
            ASSERT_EQ(FirstLine(RunNames(code.Names(0)).Out), expected);
        });
    EXPECT_EQ(compared, 9u * 10 * 9 * 8 + 9u * 100 * 9 * 8);
}

} // namespace

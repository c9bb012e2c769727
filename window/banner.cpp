#include "window/banner.h"

#include <array>

std::string ChooseBannerFont(const std::function<bool(const std::string&)>& installed) {
    for (std::size_t i = 0; i + 1 < kBannerFonts.size(); ++i)
        if (installed(kBannerFonts[i]))
            return kBannerFonts[i];
    return kBannerFonts.back();
}

std::string NoticeLine(int year) {
    return "Freeware \xA9 1999-" + std::to_string(year - 2000);
}

namespace {

// One line of the banner, as it is drawn.
struct TBannerLine {
    std::string Text;
    int Size;
    TColor Color;
    int X, Y;
};

std::array<TBannerLine, 3> BannerLines(int year) {
    return {{{kMaker, kMakerPoints, clNavy, 0, 0},
             {NoticeLine(year), kNoticePoints, clBlack, 10, 25},
             {kSite, kNoticePoints, clBlack, 0, 40}}};
}

void SetFont(TCanvas& canvas, const std::string& fontName, const TBannerLine& line) {
    canvas.Font.Name = fontName;
    canvas.Font.Color = line.Color;
    canvas.Font.Size = line.Size;
}

} // namespace

std::string BannerText(int year) {
    std::string text;
    for (const TBannerLine& line : BannerLines(year))
        text += (text.empty() ? "" : " ") + line.Text;
    return text;
}

void DrawBanner(TCanvas& canvas, const std::string& fontName, int year) {
    for (const TBannerLine& line : BannerLines(year)) {
        SetFont(canvas, fontName, line);
        canvas.TextOut(line.X, line.Y, line.Text);
    }
}

// The blank between two lines lies at the end of the first, without width.
std::vector<TRect> BannerGlyphs(TCanvas& canvas, const std::string& fontName, int year) {
    std::vector<TRect> glyphs;
    for (const TBannerLine& line : BannerLines(year)) {
        SetFont(canvas, fontName, line);
        if (!glyphs.empty()) {
            const TRect last = glyphs.back();
            glyphs.push_back({last.Right, last.Top, last.Right, last.Bottom});
        }
        for (const TRect& cell : canvas.GlyphCells(line.X, line.Y, line.Text))
            glyphs.push_back(cell);
    }
    return glyphs;
}

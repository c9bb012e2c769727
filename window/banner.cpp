#include "window/banner.h"

std::string ChooseBannerFont(const std::function<bool(const std::string&)>& installed) {
    for (std::size_t i = 0; i + 1 < kBannerFonts.size(); ++i)
        if (installed(kBannerFonts[i]))
            return kBannerFonts[i];
    return kBannerFonts.back();
}

std::string NoticeLine(int year) {
    return "Freeware \xA9 1999-" + std::to_string(year - 2000);
}

std::string BannerText(int year) {
    return std::string(kMaker) + " " + NoticeLine(year) + " " + kSite;
}

void DrawBanner(TCanvas& canvas, const std::string& fontName, int year) {
    canvas.Font.Name = fontName;
    canvas.Font.Color = clNavy;
    canvas.Font.Size = kMakerPoints;
    canvas.TextOut(0, 0, kMaker);
    canvas.Font.Color = clBlack;
    canvas.Font.Size = kNoticePoints;
    canvas.TextOut(10, 25, NoticeLine(year));
    canvas.TextOut(0, 40, kSite);
}

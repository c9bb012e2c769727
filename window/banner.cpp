#include "window/banner.h"

namespace {

constexpr const char* Maker = "Brenlow";
constexpr const char* Site = "www.brenlow.example";

} // namespace

std::string ChooseBannerFont(const std::function<bool(const std::string&)>& installed) {
    for (const char* name : {"Technical", "Verdana"})
        if (installed(name))
            return name;
    return "Arial";
}

std::string NoticeLine(int year) {
    return "Freeware \xA9 1999-" + std::to_string(year - 2000);
}

std::string BannerText(int year) {
    return std::string(Maker) + " " + NoticeLine(year) + " " + Site;
}

void DrawBanner(TCanvas& canvas, const std::string& fontName, int year) {
    canvas.Font.Name = fontName;
    canvas.Font.Color = clNavy;
    canvas.Font.Size = 18;
    canvas.TextOut(0, 0, Maker);
    canvas.Font.Color = clBlack;
    canvas.Font.Size = 9;
    canvas.TextOut(10, 25, NoticeLine(year));
    canvas.TextOut(0, 40, Site);
}

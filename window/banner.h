#pragma once
#include "gui/canvas.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The maker's banner in the lower right of the window.

// The faces the banner may be drawn with, in order of preference: each one but the last
// only if it is installed, the last unchecked.
inline constexpr std::array<const char*, 3> kBannerFonts = {"Technical", "Verdana", "Arial"};

// The maker's name, drawn at kMakerPoints, above the notice line and the site at
// kNoticePoints.
inline constexpr const char* kMaker = "Brenlow";
inline constexpr const char* kSite = "www.brenlow.example";
inline constexpr int kMakerPoints = 18;
inline constexpr int kNoticePoints = 9;

// The first of kBannerFonts that is installed, else the last.
std::string ChooseBannerFont(const std::function<bool(const std::string&)>& installed);
// The notice line; it ends with the year's last two digits (year - 2000).
std::string NoticeLine(int year);
// The three banner lines, top to bottom, separated by blanks.
std::string BannerText(int year);
// Draws the three banner lines on a white surface.
void DrawBanner(TCanvas& canvas, const std::string& fontName, int year);
// Where DrawBanner puts each character of BannerText, in the surface's logical pixels.
std::vector<TRect> BannerGlyphs(TCanvas& canvas, const std::string& fontName, int year);

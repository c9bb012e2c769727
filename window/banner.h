#pragma once
#include "gui/canvas.h"

#include <functional>
#include <string>

// The maker's banner in the lower right of the window.

// "Technical" if installed, else "Verdana" if installed, else "Arial" unchecked.
std::string ChooseBannerFont(const std::function<bool(const std::string&)>& installed);
// The notice line; it ends with the year's last two digits (year - 2000).
std::string NoticeLine(int year);
// The three banner lines, top to bottom, separated by blanks.
std::string BannerText(int year);
// Draws the three banner lines on a white surface.
void DrawBanner(TCanvas& canvas, const std::string& fontName, int year);

// ohmerly_web_reference FOLDER: what the page must show, as the headless window draws it at
// device scales 1 to 3: FOLDER/journeys.json lists each picture's events, and
// FOLDER/<scale>-<name>.ppm is the window's client after them. The pointer journeys are the
// desktop's table (tests/support/sentjourneys.h); a few more press keys or start without
// the banner or click the band-count buttons.
#include "gui/text/fonts.h"
#include "tests/support/sentjourneys.h"
#include "window/startup.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// One event as the page's test plays it: a pointer event, or a key by the name the browser
// gives it.
struct TStep {
    TSentPointerEvent Pointer{};
    const char* Key = nullptr; // a key instead of a pointer event
    bool Ctrl = false;
};

struct TPictureJourney {
    std::string Name;
    std::vector<TStep> Steps;
    int ParamCount = 0; // the page's address with a query: 1
};

const std::map<std::string, TKey> kKeys = {
    {"ArrowLeft", TKey::Left}, {"ArrowRight", TKey::Right}, {"ArrowUp", TKey::Up},
    {"ArrowDown", TKey::Down}, {"Home", TKey::Home},        {"End", TKey::End},
    {"Escape", TKey::Escape},  {"Enter", TKey::Return},     {" ", TKey::Space},
    {"4", TKey::Four},         {"5", TKey::Five},
};

std::vector<TPictureJourney> Journeys() {
    std::vector<TPictureJourney> journeys{{"StartUp", {}}, {"NoBanner", {}, 1}};
    for (const TSentJourney& sent : SentJourneys()) {
        TPictureJourney j{sent.name, {}};
        for (const auto* events : {&sent.before, &sent.step})
            for (const TSentPointerEvent& e : *events)
                j.Steps.push_back({.Pointer = e});
        journeys.push_back(j);
    }
    auto click = [](int x, int y) {
        const TSentPointerEvent at{TSentPointerEvent::Move, x, y};
        return std::vector<TStep>{
            {.Pointer = at}, {.Pointer = Press(at)}, {.Pointer = Release(at)}};
    };
    std::vector<TStep> fourThenFive = click(285, 42);
    for (const TStep& step : click(285, 74))
        fourThenFive.push_back(step);
    journeys.push_back({"ClickFourBands", click(285, 42)});
    journeys.push_back({"ClickFourBandsThenFive", fourThenFive});
    auto key = [](const char* name) { return TStep{.Key = name}; };
    journeys.push_back({"KeysChooseAColour",
                        {key("ArrowRight"), key("ArrowDown"), key("ArrowDown"), key("Enter")}});
    journeys.push_back({"KeysSwitchToFourBands", {key("4"), key("End"), key(" ")}});
    journeys.push_back({"KeysHideTheFocus", {key("ArrowDown"), key("Escape")}});
    return journeys;
}

void Play(THeadlessWindow& w, const TStep& step) {
    if (step.Key) {
        w.Key(kKeys.at(step.Key), step.Ctrl ? TShift::Ctrl : TShift::Plain);
        return;
    }
    Play(w, std::vector<TSentPointerEvent>{step.Pointer});
}

bool WritePpm(const TBitmap& b, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << b.Width() << " " << b.Height() << "\n255\n";
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const TColor c = b.Pixel(x, y);
            const char rgb[3] = {static_cast<char>(GetRValue(c)), static_cast<char>(GetGValue(c)),
                                 static_cast<char>(GetBValue(c))};
            out.write(rgb, 3);
        }
    return static_cast<bool>(out.flush());
}

std::string StepJson(const TStep& step) {
    if (step.Key)
        return std::string("{\"key\":\"") + step.Key + "\"}";
    static const char* const kinds[] = {"move", "press", "release"};
    return std::string("{\"") + kinds[step.Pointer.kind] + "\":[" + std::to_string(step.Pointer.x) +
           "," + std::to_string(step.Pointer.y) + "]}";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ohmerly_web_reference FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::string json = "[\n";
    for (const TPictureJourney& j : Journeys()) {
        for (int scale : {1, 2, 3}) {
            THeadlessWindow w(TStartup{j.ParamCount, IsFontInstalled, CurrentYear()}, scale);
            for (const TStep& step : j.Steps)
                Play(w, step);
            if (!WritePpm(w.Picture(),
                          folder + "/" + std::to_string(scale) + "-" + j.Name + ".ppm")) {
                std::fprintf(stderr, "ohmerly_web_reference: cannot write into %s\n", argv[1]);
                return 1;
            }
        }
        if (json.size() > 2)
            json += ",\n";
        json += "  {\"name\":\"" + j.Name + "\",\"query\":" + (j.ParamCount ? "true" : "false") +
                ",\"steps\":[";
        for (std::size_t i = 0; i < j.Steps.size(); ++i) {
            if (i)
                json += ',';
            json += StepJson(j.Steps[i]);
        }
        json += "]}";
    }
    std::ofstream(folder + "/journeys.json") << json << "\n]\n";
    return 0;
}

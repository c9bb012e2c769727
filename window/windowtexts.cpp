#include "window/windowtexts.h"

#include "model/colorcode.h"
#include "model/resistor.h"
#include "window/banner.h"

namespace {

void Add(std::set<unsigned char>& characters, std::string_view text) {
    characters.insert(text.begin(), text.end());
}

// Every result line of the layout: each accepted colour at each position, in every
// combination.
void AddResultLines(std::set<unsigned char>& characters, const TResistor& r, int position) {
    if (position > 5) {
        Add(characters, ResultLine(r));
        return;
    }
    const auto role = RoleOfPosition(position, LayoutOf(r));
    if (!role) {
        AddResultLines(characters, r, position + 1);
        return;
    }
    for (int index = 0; index < ColorCount; ++index)
        if (Accepts(*role, index)) {
            TResistor chosen = r;
            ApplySelection(chosen, position, index);
            AddResultLines(characters, chosen, position + 1);
        }
}

} // namespace

TCharactersByFont WindowCharacters(const std::function<bool(const std::string&)>& installed) {
    TCharactersByFont texts;
    const TFont standard;
    auto& plain = texts[{standard.Name, standard.Size}];
    for (std::string_view name : ColorName)
        Add(plain, name);
    for (TBandRole role : {TBandRole::FirstDigit, TBandRole::SecondDigit, TBandRole::ThirdDigit,
                           TBandRole::Multiplier, TBandRole::Tolerance})
        for (int index = 0; index < ColorCount; ++index)
            if (Accepts(role, index))
                Add(plain, HoverLabel(role, index));
    AddResultLines(plain, FourBandDefaults(), 1);
    AddResultLines(plain, FiveBandDefaults(), 1);

    const std::string banner = ChooseBannerFont(installed);
    Add(texts[{banner, kMakerPoints}], kMaker);
    auto& notice = texts[{banner, kNoticePoints}];
    for (int year = 2000; year < 2100; ++year)
        Add(notice, NoticeLine(year));
    Add(notice, kSite);
    return texts;
}

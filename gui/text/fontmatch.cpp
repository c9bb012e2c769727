#include "gui/text/fontmatch.h"

#include "gui/text/fontconfiglib.h"

#include <memory>
#include <optional>

#include <strings.h>

namespace {

// The library that made every configuration here: open wherever there is a configuration.
const TFontconfigLib& Fc() {
    return *FontconfigLib();
}

using TPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Families that fontconfig has no alias for, with the one whose metrics come closest.
// Windows' classic dialog face is narrow; texts laid out for it (the result box) only fit
// in a face as narrow as Arial, which fontconfig maps to a metric-compatible one.
const char* MetricSubstitute(const std::string& family) {
    return strcasecmp(family.c_str(), "MS Sans Serif") == 0 ? "Arial" : nullptr;
}

// A request for a regular face of the family, with the configuration's substitutions
// (aliases such as sans-serif) and defaults applied, as fontconfig's matcher wants it.
TPattern Request(FcConfig* config, const std::string& family) {
    TPattern pattern(Fc().PatternCreate(), Fc().PatternDestroy);
    Fc().PatternAddString(pattern.get(), FC_FAMILY,
                          reinterpret_cast<const FcChar8*>(family.c_str()));
    if (const char* substitute = MetricSubstitute(family))
        Fc().PatternAddString(pattern.get(), FC_FAMILY,
                              reinterpret_cast<const FcChar8*>(substitute));
    Fc().ConfigSubstitute(config, pattern.get(), FcMatchPattern);
    Fc().DefaultSubstitute(pattern.get());
    return pattern;
}

std::optional<TFontFile> FileOf(FcPattern* font) {
    FcChar8* path = nullptr;
    int index = 0;
    if (Fc().PatternGetString(font, FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    Fc().PatternGetInteger(font, FC_INDEX, 0, &index);
    return TFontFile{reinterpret_cast<const char*>(path), index};
}

} // namespace

std::optional<TFontFile> BestFontFileFor(FcConfig* config, const std::string& family) {
    if (!config)
        return std::nullopt;
    TPattern request = Request(config, family);
    FcResult result;
    TPattern best(Fc().FontMatch(config, request.get(), &result), Fc().PatternDestroy);
    return best ? FileOf(best.get()) : std::nullopt;
}

std::vector<TFontFile> FontFilesFor(FcConfig* config, const std::string& family) {
    std::vector<TFontFile> files;
    if (!config)
        return files;
    TPattern request = Request(config, family);
    FcResult result;
    // Untrimmed: a font whose characters another one already covers is still a fallback
    // when the better one cannot be opened.
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> ranked(
        Fc().FontSort(config, request.get(), FcFalse, nullptr, &result), Fc().FontSetDestroy);
    if (!ranked)
        return files;
    for (int i = 0; i < ranked->nfont; ++i)
        if (auto file = FileOf(ranked->fonts[i]))
            files.push_back(*file);
    return files;
}

namespace {

// True if one of the font's family names is `family`, ignoring case as fontconfig does.
bool HasFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; Fc().PatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (Fc().StrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            return true;
    return false;
}

} // namespace

// Asked of the list of fonts, never of the matcher: the matcher always finds a substitute,
// the list only holds what is there.
bool IsFamilyInstalled(FcConfig* config, const std::string& family) {
    if (!config)
        return false;
    TPattern all(Fc().PatternCreate(), Fc().PatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> families(
        Fc().ObjectSetBuild(FC_FAMILY, nullptr), Fc().ObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        Fc().FontList(config, all.get(), families.get()), Fc().FontSetDestroy);
    if (!fonts)
        return false;
    for (int i = 0; i < fonts->nfont; ++i)
        if (HasFamily(fonts->fonts[i], family))
            return true;
    return false;
}

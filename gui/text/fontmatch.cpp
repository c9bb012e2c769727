#include "gui/text/fontmatch.h"

#include <memory>
#include <optional>

#include <strings.h>

namespace {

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
    TPattern pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (const char* substitute = MetricSubstitute(family))
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(substitute));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

std::optional<TFontFile> FileOf(FcPattern* font) {
    FcChar8* path = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return TFontFile{reinterpret_cast<const char*>(path), index};
}

} // namespace

std::optional<TFontFile> BestFontFileFor(FcConfig* config, const std::string& family) {
    if (!config)
        return std::nullopt;
    TPattern request = Request(config, family);
    FcResult result;
    TPattern best(FcFontMatch(config, request.get(), &result), FcPatternDestroy);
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
        FcFontSort(config, request.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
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
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            return true;
    return false;
}

} // namespace

// Asked of the list of fonts, never of the matcher: the matcher always finds a substitute,
// the list only holds what is there.
bool IsFamilyInstalled(FcConfig* config, const std::string& family) {
    if (!config)
        return false;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> all(FcPatternCreate(),
                                                                FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> families(
        FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(config, all.get(), families.get()), FcFontSetDestroy);
    if (!fonts)
        return false;
    for (int i = 0; i < fonts->nfont; ++i)
        if (HasFamily(fonts->fonts[i], family))
            return true;
    return false;
}

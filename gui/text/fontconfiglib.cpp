#include "gui/text/fontconfiglib.h"

#include <dlfcn.h>

#include <optional>

namespace {

template <class TFunction> bool Find(void* library, const char* name, TFunction& function) {
    function = reinterpret_cast<TFunction>(dlsym(library, name));
    return function != nullptr;
}

std::optional<TFontconfigLib> Open() {
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    TFontconfigLib fc{};
    const bool found = Find(library, "FcInitLoadConfigAndFonts", fc.InitLoadConfigAndFonts) &&
                       Find(library, "FcConfigDestroy", fc.ConfigDestroy) &&
                       Find(library, "FcConfigSubstitute", fc.ConfigSubstitute) &&
                       Find(library, "FcDefaultSubstitute", fc.DefaultSubstitute) &&
                       Find(library, "FcFontMatch", fc.FontMatch) &&
                       Find(library, "FcFontSort", fc.FontSort) &&
                       Find(library, "FcFontList", fc.FontList) &&
                       Find(library, "FcFontSetDestroy", fc.FontSetDestroy) &&
                       Find(library, "FcObjectSetBuild", fc.ObjectSetBuild) &&
                       Find(library, "FcObjectSetDestroy", fc.ObjectSetDestroy) &&
                       Find(library, "FcPatternCreate", fc.PatternCreate) &&
                       Find(library, "FcPatternDestroy", fc.PatternDestroy) &&
                       Find(library, "FcPatternAddString", fc.PatternAddString) &&
                       Find(library, "FcPatternGetString", fc.PatternGetString) &&
                       Find(library, "FcPatternGetInteger", fc.PatternGetInteger) &&
                       Find(library, "FcStrCmpIgnoreCase", fc.StrCmpIgnoreCase);
    if (!found)
        return std::nullopt;
    return fc;
}

} // namespace

const TFontconfigLib* FontconfigLib() {
    static const std::optional<TFontconfigLib> library = Open();
    return library ? &*library : nullptr;
}

#include "gui/text/fontconfig.h"

namespace {

// Whether the configuration names a folder for font caches. Without one, FontConfig's
// loader would scan every font file; fontconfig's own loader adds its default folders.
bool HasCacheDirs(FcConfig* config) {
    FcStrList* dirs = FcConfigGetCacheDirs(config);
    if (!dirs)
        return false;
    const bool any = FcStrListNext(dirs) != nullptr;
    FcStrListDone(dirs);
    return any;
}

class TConfig {
  public:
    TConfig() : config_(LoadFontConfig()) {}
    TConfig(const TConfig&) = delete;
    TConfig& operator=(const TConfig&) = delete;
    ~TConfig() {
        if (config_)
            FcConfigDestroy(config_);
    }
    FcConfig* Get() const { return config_; }

  private:
    FcConfig* config_;
};

} // namespace

FcConfig* FontConfig() {
    static TConfig config;
    return config.Get();
}

// As FcInitLoadConfigAndFonts loads it, but without that call's extra pass over the folder
// of configuration templates, which only collects their descriptions and adds no rule:
// about a sixth of the load. On any failure, that call from the start, which also knows
// how to fall back to a built-in configuration. Like that call's, the configuration is
// not made fontconfig's current one: everything here names it, so nothing loads a second
// one, and a current configuration would outlive the program's reference (a leak to the
// sanitizers).
FcConfig* LoadFontConfig() {
    if (FcConfig* config = FcConfigCreate()) {
        if (FcConfigParseAndLoad(config, nullptr, FcTrue) && HasCacheDirs(config) &&
            FcConfigBuildFonts(config))
            return config;
        FcConfigDestroy(config);
    }
    return FcInitLoadConfigAndFonts();
}

#include "gui/text/fontconfig.h"

#include "gui/text/fontconfiglib.h"

namespace {

class TConfig {
  public:
    TConfig() : config_(LoadFontConfig()) {}
    TConfig(const TConfig&) = delete;
    TConfig& operator=(const TConfig&) = delete;
    ~TConfig() {
        if (config_)
            FontconfigLib()->ConfigDestroy(config_);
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

// Fontconfig's own loader: it parses the configuration once, so that each error in it is
// written once, and falls back to its built-in configuration on its own. Null also when
// the library cannot be opened. The configuration
// is not made fontconfig's current one: everything here names it, so nothing loads a
// second one, and a current configuration would outlive the program's reference (a leak to
// the sanitizers).
FcConfig* LoadFontConfig() {
    const TFontconfigLib* fc = FontconfigLib();
    return fc ? fc->InitLoadConfigAndFonts() : nullptr;
}

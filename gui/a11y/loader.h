#pragma once
// Brings the accessibility bridge in once the window shows: loads its module (which brings
// the D-Bus library) and starts it on the application's loop for the main form. Until
// Load, and without the module, it costs nothing.
#include "gui/a11y/site.h"

#include <memory>

class TApplication;
class TForm;

class TBridgeLoader {
  public:
    TBridgeLoader(TApplication& application, TForm& form);
    ~TBridgeLoader();
    TBridgeLoader(const TBridgeLoader&) = delete;
    TBridgeLoader& operator=(const TBridgeLoader&) = delete;

    // Loads and starts the bridge; does nothing when the module is not there or was loaded.
    void Load();

  private:
    std::unique_ptr<TBridgeSite> site_;
    std::unique_ptr<TBridgeModule> bridge_;
    bool loaded_ = false;
};

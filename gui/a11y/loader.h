#pragma once
// Brings the accessibility bridge in once the window shows: loads its module (which brings
// the D-Bus library) and starts it on the application's loop for the main form. Until
// Load, and without the module, it costs nothing.
#include "gui/a11y/site.h"

#include <memory>
#include <thread>

class TApplication;
class TForm;

class TBridgeLoader {
  public:
    TBridgeLoader(TApplication& application, TForm& form);
    ~TBridgeLoader();
    TBridgeLoader(const TBridgeLoader&) = delete;
    TBridgeLoader& operator=(const TBridgeLoader&) = delete;

    // Loads and starts the module on a thread of its own at idle priority, so that it
    // takes only CPU time that nothing else wants (the window's first frame is still being
    // drawn and read on a busy machine), then has the bridge serve on the loop. Nothing
    // happens without a session bus, without the module, or a second time.
    void Load();

  private:
    void Serve();

    TApplication& application_;
    std::unique_ptr<TBridgeSite> site_;
    int loadedFd_ = -1; // readable once the loading thread is done
    std::jthread loading_;
    std::unique_ptr<TBridgeModule> bridge_;
};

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

    // A moment after the call, loads and starts the module on a thread of its own at idle
    // priority, then has the bridge serve on the loop: the window's first frame, just sent,
    // is still being drawn and read, and on a small machine anything that runs meanwhile
    // delays it. Nothing happens without a session bus, without the module, or a second
    // time.
    void Load();

  private:
    void StartLoading();
    void Serve();

    TApplication& application_;
    std::unique_ptr<TBridgeSite> site_;
    int waitFd_ = -1;   // a timer, readable once the moment has passed
    int loadedFd_ = -1; // readable once the loading thread is done
    std::jthread loading_;
    std::unique_ptr<TBridgeModule> bridge_;
};

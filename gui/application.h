#pragma once
#include "gui/eventloop.h"
#include "gui/form.h"
#include "gui/host.h"
#include "gui/icon.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The program object: its title and icon, its main form, and the event loop.
class TApplication {
  public:
    // Without a host, Run does everything but open a window (tests).
    explicit TApplication(THost* host = nullptr) : host_(host) {}

    std::string Title;
    // The icon at each size drawn for it; the desktop picks the one that suits it.
    std::vector<TIcon> Icons;
    // The loop that the host runs; other parts of the program watch their descriptors on it.
    TEventLoop Loop;
    // Fired once, when the main form's first frame shows on the screen: work that the
    // window need not wait for starts here.
    std::function<void()> OnShown;

    // Connects the host, so that the forms created from here on are drawn at its scale.
    void Initialize();

    // Creates the main form (which fires its OnCreate) and keeps it for the run.
    template <class T, class... Args> T& CreateForm(Args&&... args) {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *form;
        mainForm_ = std::move(form);
        mainForm_->Create();
        return ref;
    }

    // Shows the main form and runs until it is closed; returns the exit status.
    int Run();

  private:
    THost* host_;
    std::unique_ptr<TForm> mainForm_;
};

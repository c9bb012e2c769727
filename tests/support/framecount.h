#pragma once
// What the frame-count tests of every host share: a small form that counts the frames its
// host takes and the pointer moves it is given, run by the host on a thread of its own
// while the test drives the window system from the test's thread.
#include "gui/application.h"
#include "gui/form.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

class TFrameCountForm final : public TForm, private TAccessibleListener {
  public:
    TFrameCountForm() : TForm(120, 90) {
        Caption = "Frames";
        // With a listener attached every frame reads the tree, and OnDescribe runs first.
        OnDescribe = [this] { ++Frames; };
        AddListener(*this);
    }
    ~TFrameCountForm() override { RemoveListener(*this); }

    void MouseMove(int x, int y) override {
        FramesAtMove = Frames.load();
        ++Moves;
        TForm::MouseMove(x, y);
    }

    std::atomic<int> Frames = 0;
    std::atomic<int> Moves = 0;
    std::atomic<int> FramesAtMove = 0; // the frames taken before the last move

  private:
    void ChildrenChanged(TNodeId) override {}
    void NameChanged(TNodeId, const std::string&, const std::string&) override {}
    void DescriptionChanged(TNodeId, const std::string&, const std::string&) override {}
    void StatesChanged(TNodeId, TStates, TStates) override {}
    void FocusMoved(TNodeId, TNodeId) override {}
};

// The application with the counting form, run by `host` on a thread of its own. Close
// ends it from the test's thread through a descriptor its loop watches: that callback
// notes the frames taken until then, then closes the form.
class TFrameCountRun {
  public:
    explicit TFrameCountRun(THost& host) : application_(&host) {
        application_.Initialize();
        form_ = &application_.CreateForm<TFrameCountForm>();
        application_.OnShown = [this] { shown_ = true; };
        application_.Loop.Watch(closeFd_, [this] {
            FramesAtClose = form_->Frames.load();
            form_->Close();
        });
        thread_ = std::thread([this] { status_ = application_.Run(); });
    }
    ~TFrameCountRun() {
        Close();
        close(closeFd_);
    }
    TFrameCountRun(const TFrameCountRun&) = delete;
    TFrameCountRun& operator=(const TFrameCountRun&) = delete;

    const TFrameCountForm& Form() const { return *form_; }

    // Waits until `done` holds or the patience is up; whether it holds.
    template <class F> static bool WaitFor(F done, std::chrono::seconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return static_cast<bool>(done());
    }
    bool WaitShown(std::chrono::seconds patience) const {
        return WaitFor([this] { return shown_.load(); }, patience);
    }

    // Ends the run; its exit status.
    int Close() {
        if (thread_.joinable()) {
            eventfd_write(closeFd_, 1);
            thread_.join();
        }
        return status_;
    }

    std::atomic<int> FramesAtClose = -1;

  private:
    TApplication application_;
    TFrameCountForm* form_ = nullptr;
    int closeFd_ = eventfd(0, EFD_CLOEXEC);
    std::atomic<bool> shown_ = false;
    int status_ = -1;
    std::thread thread_;
};

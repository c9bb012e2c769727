// A small form on the program's event loop, with no display, for the tests of the
// accessibility bridge: a list of three swatches, a second list, a button that switches
// between three and two swatches and hides the second list, and a status bar with the
// chosen swatch's line, which also reaches the focused swatch as its description. The
// bridge is loaded as the program loads it, once the form "shows" (at once).
//
// Commands on standard input, one a line: "key <keysym> <name>" presses a key (Down moves
// the focus to the next swatch, space picks the focused one) and "release <keysym> <name>"
// releases it, "active 0|1" sets the window's activation, "quit" ends. Each command is
// answered on standard output with "done" once its frame is taken; a key with
// "done consumed" when a reader kept it. The first Down shows the focus on the first swatch.
#include "gui/a11y/loader.h"
#include "gui/application.h"
#include "gui/form.h"
#include "gui/image.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class TFixture final : public TForm {
  public:
    TFixture() : TForm(200, 100) {
        Caption = "Fixture";
        OnDescribe = [this] { Describe(); };
        Swatches.OnItemAction = [this](int item) { Pick(item); };
        Button.OnClick = [this] { Switch(); };
        Swatches.Accessibility.Role = Second.Accessibility.Role = TRole::List;
        Button.Accessibility = {TRole::PushButton, true, "Fewer", "", true, false, {}, -1};
        Result.Accessibility.Role = TRole::StatusBar;
        Store.Accessibility.InTree = false;
        FocusWindow();
    }

    TImage Swatches{*this, 10, 10, 20, 60};
    TImage Second{*this, 40, 10, 20, 60};
    TImage Button{*this, 80, 10, 60, 20};
    TImage Result{*this, 80, 40, 110, 20};
    TImage Store{*this, 0, 0, 5, 5}; // a picture store, not in the tree

    void Key(const std::string& name) {
        if (name == "Down") {
            if (Focus().Control >= 0)
                focus_ = (focus_ + 1) % Count();
            FocusItem(Swatches, focus_);
        } else if (name == "space" && Focus().Control >= 0) {
            Pick(focus_);
        }
    }

  private:
    int Count() const { return few_ ? 2 : 3; }

    void Pick(int item) {
        picked_ = item;
        focus_ = item;
        FocusItem(Swatches, item);
    }

    void Switch() {
        few_ = !few_;
        picked_ = focus_ = 0;
        Second.SetVisible(!few_);
        FocusWindow();
    }

    void Describe() {
        static const char* kNames[] = {"Black", "Brown", "Red"};
        static const char* kLines[] = {"0 Ohm   \xB1 5%", "1 Ohm   \xB1 1%", "162K Ohm   \xB1 1%"};
        const std::string line = picked_ >= 0 ? kLines[picked_] : "";
        Swatches.Accessibility.Items.clear();
        for (int i = 0; i < Count(); ++i)
            Swatches.Accessibility.Items.push_back(
                {kNames[i],
                 i == focus_ && Focus().Control >= 0 ? line : std::string(),
                 {0, i * 20, 20, i * 20 + 20}});
        Swatches.Accessibility.SelectedItem = picked_;
        Second.Accessibility.Items = {{"Grey", "8", {0, 0, 20, 20}}};
        Button.Accessibility.Checked = few_;
        Result.Accessibility.Name = line;
    }

    bool few_ = false;
    int picked_ = -1;
    int focus_ = 0;
};

} // namespace

int main() {
    TApplication application;
    application.Title = "Fixture program";
    auto& form = application.CreateForm<TFixture>();
    TBridgeLoader bridge(application, form);
    bridge.Load();
    form.TakeFrame();
    std::string pending;
    application.Loop.Watch(STDIN_FILENO, [&] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            application.Loop.Quit(0);
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::istringstream command(pending.substr(0, end));
            pending.erase(0, end + 1);
            std::string verb, arg, name;
            command >> verb >> arg >> name;
            std::string answer = "done";
            if (verb == "quit") {
                application.Loop.Quit(0);
            } else if (verb == "active") {
                form.SetActive(arg == "1");
            } else if (verb == "key" || verb == "release") {
                const TKeyPress press{static_cast<unsigned>(std::stoul(arg, nullptr, 0)),
                                      0,
                                      0,
                                      0,
                                      name,
                                      name.size() == 1,
                                      verb == "release"};
                if (form.KeyFilter && form.KeyFilter(press))
                    answer += " consumed";
                else if (!press.Released)
                    form.Key(name);
            }
            form.TakeFrame();
            std::cout << answer << std::endl;
        }
    });
    return application.Loop.Run([] {}, [&form] { form.TakeFrame(); });
}

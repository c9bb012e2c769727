/*
 * Fetches the clipboard in two readings through the one TX11SelectionRead. Paste asks the owner
 * which targets it offers; the callback picks a type and starts the second reading, whose bytes go
 * to arrived_. Both carry the time of the same key press.
 */
#include "gui/x11/paste.h"

#include <algorithm>
#include <cstring>

void TX11Paste::Paste(const std::vector<std::string>& types, Time time) {
    std::vector<const char*> names{"CLIPBOARD", "TARGETS"};
    for (const std::string& type : types)
        names.push_back(type.c_str());
    std::vector<Atom> atoms(names.size());
    XInternAtoms(display_, const_cast<char**>(names.data()), static_cast<int>(names.size()), False,
                 atoms.data());
    clipboard_ = atoms[0];
    targets_ = atoms[1];
    types_ = types;
    typeAtoms_.assign(atoms.begin() + 2, atoms.end());
    read_.Start(clipboard_, targets_, time, [this, time](std::optional<std::string> targets) {
        if (targets)
            TargetsArrived(*targets, time);
    });
}

// The targets are atoms, one unsigned long each.
void TX11Paste::TargetsArrived(const std::string& targets, Time time) {
    std::vector<unsigned long> offered(targets.size() / sizeof(unsigned long));
    std::memcpy(offered.data(), targets.data(), offered.size() * sizeof(unsigned long));
    for (std::size_t i = 0; i < typeAtoms_.size(); ++i) {
        // The form's order decides, not the owner's: the first wanted type that is offered wins,
        // and if none is, nothing is delivered.
        if (std::ranges::find(offered, typeAtoms_[i]) == offered.end())
            continue;
        // This runs inside the first reading's callback. End has already emptied done_ by then, so
        // the callback stored here survives.
        read_.Start(clipboard_, typeAtoms_[i], time,
                    [this, type = types_[i]](std::optional<std::string> bytes) {
                        if (bytes)
                            arrived_({type, std::move(*bytes)});
                    });
        return;
    }
}

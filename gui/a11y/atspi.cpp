/*
 * Translates the widget layer's roles and states into what the accessibility bus expects. Roles go
 * in two steps, from TRole to a number and from that number to a name, so the two switches must
 * agree on the numbers. States become bits for a full report, while a separate table names those
 * announced one by one when they change.
 */
#include "gui/a11y/atspi.h"

namespace atspi {

namespace {

// State numbers of the accessibility bus.
constexpr std::uint32_t kActive = 1, kChecked = 4, kEnabled = 8, kFocusable = 11, kFocused = 12,
                        kSelectable = 22, kSelected = 23, kSensitive = 24, kShowing = 25,
                        kVisible = 30;

// The state must be below 64, or the index leaves the array. State 30 sets bit 30 of word 0; a
// state 35 would set bit 3 of word 1.
void Set(std::array<std::uint32_t, 2>& words, std::uint32_t state) {
    words[state / 32] |= 1u << (state % 32);
}

} // namespace

std::uint32_t RoleNumber(TRole role) {
    switch (role) {
    case TRole::Window:
        return kRoleFrame;
    case TRole::Picture:
        return 27;
    case TRole::List:
        return 31;
    case TRole::ListItem:
        return 32;
    case TRole::PushButton:
        return 43;
    case TRole::Label:
        return 29;
    case TRole::StatusBar:
        return 54;
    }
    // A role without a case gets 0, which RoleName turns into "unknown".
    return 0;
}

// Takes the number, not a TRole, so that the application, which RoleNumber never returns, can be
// named too.
std::string RoleName(std::uint32_t role) {
    switch (role) {
    case kRoleApplication:
        return "application";
    case kRoleFrame:
        return "frame";
    case 27:
        return "image";
    case 31:
        return "list";
    case 32:
        return "list item";
    case 43:
        return "push button";
    case 29:
        return "label";
    case 54:
        return "status bar";
    }
    return "unknown";
}

std::array<std::uint32_t, 2> StateWords(TRole role, TStates states) {
    std::array<std::uint32_t, 2> words{};
    // Sensitive has two rows because it sets two bits, 24 and 8.
    const struct {
        TState State;
        std::uint32_t Number;
    } kStates[] = {{TState::Visible, kVisible},     {TState::Showing, kShowing},
                   {TState::Sensitive, kSensitive}, {TState::Sensitive, kEnabled},
                   {TState::Focusable, kFocusable}, {TState::Focused, kFocused},
                   {TState::Selected, kSelected},   {TState::Checked, kChecked},
                   {TState::Active, kActive}};
    for (const auto& s : kStates)
        if (states.Has(s.State))
            Set(words, s.Number);
    // Selectable follows from the role alone, whatever states the node carries.
    if (role == TRole::ListItem)
        Set(words, kSelectable);
    return words;
}

// Built on the first call and kept until the program ends, so callers may hold the reference.
// TBridge::StatesChanged sends its events in this order.
const std::vector<TStateName>& ChangeableStates() {
    static const std::vector<TStateName> names{
        {TState::Visible, "visible"},     {TState::Showing, "showing"},
        {TState::Sensitive, "sensitive"}, {TState::Focusable, "focusable"},
        {TState::Selected, "selected"},   {TState::Checked, "checked"},
        {TState::Active, "active"}};
    return names;
}

} // namespace atspi

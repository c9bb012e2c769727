#pragma once
// The widget layer's roles and states in the numbers and names of the accessibility bus.
#include "gui/accessible.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace atspi {

inline constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
inline constexpr const char* kApplication = "org.a11y.atspi.Application";
inline constexpr const char* kComponent = "org.a11y.atspi.Component";
inline constexpr const char* kAction = "org.a11y.atspi.Action";
inline constexpr const char* kText = "org.a11y.atspi.Text";
inline constexpr const char* kEventObject = "org.a11y.atspi.Event.Object";
inline constexpr const char* kEventWindow = "org.a11y.atspi.Event.Window";

inline constexpr std::uint32_t kRoleApplication = 75;
inline constexpr std::uint32_t kRoleFrame = 23;

std::uint32_t RoleNumber(TRole role);
std::string RoleName(std::uint32_t role);

// A state set as two 32-bit words, bit n standing for state number n. A list item is also
// selectable; a sensitive node also enabled.
std::array<std::uint32_t, 2> StateWords(TRole role, TStates states);

// The states whose change is told as "object:state-changed:<name>", with their names; the
// focus is told apart, one node at a time.
struct TStateName {
    TState State;
    const char* Name;
};
const std::vector<TStateName>& ChangeableStates();

// Whether a node of this role serves its name as text (the Text interface).
inline bool HasText(TRole role) {
    return role == TRole::Label || role == TRole::StatusBar;
}

} // namespace atspi

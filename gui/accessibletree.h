#pragma once
// A form's tree of accessible nodes, and what changed between two of its trees.
#include "gui/accessible.h"

#include <vector>

class TForm;
class TImage;

// The window (named by the form's Caption, focusable, Active as the form says) and, in
// creation order, the controls whose Accessibility.InTree is set, each with its items. The
// node that the form's Focus names is Focused where it is in the tree, showing and
// focusable; otherwise the window is.
TAccessibleNode BuildAccessibleTree(const TForm& form, const std::vector<TImage*>& controls);

// Tells `listener` how `after` differs from `before`, two trees of the same form, in the
// order TAccessibleListener gives.
void TellChanges(const TAccessibleNode& before, const TAccessibleNode& after,
                 TAccessibleListener& listener);

// A window as plain text: the form's caption, size and frame, then one line per control with
// everything a person could see of it, and the menus. Tests compare these lines against a
// reviewed file, so a change of look shows as the few lines it changed.
#pragma once

#include <string>
#include <vector>

#include "ui/model/form.h"

namespace testing_support {

// One line per item, in creation order: the form first, then its controls, then its menus.
std::vector<std::string> dumpWindow(const ui::Form& form);

// The lines of `actual` missing from `expected` ("+ ") and those of `expected` missing from
// `actual` ("- "), each in its own order; empty when both say the same.
std::vector<std::string> differingLines(const std::vector<std::string>& expected,
                                        const std::vector<std::string>& actual);

}  // namespace testing_support

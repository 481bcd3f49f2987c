// The era's fonts by name. Windows of 1998 used a handful: the 8-point dialog font, its bold
// cut at a few sizes, and bold Times for titles. Colours vary per control: `kBold8.in(Red)`.
#pragma once

#include "ui/model/types.h"

namespace ui::fonts {

// "MS Sans Serif" 8 pt, the dialog default.
inline constexpr Font kDialog{Face::Sans, 11, false, false, colors::Black};
// Bold sans at 8, 10 and 10.5 pt.
inline constexpr Font kBold8{Face::Sans, 11, true, false, colors::Black};
inline constexpr Font kBold10{Face::Sans, 13, true, false, colors::Black};
inline constexpr Font kBold11{Face::Sans, 14, true, false, colors::Black};
// Bold "Times New Roman" 12 pt: the start screen.
inline constexpr Font kSerifBold12{Face::Serif, 16, true, false, colors::Black};
// Bold italic "Times New Roman" 16 pt: the greeting of the small dialogs.
inline constexpr Font kSerifBoldItalic16{Face::Serif, 21, true, true, colors::Black};

}  // namespace ui::fonts

/*
 * Estimates text size from the font's pixel size and weight, with three width classes for
 * characters.
 */
#include "ui/model/host.h"

#include <cmath>

#include "ui/model/text.h"

namespace ui {

int estimateTextWidth(const Font& font, std::string_view text) {
  double w = 0;
  forEachCodePoint(text, [&](char32_t c) {
    double f;
    switch (c) {
      case U' ':
      case U'.':
      case U',':
      case U':':
      case U';':
      case U'!':
      case U'i':
      case U'l':
      case U'|':
      case U'\'':
        f = 0.28;
        break;
      default:
        f = (c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я') ? 0.64 : 0.52;
    }
    w += font.pixels * (font.bold ? f * 1.1 : f);
  });
  // Rounded up: "Ai" at 11 pixels, not bold, is 7.04 + 3.08 = 10.12, so 11.
  return static_cast<int>(std::ceil(w));
}

int estimateTextHeight(const Font& font) {
  return static_cast<int>(std::lround(font.pixels * 1.2));
}

}  // namespace ui

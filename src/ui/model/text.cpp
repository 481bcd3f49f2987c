/*
 * Converts between UTF-8 and UTF-32 and counts or removes code points; decoding goes through
 * forEachCodePoint, so malformed input yields U+FFFD.
 */
#include "ui/model/text.h"

namespace ui {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+00E9 shows the split: 0xE9 >> 6 is 3, giving 0xC3, and the low six bits 0x29 give 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u32string toUtf32(std::string_view s) {
  std::u32string out;
  forEachCodePoint(s, [&](char32_t c) { out += c; });
  return out;
}

std::string toUtf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s)
    appendUtf8(out, c);
  return out;
}

void popCodePoint(std::string& s) {
  while (!s.empty()) {
    auto b = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Continuation bytes start with the bits 10, so C3 A9 loses A9, goes on, loses C3 and stops.
    if ((b >> 6) != 0x2) break;  // stop after removing the lead byte
  }
}

std::size_t codePointCount(std::string_view s) {
  std::size_t n = 0;
  forEachCodePoint(s, [&](char32_t) { ++n; });
  return n;
}

}  // namespace ui

// UTF-8 helpers: the game's texts are UTF-8 throughout.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Calls f for each code point; malformed bytes come out as U+FFFD.
template <typename F>
void forEachCodePoint(std::string_view s, F&& f) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    char32_t c;
    std::size_t len;
    if (b < 0x80) {
      c = b;
      len = 1;
    } else if ((b >> 5) == 0x6) {
      c = b & 0x1F;
      len = 2;
    } else if ((b >> 4) == 0xE) {
      c = b & 0x0F;
      len = 3;
    } else if ((b >> 3) == 0x1E) {
      c = b & 0x07;
      len = 4;
    } else {
      f(U'\uFFFD');
      ++i;
      continue;
    }
    if (i + len > s.size()) {
      f(U'\uFFFD');
      return;
    }
    bool ok = true;
    for (std::size_t k = 1; k < len; ++k) {
      auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb >> 6) != 0x2) {
        ok = false;
        break;
      }
      c = (c << 6) | (cb & 0x3F);
    }
    if (!ok) {
      f(U'\uFFFD');
      ++i;
      continue;
    }
    f(c);
    i += len;
  }
}

void appendUtf8(std::string& out, char32_t c);
std::u32string toUtf32(std::string_view s);
std::string toUtf8(std::u32string_view s);
// Removes the last code point, if any.
void popCodePoint(std::string& s);
std::size_t codePointCount(std::string_view s);

}  // namespace ui

// The words of a replay's lines: bare or quoted, and the files' bytes in base64.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ui::replay::words {

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

// A text in double quotes, with quotes, backslashes and control characters escaped.
std::string quote(std::string_view s);

// A line's words: bare words end at a blank, quoted ones at their closing quote.
struct Word {
  std::string text;
  bool quoted = false;
};

// The words of a line; nothing, with the problem, when a quote is not closed or escapes badly.
std::optional<std::vector<Word>> split(std::string_view line, std::string& problem);

template <typename T>
bool number(const Word& w, T& out) {
  if (w.quoted || w.text.empty()) return false;
  const char* end = w.text.data() + w.text.size();
  auto r = std::from_chars(w.text.data(), end, out);
  return r.ec == std::errc{} && r.ptr == end;
}

inline bool bare(const Word& w) {
  return !w.quoted && !w.text.empty();
}

}  // namespace ui::replay::words

/*
 * Writes bytes as base64 and texts as quoted words, and reads both back. toBase64 and fromBase64
 * are a pair, as are quote and the quoted branch of split, so a new escape must be added to both.
 * The readers return nullopt for what they cannot read, and split also names the problem for its
 * caller; nothing is kept between calls.
 */
#include "ui/replay/replay_words.h"

#include <algorithm>
#include <cstdint>

namespace ui::replay::words {

namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string toBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      // A last group of one or two bytes is filled up with zeros. The cast keeps a byte of 0x80 or
      // more from spreading sign bits over the bytes before it.
      v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // n bytes need n + 1 digits, and the rest is '='. For "M" (0x4D) v is 0x4D0000, which gives
      // the digits 19 and 16, so "TQ==".
      out += k <= n ? kBase64[(v >> (18 - 6 * k)) & 63] : '=';
    }
  }
  return out;
}

std::optional<std::string> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t v = 0;
    int pad = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      std::size_t d = 0;
      // '=' counts as padding only in the last two places of the last group; elsewhere it is not
      // in the alphabet and is refused, as is a digit after it (TQ=A). "TQ==" has pad 2 and gives
      // one byte.
      if (c == '=' && k >= 2 && i + 4 == text.size()) {
        ++pad;
      } else {
        if (pad) return std::nullopt;
        d = kBase64.find(c);
        if (d == std::string_view::npos) return std::nullopt;
      }
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    out += static_cast<char>((v >> 16) & 0xFF);
    if (pad < 2) out += static_cast<char>((v >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(v & 0xFF);
  }
  return out;
}

std::string quote(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable, while 0x1B becomes
        // \x1b. Compared as a signed char, those high bytes would count as below 0x20.
        if (u < 0x20 || u == 0x7F) {
          out += "\\x";
          out += kHex[u >> 4];
          out += kHex[u & 15];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::optional<std::vector<Word>> split(std::string_view line, std::string& problem) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    Word w;
    if (line[i] != '"') {
      while (i < line.size() && line[i] != ' ')
        w.text += line[i++];
      words.push_back(std::move(w));
      continue;
    }
    w.quoted = true;
    ++i;
    bool closed = false;
    while (i < line.size()) {
      const char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      if (c != '\\') {
        w.text += c;
        continue;
      }
      if (i >= line.size()) break;
      const char e = line[i++];
      switch (e) {
        case 'n':
          w.text += '\n';
          break;
        case 'r':
          w.text += '\r';
          break;
        case 't':
          w.text += '\t';
          break;
        case '"':
        case '\\':
          w.text += e;
          break;
        case 'x': {
          int v = 0;
          // The length is tested before from_chars may touch the two characters. It must consume
          // both, so \x4g is refused.
          if (i + 2 > line.size() ||
              std::from_chars(line.data() + i, line.data() + i + 2, v, 16).ptr !=
                  line.data() + i + 2) {
            problem = "a \\x escape needs two hexadecimal digits";
            return std::nullopt;
          }
          w.text += static_cast<char>(v);
          i += 2;
          break;
        }
        default:
          problem = std::string("unknown escape \\") + e;
          return std::nullopt;
      }
    }
    if (!closed) {
      problem = "a quoted text is not closed";
      return std::nullopt;
    }
    // Without this test, "a"b would pass as two words.
    if (i < line.size() && line[i] != ' ') {
      problem = "a quoted text must be followed by a blank";
      return std::nullopt;
    }
    words.push_back(std::move(w));
  }
  return words;
}

}  // namespace ui::replay::words

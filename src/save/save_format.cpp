/*
 * Turns a game state and its menu marks into the bytes of a save file and back, walking kSaveLines
 * with one visitor for each direction. Encoding formats the whole table first, then converts line
 * by line to Windows-1251 and stops at the first line that cannot be written. Decoding judges the
 * raw bytes first (header, size, encoding, line count), then converts a line, checks it against
 * its domain and stores it, so no field takes an unchecked text. Check values are calculated on
 * writing and compared on reading; a mismatch is reported, not refused, and penalizeTampering is a
 * separate step for the caller.
 */
#include "save/save_format.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "save/save_codec.h"

namespace save {

namespace {

using S = core::GameState;
using M = MenuMarks;
using Kind = Domain::Kind;

constexpr std::string_view kTrue = "TRUE";
constexpr std::string_view kFalse = "FALSE";

}  // namespace

// Money + Bonus modulo 2^32, spread by an odd multiplier and a mask: both steps are one to one.
std::int32_t checkValue1(std::int32_t money, std::int32_t bonus) {
  // Unsigned, because a signed sum past 2147483647 would be undefined behaviour. Just the sum
  // counts: 100 and 20 give the same value as 120 and 0.
  const std::uint32_t sum = static_cast<std::uint32_t>(money) + static_cast<std::uint32_t>(bonus);
  return static_cast<std::int32_t>((sum * 0x2C1B3C6Du) ^ 0x5A5A1998u);
}

std::int32_t checkValue2(std::int32_t money, std::int32_t bonus) {
  const std::uint32_t sum = static_cast<std::uint32_t>(money) + static_cast<std::uint32_t>(bonus);
  // The mask comes before the multiplier here and a constant is added last, so the two check
  // values differ as functions of one sum. Changing a constant in either makes existing files fail
  // their checks.
  return static_cast<std::int32_t>(((sum ^ 0x13051998u) * 0x9E3779B1u) + 0x7F4A7C15u);
}

namespace {

// Writing: one visitor turns a field into its line.
struct Writer {
  const core::GameState& s;
  const MenuMarks& m;
  std::string operator()(Special sp) const {
    switch (sp) {
      case Special::Header:
        return std::string(kHeader);
      case Special::Check1:
        return std::to_string(checkValue1(s.Money, s.Bonus));
      case Special::Check2:
        return std::to_string(checkValue2(s.Money, s.Bonus));
    }
    return {};
  }
  std::string operator()(std::int32_t S::*f) const { return std::to_string(s.*f); }
  std::string operator()(bool S::*f) const { return flag(s.*f); }
  std::string operator()(std::string S::*f) const { return s.*f; }
  std::string operator()(bool M::*f) const { return flag(m.*f); }
  std::string operator()(std::string M::*f) const { return m.*f; }
  static std::string flag(bool b) { return std::string(b ? kTrue : kFalse); }
};

// A signed 32-bit decimal: an optional "-" and digits, nothing else.
std::optional<std::int32_t> number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int32_t v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // from_chars stops at the first character it cannot use, so "12a" parses as 12 and is caught by
  // ptr. 2147483648 fails through ec. Leading zeros pass: "007" is 7.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

// Reading: one visitor takes a line into its field. Every line has passed its domain, so each
// integer line holds a number.
struct Reader {
  core::GameState& s;
  MenuMarks& m;
  std::int32_t& check1;
  std::int32_t& check2;
  const std::string& text;

  void operator()(Special sp) const {
    if (sp == Special::Check1) check1 = number(text).value_or(0);
    if (sp == Special::Check2) check2 = number(text).value_or(0);
  }
  // A field listed on several lines, such as Money or Search_Count, keeps the value of its last
  // line.
  void operator()(std::int32_t S::*f) const { s.*f = number(text).value_or(0); }
  void operator()(bool S::*f) const { s.*f = text == kTrue; }
  void operator()(std::string S::*f) const { s.*f = text; }
  void operator()(bool M::*f) const { m.*f = text == kTrue; }
  void operator()(std::string M::*f) const { m.*f = text; }
};

// Takes unsigned char because Windows-1251 letters are bytes above 0x7F: as a signed char they
// would be negative and pass for control characters.
bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

Decoded refuse(Refusal why, int line, std::string problem) {
  Decoded d;
  d.refusal = why;
  d.line = line;
  d.problem = std::move(problem);
  return d;
}

// A line's text as a message quotes it: a screenful at most.
std::string quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  if (text.size() <= kShown) return "«" + std::string(text) + "»";
  std::size_t cut = kShown;
  // Steps back over UTF-8 continuation bytes. One Latin letter followed by two-byte Cyrillic ones
  // puts letters at offsets 1, 3 and so on to 39; byte 40 is a second half, so the cut moves to
  // 39.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
    --cut;  // not inside a letter
  return "«" + std::string(text.substr(0, cut)) + "…»";
}

std::string listed(const std::vector<std::string>& values, bool asText) {
  std::string out;
  for (const std::string& v : values)
    out += (out.empty() ? "" : ", ") + (asText ? "«" + v + "»" : v);
  return out;
}

// Up to this many values are named in a refusal; a longer list is only said to exist.
constexpr std::size_t kListedValues = 8;

// Compares spelling, not value: "030" reads as 30 but does not match a listed "30".
bool among(const std::vector<std::string>& values, std::string_view text) {
  for (const std::string& v : values) {
    if (v == text) return true;
  }
  return false;
}

// The bytes of one line, or why it cannot be written.
std::string encodeLine(std::string_view utf8, std::string& bytes) {
  EncodeResult r = toCp1251(utf8);
  if (!r.bytes && r.badCharacter.empty()) return "в системе нет перекодировки в Windows-1251";
  if (!r.bytes) return "знак «" + r.badCharacter + "» не может быть записан в файл игры";
  // Counted after conversion, one byte a character: 1024 Cyrillic letters fit though they take
  // 2048 bytes in UTF-8.
  if (r.bytes->size() > kMaxLineBytes) {
    return "текст длиннее " + std::to_string(kMaxLineBytes) + " знаков";
  }
  // A line break inside a name would split its line in two and shift every line after it when the
  // file is read.
  for (unsigned char c : *r.bytes) {
    if (isControl(c)) return "в тексте есть управляющий знак (перевод строки, табуляция)";
  }
  bytes = std::move(*r.bytes);
  return {};
}

}  // namespace

std::string textProblem(std::string_view utf8) {
  std::string bytes;
  return encodeLine(utf8, bytes);
}

std::string lineTitle(int line) {
  std::string title = "строка " + std::to_string(line);
  if (line >= 1 && line <= static_cast<int>(kLineCount)) {
    title += " (" + std::string(kSaveLines[static_cast<std::size_t>(line - 1)].says) + ")";
  }
  return title;
}

std::string lineProblem(std::size_t index, std::string_view text) {
  const Domain& d = kSaveLines.at(index).domain;
  switch (d.kind) {
    case Kind::Header:
    case Kind::Flag:
      return {};
    case Kind::FreeText:
      return textProblem(text);
    case Kind::Check:
      if (!number(text)) return "здесь должно быть целое число, а стоит " + quoted(text);
      return {};
    case Kind::Number: {
      const std::optional<std::int32_t> v = number(text);
      if (!v) return "здесь должно быть целое число, а стоит " + quoted(text);
      if (*v < d.lo || *v > d.hi) {
        return "число должно быть от " + std::to_string(d.lo) + " до " + std::to_string(d.hi) +
               ", а стоит " + std::string(text);
      }
      if (d.values && !among(d.values(), text)) {
        std::string problem = "такого числа здесь игра не пишет: " + std::string(text);
        if (d.values().size() <= kListedValues) {
          problem += " (бывает " + listed(d.values(), false) + ")";
        }
        return problem;
      }
      return {};
    }
    case Kind::Texts:
      if (among(d.values(), text) || (d.shape && d.shape(text))) return {};
      return quoted(text) + " — такого здесь игра не пишет (бывает " + listed(d.values(), true) +
             (d.shape ? " или дата игры" : "") + ")";
  }
  return {};
}

std::string formatLine(std::size_t index, const core::GameState& state, const MenuMarks& marks) {
  return std::visit(Writer{state, marks}, kSaveLines.at(index).field);
}

std::vector<std::string> formatLines(const core::GameState& state, const MenuMarks& marks) {
  std::vector<std::string> lines;
  lines.reserve(kLineCount);
  for (std::size_t i = 0; i < kLineCount; ++i)
    lines.push_back(formatLine(i, state, marks));
  return lines;
}

Encoded encodeFile(const core::GameState& state, const MenuMarks& marks) {
  Encoded e;
  const std::vector<std::string> lines = formatLines(state, marks);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string bytes;
    if (std::string problem = encodeLine(lines[i], bytes); !problem.empty()) {
      // A fresh result, so the lines already gathered in e are not handed out as half a file.
      Encoded refused;
      refused.refusedLine = static_cast<int>(i) + 1;
      refused.problem = std::move(problem);
      return refused;
    }
    e.bytes += bytes;
    e.bytes += "\r\n";
  }
  return e;
}

Decoded decodeFile(std::string_view bytes, const core::GameState& current) {
  // The header decides first, whatever the rest: a foreign file is simply not ours.
  const std::string_view first = bytes.substr(0, bytes.find_first_of("\r\n"));
  if (first == kOldHeader) return refuse(Refusal::OldVersion, 1, "файл версии 1.0");
  if (first != kHeader) return refuse(Refusal::Foreign, 1, "это не файл записи игры");
  if (bytes.size() > kMaxFileBytes) {
    return refuse(Refusal::Damaged, 0, "файл слишком велик для записи игры");
  }
  // The header is plain ASCII and reads the same in UTF-8, so a file re-saved in that encoding
  // gets past the header test.
  if (looksLikeUtf8Text(bytes)) {
    return refuse(Refusal::WrongEncoding, 0, "файл записан не в кодировке Windows-1251");
  }

  std::vector<std::string_view> raw;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", pos);
    const int n = static_cast<int>(raw.size()) + 1;
    if (end == std::string_view::npos) {
      return refuse(Refusal::Damaged, n, lineTitle(n) + ": нет конца строки (файл обрезан?)");
    }
    if (raw.size() == kLineCount) {
      return refuse(Refusal::Damaged, n, "в файле больше " + std::to_string(kLineCount) + " строк");
    }
    raw.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  if (raw.size() < kLineCount) {
    return refuse(Refusal::Damaged, static_cast<int>(raw.size()) + 1,
                  "файл обрывается на строке " + std::to_string(raw.size()) + " из " +
                      std::to_string(kLineCount));
  }

  Decoded d;
  d.state = current;
  std::int32_t check1 = 0;
  std::int32_t check2 = 0;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const int n = static_cast<int>(i) + 1;
    if (raw[i].size() > kMaxLineBytes) {
      return refuse(Refusal::Damaged, n, lineTitle(n) + ": слишком длинная строка");
    }
    // The split looks for the pair, so a lone CR or LF is still inside its line here.
    for (unsigned char c : raw[i]) {
      if (isControl(c)) return refuse(Refusal::Damaged, n, lineTitle(n) + ": управляющий знак");
    }
    const std::optional<std::string> text = fromCp1251(raw[i]);
    if (!text) {
      return refuse(Refusal::WrongEncoding, n, lineTitle(n) + ": знак вне кодировки Windows-1251");
    }
    // Must come before the visit: Reader turns text that is no number into 0 without a word.
    if (std::string problem = lineProblem(i, *text); !problem.empty()) {
      return refuse(Refusal::Damaged, n, lineTitle(n) + ": " + problem);
    }
    std::visit(Reader{d.state, d.marks, check1, check2, *text}, kSaveLines[i].field);
  }
  d.checksMatch = check1 == checkValue1(d.state.Money, d.state.Bonus) &&
                  check2 == checkValue2(d.state.Money, d.state.Bonus);
  return d;
}

bool penalizeTampering(Decoded& file) {
  // checksMatch is false in a refused result too, so call this after refusal is known to be None.
  // It is left false: a second call zeroes the fields and returns true again.
  if (file.checksMatch) return false;
  file.state.Money = 0;
  file.state.Bonus = 0;
  return true;
}

}  // namespace save

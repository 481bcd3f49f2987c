/*
 * Turns entries into the lines of a replay and a whole replay text back into entries. Both
 * directions go through the table of verbs: the verb gives the shape, and the shape decides which
 * fields format writes and which words read takes, so the two switches must keep the same words in
 * the same order. parse goes line by line, checks the header, splits each line into words, looks
 * up the verb and hands the rest to read; the first problem ends it with an error and no entries.
 */
#include "ui/replay/replay_format.h"

#include <array>
#include <charconv>
#include <utility>

#include "ui/model/text.h"
#include "ui/replay/replay_words.h"

namespace ui::replay {

namespace {

using Kind = Entry::Kind;
using words::bare;
using words::fromBase64;
using words::number;
using words::quote;
using words::split;
using words::toBase64;
using words::Word;

// What each verb carries after it.
enum class Shape {
  FormName,       // timer, click, dblclick, focus, menu: FORM NAME
  FormNameXY,     // move: FORM NAME X Y
  Down,           // down: FORM NAME BUTTON X Y
  Key,            // key: FORM KEY [edit]
  Char,           // char: FORM "c" [edit]
  Text,           // text: FORM NAME "text"
  Form,           // close: FORM
  FormXY,         // resize: FORM W H
  Seed,           // seed: N
  XY,             // cursor: X Y
  Message,        // message: ok|cancel "text"
  File,           // save: "path" [nofolder] | cancel
  FileAndContent  // open: "path" data:BASE64 | "path" missing [nofolder] | cancel
};

struct Verb {
  Kind kind;
  std::string_view word;
  Shape shape;
};

// Each Kind needs a row with a word of its own: without one, verbOf falls back to the first row
// and the entry would be written as a timer line.
constexpr std::array<Verb, 17> kVerbs{{
    {Kind::Timer, "timer", Shape::FormName},
    {Kind::Click, "click", Shape::FormName},
    {Kind::DblClick, "dblclick", Shape::FormName},
    {Kind::Move, "move", Shape::FormNameXY},
    {Kind::Down, "down", Shape::Down},
    {Kind::Key, "key", Shape::Key},
    {Kind::Char, "char", Shape::Char},
    {Kind::Text, "text", Shape::Text},
    {Kind::Menu, "menu", Shape::FormName},
    {Kind::Close, "close", Shape::Form},
    {Kind::Focus, "focus", Shape::FormName},
    {Kind::Resize, "resize", Shape::FormXY},
    {Kind::Seed, "seed", Shape::Seed},
    {Kind::Cursor, "cursor", Shape::XY},
    {Kind::Message, "message", Shape::Message},
    {Kind::Save, "save", Shape::File},
    {Kind::Open, "open", Shape::FileAndContent},
}};

const Verb& verbOf(Kind k) {
  for (const Verb& v : kVerbs) {
    if (v.kind == k) return v;
  }
  return kVerbs[0];
}

// Every key the toolkit knows, by name; the last one is Other.
constexpr std::array<std::pair<Key, std::string_view>, 13> kKeys{{{Key::Enter, "Enter"},
                                                                  {Key::Escape, "Escape"},
                                                                  {Key::Tab, "Tab"},
                                                                  {Key::BackTab, "BackTab"},
                                                                  {Key::Space, "Space"},
                                                                  {Key::Backspace, "Backspace"},
                                                                  {Key::Left, "Left"},
                                                                  {Key::Right, "Right"},
                                                                  {Key::Up, "Up"},
                                                                  {Key::Down, "Down"},
                                                                  {Key::F10, "F10"},
                                                                  {Key::Menu, "Menu"},
                                                                  {Key::Other, "Other"}}};
// Stops the build when a key is added before Other without a name here. It compares the counts
// only, not the order of the rows.
static_assert(kKeys.size() == static_cast<std::size_t>(Key::Other) + 1);

constexpr std::array<std::pair<MouseButton, std::string_view>, 3> kButtons{
    {{MouseButton::Left, "left"}, {MouseButton::Right, "right"}, {MouseButton::Middle, "middle"}}};

constexpr std::string_view kData = "data:";

// Reads the words after the verb into e; the problem when they do not fit the shape.
std::string read(Shape shape, const std::vector<Word>& w, Entry& e) {
  // The cases test the number of words before they look at one, and the conditions stop at the
  // first failure, so no word is read that the line does not have. A failed line can leave e half
  // filled; parse then drops the entry.
  auto count = [&](std::size_t lo, std::size_t hi) { return w.size() >= lo && w.size() <= hi; };
  switch (shape) {
    case Shape::FormName:
      if (!count(2, 2) || !bare(w[0]) || !bare(w[1])) return "expects a window and a name";
      e.form = w[0].text;
      e.name = w[1].text;
      return {};
    case Shape::FormNameXY:
      if (!count(4, 4) || !bare(w[0]) || !bare(w[1]) || !number(w[2], e.x) || !number(w[3], e.y))
        return "expects a window, a control and two numbers";
      e.form = w[0].text;
      e.name = w[1].text;
      return {};
    case Shape::Down: {
      if (!count(5, 5) || !bare(w[0]) || !bare(w[1]) || !number(w[3], e.x) || !number(w[4], e.y))
        return "expects a window, a control, a button and two numbers";
      // The word must be one of the three names without quotes; otherwise the line is refused, so
      // the default of e.button never stands in for a misspelt button.
      bool known = false;
      for (const auto& [b, name] : kButtons) {
        if (!w[2].quoted && w[2].text == name) {
          e.button = b;
          known = true;
        }
      }
      if (!known) return "unknown mouse button \"" + w[2].text + "\"";
      e.form = w[0].text;
      e.name = w[1].text;
      return {};
    }
    case Shape::Key:
    case Shape::Char: {
      if (!count(2, 3) || !bare(w[0])) return "expects a window and a key";
      if (w.size() == 3) {
        if (w[2].quoted || w[2].text != "edit") return "unknown word \"" + w[2].text + "\"";
        e.hostEdits = true;
      }
      e.form = w[0].text;
      if (shape == Shape::Key) {
        for (const auto& [k, name] : kKeys) {
          if (!w[1].quoted && w[1].text == name) {
            e.key = k;
            return {};
          }
        }
        return "unknown key \"" + w[1].text + "\"";
      }
      // Counts code points, not bytes: "я" is two bytes in UTF-8 but gives n = 1, while "" gives 0
      // and "ab" gives 2, and both are refused. A space can be given too, because the character is
      // quoted.
      std::size_t n = 0;
      forEachCodePoint(w[1].text, [&](char32_t c) {
        e.ch = c;
        ++n;
      });
      if (!w[1].quoted || n != 1) return "expects one quoted character";
      return {};
    }
    case Shape::Text:
      if (!count(3, 3) || !bare(w[0]) || !bare(w[1]) || !w[2].quoted)
        return "expects a window, a control and a quoted text";
      e.form = w[0].text;
      e.name = w[1].text;
      e.text = w[2].text;
      return {};
    case Shape::Form:
      if (!count(1, 1) || !bare(w[0])) return "expects a window";
      e.form = w[0].text;
      return {};
    case Shape::FormXY:
      if (!count(3, 3) || !bare(w[0]) || !number(w[1], e.x) || !number(w[2], e.y))
        return "expects a window and two numbers";
      e.form = w[0].text;
      return {};
    case Shape::Seed:
      if (!count(1, 1) || !number(w[0], e.seed)) return "expects a number";
      return {};
    case Shape::XY:
      if (!count(2, 2) || !number(w[0], e.x) || !number(w[1], e.y)) return "expects two numbers";
      return {};
    case Shape::Message:
      if (!count(2, 2) || w[0].quoted || !w[1].quoted) return "expects ok or cancel and a text";
      if (w[0].text == "ok") {
        e.answer = MessageResult::Ok;
      } else if (w[0].text == "cancel") {
        e.answer = MessageResult::Cancel;
      } else {
        return "unknown answer \"" + w[0].text + "\"";
      }
      e.text = w[1].text;
      return {};
    case Shape::File:
    case Shape::FileAndContent: {
      // Only the bare word means a cancelled dialog; in quotes, "cancel" is a file of that name.
      if (count(1, 1) && !w[0].quoted && w[0].text == "cancel") {
        e.cancelled = true;
        return {};
      }
      // nofolder is taken off the end of a copy first, so the checks below see the same number of
      // words with or without it: "a" missing nofolder becomes "a" missing.
      std::vector<Word> words = w;
      if (!w.empty() && !w.back().quoted && w.back().text == "nofolder") {
        e.noFolder = true;
        words.pop_back();
      }
      if (shape == Shape::File) {
        if (words.size() != 1 || !words[0].quoted) return "expects a quoted file name or cancel";
        e.text = words[0].text;
        return {};
      }
      if (words.size() != 2 || !words[0].quoted || words[1].quoted)
        return "expects a quoted file name and its content, or cancel";
      e.text = words[0].text;
      // content stays nullopt for a file that was not there. An empty file is different: data:
      // with nothing after it decodes to an empty string, so content is set.
      if (words[1].text == "missing") return {};
      if (e.noFolder) return "a file in a folder that is not there has no content";
      if (words[1].text.rfind(kData, 0) != 0) return "expects data:BASE64 or missing";
      e.content = fromBase64(std::string_view(words[1].text).substr(kData.size()));
      if (!e.content) return "the file's content is not valid base64";
      return {};
    }
  }
  return "unknown shape";
}

}  // namespace

std::string headerLine() {
  return std::string(kMagic) + " " + std::to_string(kVersion);
}

bool isAnswer(Entry::Kind kind) {
  // Relies on the order of Kind, where the answers start at Seed: Resize gives false, Seed gives
  // true. A new event must be declared before Seed, a new answer after it.
  return kind >= Kind::Seed;
}

std::string keyName(Key k) {
  for (const auto& [key, name] : kKeys) {
    if (key == k) return std::string(name);
  }
  return "Other";
}

// The reverse of read. Texts and paths go through quote, which escapes line breaks, so they cannot
// split the line; form and name go out as they are and must be single words to be read back.
std::string format(const Entry& e) {
  const Verb& v = verbOf(e.kind);
  std::string out(v.word);
  auto add = [&](std::string_view word) {
    out += ' ';
    out += word;
  };
  switch (v.shape) {
    case Shape::FormName:
      add(e.form);
      add(e.name);
      break;
    case Shape::FormNameXY:
      add(e.form);
      add(e.name);
      add(std::to_string(e.x));
      add(std::to_string(e.y));
      break;
    case Shape::Down:
      add(e.form);
      add(e.name);
      for (const auto& [b, name] : kButtons) {
        if (b == e.button) add(name);
      }
      add(std::to_string(e.x));
      add(std::to_string(e.y));
      break;
    case Shape::Key:
    case Shape::Char:
      add(e.form);
      if (v.shape == Shape::Key) {
        add(keyName(e.key));
      } else {
        std::string ch;
        appendUtf8(ch, e.ch);
        add(quote(ch));
      }
      if (e.hostEdits) add("edit");
      break;
    case Shape::Text:
      add(e.form);
      add(e.name);
      add(quote(e.text));
      break;
    case Shape::Form:
      add(e.form);
      break;
    case Shape::FormXY:
      add(e.form);
      add(std::to_string(e.x));
      add(std::to_string(e.y));
      break;
    case Shape::Seed:
      add(std::to_string(e.seed));
      break;
    case Shape::XY:
      add(std::to_string(e.x));
      add(std::to_string(e.y));
      break;
    case Shape::Message:
      add(e.answer == MessageResult::Ok ? "ok" : "cancel");
      add(quote(e.text));
      break;
    case Shape::File:
    case Shape::FileAndContent:
      if (e.cancelled) {
        add("cancel");
        break;
      }
      add(quote(e.text));
      if (v.shape == Shape::FileAndContent) {
        add(e.content ? std::string(kData) + toBase64(*e.content) : "missing");
      }
      if (e.noFolder) add("nofolder");
      break;
  }
  return out;
}

std::string describe(const Entry& e) {
  // Leaves out the base64 of a loaded file, which could put hundreds of thousands of characters
  // into a message.
  if (e.kind == Kind::Open && e.content) {
    return std::string(verbOf(e.kind).word) + " " + quote(e.text);
  }
  return format(e);
}

Parsed parse(std::string_view text) {
  Parsed out;
  // A recording cut short by a crash ends in the zero bytes its file had grown by.
  const std::size_t last = text.find_last_not_of('\0');
  text = text.substr(0, last == std::string_view::npos ? 0 : last + 1);
  int lineNo = 0;
  bool headerSeen = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // The last line may lack its line break; pos then goes one past the size, which also ends the
    // loop.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    // Lets a file with Windows line ends pass: otherwise the version would read as "1\r" and not
    // match.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto fail = [&](std::string message) {
      out.entries.clear();
      out.error = ParseError{lineNo, std::move(message)};
      return out;
    };
    // This comes before the test for blank and comment lines, so the header must be the very first
    // line. The version is compared as text: 01 or a trailing blank is refused.
    if (!headerSeen) {
      const std::string magic = std::string(kMagic) + " ";
      if (line.rfind(magic, 0) != 0)
        return fail("not a replay of Байтолов (no \"" + headerLine() + "\" header)");
      const std::string_view version = line.substr(magic.size());
      if (version != std::to_string(kVersion)) {
        return fail("a replay of format version " + std::string(version) +
                    "; this game reads version " + std::to_string(kVersion));
      }
      headerSeen = true;
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    std::string problem;
    auto words = split(line, problem);
    if (!words) return fail(problem);
    // A line of blanks alone splits into no words and is skipped; front() below needs at least
    // one.
    if (words->empty()) continue;
    // A copy, since erase moves the later words forward and front() would then be another word.
    // The verb is taken off because read counts only the words after it.
    const Word verbWord = words->front();
    words->erase(words->begin());
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs) {
      if (!verbWord.quoted && verbWord.text == v.word) verb = &v;
    }
    if (!verb) return fail("unknown event \"" + verbWord.text + "\"");
    Entry e;
    e.kind = verb->kind;
    e.line = lineNo;
    if (std::string why = read(verb->shape, *words, e); !why.empty()) {
      return fail(std::string(verb->word) + " " + why);
    }
    out.entries.push_back(std::move(e));
  }
  // Without a header this point is reached only when no line was read, as the first line either
  // sets headerSeen or returns an error.
  if (!headerSeen) out.error = ParseError{1, "an empty file is not a replay"};
  return out;
}

}  // namespace ui::replay

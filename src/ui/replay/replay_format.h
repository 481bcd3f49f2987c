// The replay file: text, one event or answer a line, after a header with the format's version.
// Names are bare words, texts and paths quoted with C escapes, a loaded file's bytes in base64.
//
//   tylvaren-replay 1
//   seed 1766311200123456789
//   timer Form1 Timer2
//   text Form1 Edit1 "Вася"
//   click Form1 Button1
//   message ok "Вы действительно хотите начать новую игру ?"
//
// Blank lines and lines beginning with "#" are comments.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/host.h"
#include "ui/model/types.h"

namespace ui::replay {

inline constexpr std::string_view kMagic = "tylvaren-replay";
inline constexpr int kVersion = 1;
std::string headerLine();

struct Entry {
  enum class Kind {
    // Events, dispatched by the replay.
    Timer,
    Click,
    DblClick,
    Move,
    Down,
    Key,
    Char,
    Text,
    Menu,
    Close,
    Focus,
    Resize,
    // Answers, taken when the game asks.
    Seed,
    Cursor,
    Message,
    Save,
    Open,
  };
  Kind kind = Kind::Timer;
  int line = 0;        // in the file, 1 for the header
  std::string form{};  // the window
  std::string name{};  // control, timer or menu item
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::Left;
  Key key = Key::Other;
  char32_t ch = 0;
  bool hostEdits = false;  // the host's own text field takes the typed text
  std::string text{};      // typed text, message box text, chosen file name
  std::uint64_t seed = 0;
  MessageResult answer = MessageResult::Ok;
  bool cancelled = false;                // file dialog cancelled
  bool noFolder = false;                 // the chosen file's folder was not there
  std::optional<std::string> content{};  // a loaded file's bytes; nullopt when there was none
};

bool isAnswer(Entry::Kind kind);
// The line for an entry, without its line break.
std::string format(const Entry& e);
// What the entry says, for messages: "click Form3 Button2".
std::string describe(const Entry& e);

struct ParseError {
  int line = 0;
  std::string message;
};
struct Parsed {
  std::vector<Entry> entries;
  std::optional<ParseError> error;  // the file is refused whole
};
Parsed parse(std::string_view text);

std::string keyName(Key k);

}  // namespace ui::replay

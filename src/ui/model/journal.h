// Journal: what the application hands to a recorder of replays, or takes from one. Every event
// the game reacts to is told as it is dispatched, and every answer the outside world gives
// (the host's, or a seed read from the clock) passes through it: a recorder writes the answer
// down and gives it back unchanged, a replay gives back the recorded one instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/model/host.h"
#include "ui/model/types.h"

namespace ui {

class Form;

struct JournalEvent {
  enum class Kind {
    Timer,      // name: the timer
    Click,      // name: the control (the form's own name for the form itself)
    DblClick,   // name: the control
    MouseMove,  // name: the control; x, y in its own coordinates
    MouseDown,  // name: the control; button, x, y
    KeyDown,    // key, hostEdits; form: the window taking input
    KeyPress,   // ch, hostEdits; form: the window taking input
    Menu,       // name: the menu item; form: the window whose menu it is
    Close,      // the window system's close request
    Focus,      // name: the control
    EditText,   // name: the edit field; text: what the host's own field now holds
    Resize,     // x, y: the new client size
  };
  Kind kind;
  const Form* form = nullptr;
  std::string_view name{};
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::Left;
  Key key = Key::Other;
  char32_t ch = 0;
  bool hostEdits = false;
  std::string_view text{};
};

enum class FileQuestion { Save, Open };

class Journal {
 public:
  virtual ~Journal() = default;
  // An event the application has accepted and is about to dispatch.
  virtual void event(const JournalEvent& e) = 0;
  // Answers: each takes the answer given and returns the one the game goes on with.
  virtual MessageResult messageAnswer(std::string_view text, MessageResult given) = 0;
  virtual std::optional<std::string> fileAnswer(FileQuestion question,
                                                std::optional<std::string> given) = 0;
  virtual Point cursorAnswer(Point given) = 0;
  virtual std::uint64_t seedAnswer(std::uint64_t given) = 0;
};

}  // namespace ui

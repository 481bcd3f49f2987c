// A random player: from everything a person could do to the program at this moment (click a
// control that is visible, enabled and not covered, move the mouse over it, right-click, press
// a key, type, choose a menu command, ask a window to close) it picks one, seeded. The soak
// delivers its choices through the virtual host; the monkey through real Qt windows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ui/model/application.h"
#include "ui/model/control.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/types.h"

namespace testing_support {

struct Action {
  enum class Kind { Click, DblClick, MouseMove, MouseDown, Key, Type, Menu, Close, None };
  Kind kind = Kind::None;
  ui::Form* form = nullptr;
  ui::Control* control = nullptr;  // Click, DblClick, MouseMove, MouseDown
  ui::Point at;                    // in the control's own coordinates
  ui::MouseButton button = ui::MouseButton::Left;
  ui::Key key = ui::Key::Other;  // Key
  std::string text;              // Type
  ui::MenuItem* item = nullptr;  // Menu
  std::string describe() const;
};

// The control a person hits at a point of the form's client area: the deepest one shown there,
// windowed controls over painted ones and later siblings over earlier ones, as the era's
// toolkit stacks them; nullptr outside the window.
ui::Control* controlAt(ui::Form& form, ui::Point p);

// Whether a person could hit the control at this point of it (in its own coordinates): it is
// inside the window and every parent, and nothing lies over it there.
bool hittableAt(ui::Control& c, ui::Point local);

// Every menu command of the form's menus that a person could choose now.
std::vector<ui::MenuItem*> choosableMenuItems(const ui::Application& app, ui::Form& form);

// Every control of the window taking input that a person could use now.
std::vector<ui::Control*> usableControls(const ui::Application& app);

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed) : rng_(seed) {}

  // One thing to do now; Kind::None when nothing at all is possible (the program has ended).
  // In leave mode the player looks for a way out of the window on top: its buttons first.
  Action next(const ui::Application& app, bool leaveMode = false);

  // A random game-time pause in milliseconds: mostly a moment, sometimes a long spell of
  // doing nothing, up to `longestIdleHours` game hours.
  std::int64_t pause(bool inDialog, int longestIdleHours);

  // A name a player might type: Russian or Latin, empty now and then, odd ones too.
  std::string name();

  // What the player will not do (a player in the middle of a good game does not quit it).
  std::function<bool(const Action&)> refrain;

  std::mt19937_64& rng() { return rng_; }
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  Action pick(const ui::Application& app, bool leaveMode);
  std::optional<Action> controlAction(const ui::Application& app, bool leaveMode);
  Action keyAction(ui::Form& form);

  std::mt19937_64 rng_;
};

}  // namespace testing_support

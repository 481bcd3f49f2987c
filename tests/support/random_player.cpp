/*
 * Picks one plausible user action for the current state of the application and describes it in
 * words. A turn starts with a percentage roll that chooses between closing, a menu command, the
 * keyboard and the mouse; the mouse branch lists the usable controls, draws one and probes random
 * points until a hit test confirms the point belongs to it. The hit test walks the control tree
 * the way windows stack, so covered spots are rejected. Nothing is delivered here: the caller
 * receives an Action. The draws share one generator, so adding, removing or reordering a draw
 * changes what a given seed plays.
 */
#include "support/random_player.h"

#include <array>
#include <string_view>

namespace testing_support {

namespace {

using Kind = ui::Control::Kind;

// Painted controls (labels, pictures, gauges) lie under the windowed ones of their parent.
bool windowed(const ui::Control& c) {
  return c.kind() != Kind::Label && c.kind() != Kind::Image && c.kind() != Kind::Gauge;
}

bool handlesInput(const ui::Control& c) {
  return c.onClick || c.onDblClick || c.onMouseMove || c.onMouseDown;
}

// The deepest control under p, which is in the parent's own coordinates.
ui::Control* hitIn(const ui::Control& parent, ui::Point p) {
  const auto& kids = parent.children();
  for (bool windowedPass : {true, false}) {
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      ui::Control* c = *it;
      // Visibility and bounds are tested here but not whether the control is enabled, so a
      // disabled control still covers what lies beneath it.
      if (windowed(*c) != windowedPass || !c->visible() || !c->bounds().contains(p)) continue;
      // Bounds are relative to the parent, so the point is shifted before descending: (50,40) over
      // a child at left 30, top 10 becomes (20,30) inside it.
      if (ui::Control* deeper = hitIn(*c, {p.x - c->left(), p.y - c->top()})) return deeper;
      return c;
    }
  }
  return nullptr;
}

// The walk starts at the parent, so a control does not count as inside itself.
bool inside(const ui::Control& c, const ui::Control& ancestor) {
  for (const ui::Control* p = c.parent(); p; p = p->parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

void collectMenu(const ui::Application& app, ui::MenuItem* root, std::vector<ui::MenuItem*>& out) {
  if (!root) return;
  for (ui::MenuItem* item : root->items()) {
    if (item->isSeparator()) continue;
    // An item with a submenu is only descended into; leaves alone can be chosen.
    if (!item->items().empty()) {
      collectMenu(app, item, out);
    } else if (app.acceptsMenu(*item)) {
      out.push_back(item);
    }
  }
}

std::string describeControl(const ui::Control* c) {
  if (!c) return "?";
  std::string name = c->form() ? c->form()->name() + "." : std::string();
  name += c->name();
  return name;
}

}  // namespace

// Mouse actions break out of the switch and get the control and point appended; the other kinds
// return early because they have no position.
std::string Action::describe() const {
  std::string where = " ";
  where += describeControl(control);
  where += " at " + std::to_string(at.x) + "," + std::to_string(at.y);
  std::string out;
  switch (kind) {
    case Kind::Click:
      out = "click";
      break;
    case Kind::DblClick:
      out = "double click";
      break;
    case Kind::MouseMove:
      out = "mouse move";
      break;
    case Kind::MouseDown:
      out = button == ui::MouseButton::Right ? "right button down" : "left button down";
      break;
    case Kind::Key:
      return "key " + std::to_string(static_cast<int>(key)) + " on " + describeControl(form);
    case Kind::Type:
      out = "type \"";
      out += text;
      out += "\" on ";
      out += describeControl(form);
      return out;
    case Kind::Menu:
      out = "menu ";
      if (item) out += item->name() + " \"" + item->caption() + "\"";
      return out;
    case Kind::Close:
      out = "close command on ";
      out += describeControl(form);
      return out;
    case Kind::None:
      return "nothing";
  }
  return out + where;
}

// The client area is half open: with a width of 200, x = 199 is inside and 200 is not. A point
// over no child belongs to the form itself.
ui::Control* controlAt(ui::Form& form, ui::Point p) {
  if (!form.visible() || p.x < 0 || p.y < 0 || p.x >= form.clientWidth() ||
      p.y >= form.clientHeight()) {
    return nullptr;
  }
  ui::Control* hit = hitIn(form, p);
  return hit ? hit : &form;
}

bool hittableAt(ui::Control& c, ui::Point local) {
  ui::Form* form = c.form();
  if (!form) return false;
  // The hit test starts from the form, so the local point is moved by the control's origin there:
  // (5,5) in a control at (100,50) is tested as (105,55).
  const ui::Point origin = c.formOrigin();
  ui::Control* hit = controlAt(*form, {origin.x + local.x, origin.y + local.y});
  if (hit == &c) return true;
  // A caption painted on the control (a label with no handler of its own) passes the click on.
  return hit && inside(*hit, c) && !windowed(*hit) && !handlesInput(*hit);
}

std::vector<ui::MenuItem*> choosableMenuItems(const ui::Application& app, ui::Form& form) {
  std::vector<ui::MenuItem*> out;
  collectMenu(app, form.mainMenu(), out);
  collectMenu(app, form.popupMenu(), out);
  return out;
}

std::vector<ui::Control*> usableControls(const ui::Application& app) {
  std::vector<ui::Control*> out;
  ui::Form* form = app.inputForm();
  if (!form) return out;
  if (form->onClick && form->reachable()) out.push_back(form);
  for (ui::Control* c : form->allControls()) {
    if (!c->reachable()) continue;
    // These four kinds count even with no handler attached; others need at least one mouse
    // handler.
    if (handlesInput(*c) || c->kind() == Kind::Edit || c->kind() == Kind::Button ||
        c->kind() == Kind::ListBox || c->kind() == Kind::Memo) {
      out.push_back(c);
    }
  }
  return out;
}

// Returns nothing when no candidate exists or four random points on the drawn control all miss,
// for instance because it is mostly covered; pick() then falls back to the keyboard.
std::optional<Action> RandomPlayer::controlAction(const ui::Application& app, bool leaveMode) {
  std::vector<ui::Control*> candidates = usableControls(app);
  if (leaveMode) {
    std::erase_if(candidates, [](const ui::Control* c) { return c->kind() != Kind::Button; });
  }
  if (candidates.empty()) return std::nullopt;
  ui::Control* c = candidates[static_cast<std::size_t>(below(static_cast<int>(candidates.size())))];
  for (int attempt = 0; attempt < 4; ++attempt) {
    // Braces evaluate left to right, so x is drawn before y under any compiler, which function
    // arguments would not guarantee.
    const ui::Point at{below(c->width()), below(c->height())};
    if (!hittableAt(*c, at)) continue;
    Action a;
    a.form = c->form();
    a.control = c;
    a.at = at;
    // Outside leave mode 60 rolls in 100 click, 20 move, 7 double click, 5 press the right button
    // and 8 the left.
    const int roll = below(100);
    if (leaveMode || roll < 60) {
      a.kind = Action::Kind::Click;
    } else if (roll < 80) {
      a.kind = Action::Kind::MouseMove;
    } else if (roll < 87) {
      a.kind = Action::Kind::DblClick;
    } else {
      a.kind = Action::Kind::MouseDown;
      a.button = roll < 92 ? ui::MouseButton::Right : ui::MouseButton::Left;
    }
    return a;
  }
  return std::nullopt;
}

Action RandomPlayer::keyAction(ui::Form& form) {
  static constexpr std::array<ui::Key, 8> kKeys = {
      ui::Key::Enter, ui::Key::Escape, ui::Key::Tab, ui::Key::Backspace,
      ui::Key::Left,  ui::Key::Right,  ui::Key::Up,  ui::Key::Down};
  Action a;
  a.form = &form;
  // 55 in 100 press a special key; the rest type, split evenly between a whole name, which may be
  // empty, and a single character.
  if (chance(55)) {
    a.kind = Action::Kind::Key;
    a.key = kKeys[static_cast<std::size_t>(below(static_cast<int>(kKeys.size())))];
  } else {
    a.kind = Action::Kind::Type;
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzPp01 ";
    a.text =
        chance(50)
            ? name()
            : std::string(
                  1, kLetters[static_cast<std::size_t>(below(static_cast<int>(kLetters.size())))]);
  }
  return a;
}

Action RandomPlayer::next(const ui::Application& app, bool leaveMode) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    Action a = pick(app, leaveMode);
    // A refused action is drawn afresh, up to 20 times. None goes straight back, since it means
    // there is no input form.
    if (a.kind == Action::Kind::None || !refrain || !refrain(a)) return a;
  }
  // Nothing else came to mind: a key press harms nobody.
  Action a;
  a.kind = Action::Kind::Key;
  a.form = app.inputForm();
  a.key = ui::Key::Tab;
  return a.form ? a : Action{};
}

Action RandomPlayer::pick(const ui::Application& app, bool leaveMode) {
  ui::Form* form = app.inputForm();
  if (!form) return {};
  const int roll = below(100);
  if (roll < (leaveMode ? 4 : 1)) {
    Action a;
    a.kind = Action::Kind::Close;
    a.form = form;
    return a;
  }
  // With no choosable command, a roll below 10 is also below 25, so the turn becomes a key action.
  if (roll < 10 && form == app.mainForm() && !leaveMode) {
    std::vector<ui::MenuItem*> items = choosableMenuItems(app, *form);
    if (!items.empty()) {
      Action a;
      a.kind = Action::Kind::Menu;
      a.form = form;
      a.item = items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
      return a;
    }
  }
  if (roll < 25) return keyAction(*form);
  if (std::optional<Action> a = controlAction(app, leaveMode)) return *a;
  return keyAction(*form);
}

// A thousand milliseconds make one game hour. With longestIdleHours at 100, the rarest pause is 1
// to 25 hours in a dialog and 1 to 100 outside.
std::int64_t RandomPlayer::pause(bool inDialog, int longestIdleHours) {
  const int roll = below(100);
  const int longest = std::max(1, longestIdleHours);
  if (inDialog) {
    if (roll < 70) return 20 + below(1500);
    if (roll < 92) return 1000LL * (1 + below(20));
    return 1000LL * (1 + below(std::max(1, longest / 4)));
  }
  if (roll < 55) return 100 + below(3000);
  if (roll < 80) return 1000LL * (1 + below(30));
  return 1000LL * (1 + below(longest));
}

std::string RandomPlayer::name() {
  static constexpr std::array<std::string_view, 12> kNames = {
      "Вася",     "Петя",       "Анонимный", "",  "Пока нет", "Hacker",
      "Маша Ива", "Dr. Watson", "пупкин",    "p", "My_BBS",   "ЙЦУКЕН qwerty 12345"};
  std::string n(kNames[static_cast<std::size_t>(below(static_cast<int>(kNames.size())))]);
  // One name in ten is doubled, so "p" becomes "pp" and the longest entry gets twice as long; the
  // empty one stays empty.
  if (chance(10)) n += n;
  return n;
}

}  // namespace testing_support

// The game's controls as Qt accessibility interfaces. The controls are painted, not widgets,
// so a screen reader would see empty windows; here each control of a window becomes an
// interface of its own under the window's canvas, with the role, name and state the model
// gives, the press action of what can be pressed, and the events of what changed.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <unordered_map>

#include <map>
#include <utility>

namespace ui {
class Control;
class ListBox;
}  // namespace ui

namespace ui::qt {

class FormWindow;

// Installs the interfaces of the game's windows and canvases, once for the program.
void installAccessibility();
// Where the events of changes go besides Qt, which passes them on only while a screen reader
// listens: tests and tools watch them here. Null for none.
using AccessibilityWatcher = void (*)(QAccessibleEvent* event);
void watchAccessibility(AccessibilityWatcher watcher);

// The interfaces of one window's controls, made when a screen reader first asks for them.
class AccessibleControls {
 public:
  explicit AccessibleControls(FormWindow& window);
  ~AccessibleControls();
  AccessibleControls(const AccessibleControls&) = delete;
  AccessibleControls& operator=(const AccessibleControls&) = delete;

  // A control's interface; a text field's is that of its real widget.
  QAccessibleInterface* of(const Control& c);
  // The interface of a list box's row.
  QAccessibleInterface* row(const ListBox& list, int index);
  // What changed reaches the screen reader: a new name (a read-out, a message), a shown or
  // hidden control, one enabled or disabled, a gauge's value; and the focus.
  void controlChanged(const Control& c);
  void focusChanged(const Control* now);

 private:
  FormWindow& window_;
  std::unordered_map<const Control*, QAccessible::Id> ids_;
  std::map<std::pair<const ListBox*, int>, QAccessible::Id> rows_;
};

}  // namespace ui::qt

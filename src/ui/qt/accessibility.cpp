/*
 * Gives windows, canvases, painted controls and list rows their Qt accessibility interfaces, and
 * sends events when a control changes. Qt reaches windows and canvases through factory(); what
 * lies below a canvas is made on demand by AccessibleControls, which registers each interface it
 * makes and keeps the id for reuse. Text fields are the exception: their real widget answers for
 * them. Changes are found by comparing a control's present state with the snapshot taken when it
 * was last looked at.
 */
#include "ui/qt/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include "ui/model/accessibility.h"
#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/qt/form_window.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_host.h"

namespace ui::qt {

namespace {

QAccessible::Role toQtRole(Role r) {
  switch (r) {
    case Role::Window:
      return QAccessible::Window;
    case Role::Dialog:
      return QAccessible::Dialog;
    case Role::PushButton:
      return QAccessible::Button;
    case Role::StaticText:
      return QAccessible::StaticText;
    case Role::EditableText:
      return QAccessible::EditableText;
    case Role::List:
      return QAccessible::List;
    case Role::ProgressBar:
      return QAccessible::ProgressBar;
    case Role::Graphic:
      return QAccessible::Graphic;
    case Role::Grouping:
      return QAccessible::Grouping;
    case Role::Pane:
      return QAccessible::Pane;
  }
  // A role without a case of its own is told as a plain pane.
  return QAccessible::Pane;
}

// A disabled ancestor disables what stands inside it, so an enabled button in a disabled panel
// comes out as disabled.
bool enabledUpToForm(const Control& c) {
  for (const Control* p = &c; p; p = p->parent()) {
    if (!p->enabled()) return false;
  }
  return true;
}

bool hasValue(const Control& c) {
  return c.kind() == Control::Kind::Gauge || c.kind() == Control::Kind::ProgressBar;
}

// The casts rely on kind() naming the true class. Other controls give 0 each time, so they never
// raise a value event.
int valueOf(const Control& c) {
  if (c.kind() == Control::Kind::Gauge) return static_cast<const Gauge&>(c).progress();
  if (c.kind() == Control::Kind::ProgressBar) return static_cast<const ProgressBar&>(c).position();
  return 0;
}

bool isTextField(const Control& c) {
  return c.kind() == Control::Kind::Edit || c.kind() == Control::Kind::Memo;
}

// The children a screen reader sees under a control (or under the canvas, for the form).
QAccessibleInterface* childOf(FormWindow& w, const Control& parent, int index) {
  const auto& kids = parent.children();
  if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
  return w.accessible().of(*kids[static_cast<std::size_t>(index)]);
}

// Comparing pointers is enough because of() returns the registered interface again for the same
// control. The search also creates interfaces for the painted children it passes that had none
// yet.
int indexAmong(FormWindow& w, const Control& parent, const QAccessibleInterface* child) {
  const auto& kids = parent.children();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    if (w.accessible().of(*kids[i]) == child) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* childAtPoint(FormWindow& w, const Control& parent, int x, int y) {
  // formRect() is measured in canvas coordinates however deep the control lies, so one mapping of
  // the screen point serves all the children.
  const QPoint local = w.canvas().mapFromGlobal(QPoint(x, y));
  const auto& kids = parent.children();
  // Runs from the last child to the first, so the later one wins where two overlap. Only direct
  // children are tried; a caller gets deeper by asking the result for its own childAt().
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if ((*it)->visible() && toQRect((*it)->formRect()).contains(local)) {
      return w.accessible().of(**it);
    }
  }
  return nullptr;
}

// One painted control.
class ControlAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface {
 public:
  // The first snapshot is taken at once. Without it, the first change would be compared with an
  // empty Seen and raise a name event for a name that had not changed.
  ControlAccessible(FormWindow& w, Control& c) : window_(&w), control_(c) { remember(); }

  // The QPointer turns null when the window is destroyed. The model is asked about as well,
  // because control_ is a plain reference and cannot tell when its object is gone.
  bool isValid() const override { return window_ && window_->modelAlive(); }
  // No QObject stands behind a painted control, so Qt knows this interface by its registered id
  // alone.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override {
    if (!isValid()) return nullptr;
    const Control* p = control_.parent();
    // The form is represented by the window and its canvas, so a top-level control names the
    // canvas as its parent. This has to agree with CanvasAccessible::child(), or a reader could
    // not walk up and down the same tree.
    if (!p || p->kind() == Control::Kind::Form) {
      return QAccessible::queryAccessibleInterface(&window_->canvas());
    }
    return window_->accessible().of(*p);
  }
  QAccessibleInterface* child(int index) const override {
    if (!isValid()) return nullptr;
    // A list box offers its rows instead of child controls. child(), childCount() and
    // indexOfChild() must make the same choice, or the indexes would not match.
    if (const ListBox* list = asList()) {
      const int rows = static_cast<int>(list->items().size());
      return index >= 0 && index < rows ? window_->accessible().row(*list, index) : nullptr;
    }
    return childOf(*window_, control_, index);
  }
  int childCount() const override {
    if (!isValid()) return 0;
    if (const ListBox* list = asList()) return static_cast<int>(list->items().size());
    return static_cast<int>(control_.children().size());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!isValid()) return -1;
    if (const ListBox* list = asList()) {
      for (int i = 0; i < static_cast<int>(list->items().size()); ++i) {
        if (window_->accessible().row(*list, i) == child) return i;
      }
      return -1;
    }
    return indexAmong(*window_, control_, child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return isValid() ? childAtPoint(*window_, control_, x, y) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!isValid()) return nullptr;
    const Control* f = control_.form()->focused();
    // Climbs from the focused control until a step's parent is this control, which shows that the
    // focus lies somewhere below. The answer is the focused control itself, not the direct child
    // on the way to it. When this control holds the focus itself, the result is null.
    for (const Control* c = f; c; c = c->parent()) {
      if (c->parent() == &control_) return window_->accessible().of(*f);
    }
    return nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      case QAccessible::Name:
        return qstr(accessibleName(control_));
      case QAccessible::Description:
        return qstr(control_.hint());
      case QAccessible::Value:
        return hasValue(control_) ? QStringLiteral("%1%").arg(valueOf(control_)) : QString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = toQRect(control_.formRect());
    return QRect(window_->canvas().mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return toQtRole(accessibleRole(control_)); }
  QAccessible::State state() const override {
    QAccessible::State s;
    // A dead interface reports only that it is invalid, since the remaining flags would have to
    // read the model.
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    // Both tests are needed: a control can be showing within its form while the window itself is
    // hidden.
    const bool shown = control_.showing() && window_->isVisible();
    s.invisible = !shown;
    s.disabled = !enabledUpToForm(control_);
    s.focusable = control_.tabStop();
    s.focused = control_.form()->focused() == &control_;
    s.active = s.focused;
    return s;
  }

  // The class inherits both extra interfaces, but each control admits only to those that suit it.
  // The static_cast matters because the result is a void pointer: each base has its own address
  // within the object, and Qt casts the pointer straight back to the interface it asked for.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ActionInterface && pressable(control_)) {
      return static_cast<QAccessibleActionInterface*>(this);
    }
    if (t == QAccessible::ValueInterface && hasValue(control_)) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return nullptr;
  }

  // The press action, as a click by a person would do it: the game may refuse it.
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& name) override {
    if (!isValid()) return;
    // Later, from the event loop: a press that opens a dialog would otherwise keep the screen
    // reader's call waiting until the dialog closes.
    Control* c = &control_;
    // The queued call captures a guarded window pointer instead of this, as the interface may be
    // deleted before the event loop gets to it. The window is also the context object, so Qt drops
    // the call if the window is destroyed first. The control is touched only after modelAlive()
    // has been asked again.
    QPointer<FormWindow> w = window_;
    const bool press = name == pressAction();
    if (!press && name != setFocusAction()) return;
    QMetaObject::invokeMethod(
        window_.data(),
        [w, c, press] {
          if (!w || !w->modelAlive()) return;
          Application& app = w->host().app();
          if (press) {
            app.click(*c);
          } else {
            app.focus(*c);
          }
        },
        Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == pressAction()) return {QStringLiteral("Space")};
    return {};
  }

  QVariant currentValue() const override { return valueOf(control_); }
  void setCurrentValue(const QVariant&) override {}
  // A progress bar brings its own maximum; a gauge is told as running from 0 to 100.
  QVariant maximumValue() const override {
    if (control_.kind() == Control::Kind::ProgressBar) {
      return static_cast<const ProgressBar&>(control_).maximum();
    }
    return 100;
  }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

  // A list box's rows are its children.
  const ListBox* asList() const {
    return control_.kind() == Control::Kind::ListBox ? &static_cast<const ListBox&>(control_)
                                                     : nullptr;
  }

  // What was last told, so that a change raises its event once.
  struct Seen {
    QString name;
    bool shown = false;
    bool enabled = true;
    int value = 0;
  };
  // Takes a new snapshot and hands back the old one, so controlChanged() can compare the two. A
  // call from elsewhere would swallow a change before it was told.
  Seen remember() {
    const Seen before = seen_;
    seen_ = {qstr(accessibleName(control_)), control_.showing(), enabledUpToForm(control_),
             valueOf(control_)};
    return before;
  }
  const Seen& seen() const { return seen_; }

 private:
  QPointer<FormWindow> window_;
  Control& control_;
  Seen seen_;
};

// One row of a list box: its text, read as an item of the list.
class RowAccessible : public QAccessibleInterface {
 public:
  RowAccessible(FormWindow& w, const ListBox& list, int row)
      : window_(&w), list_(list), row_(row) {}

  // The list can shrink after the interface was made: with row_ 5 and five items left, 5 < 5 fails
  // and the row counts as invalid.
  bool isValid() const override {
    return window_ && window_->modelAlive() && row_ < static_cast<int>(list_.items().size());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return window_ ? window_->accessible().of(list_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return qstr(list_.items()[static_cast<std::size_t>(row_)]);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // The rows stand one text line apart inside the list's sunken edge.
    const QRect r = toQRect(list_.formRect()).adjusted(2, 2, -2, -2);
    // With the list's top at 100 and a line height of 13, row 3 starts at 102 + 3 * 13 = 141 on
    // the canvas.
    const int h = window_->host().fonts().metrics(list_.font()).height();
    const QRect rowRect(r.left(), r.top() + row_ * h, r.width(), h);
    return QRect(window_->canvas().mapToGlobal(rowRect.topLeft()), rowRect.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invalid = !isValid();
    // isValid() is tested first here and in the next line, so evaluation stops before list_ is
    // read when the row or the model is gone.
    s.invisible = !isValid() || !list_.showing() || !window_->isVisible();
    s.disabled = isValid() && !enabledUpToForm(list_);
    return s;
  }

 private:
  QPointer<FormWindow> window_;
  const ListBox& list_;
  int row_;
};

// The canvas holds the form's controls.
class CanvasAccessible : public QAccessibleWidget {
 public:
  explicit CanvasAccessible(Canvas& canvas)
      : QAccessibleWidget(&canvas, QAccessible::Client), canvas_(canvas) {}

  // These overrides make the tree follow the form's controls instead of the canvas's child
  // widgets. The widgets of text fields still appear in it, because of() returns their interfaces.
  int childCount() const override {
    return alive() ? static_cast<int>(form().children().size()) : 0;
  }
  QAccessibleInterface* child(int index) const override {
    return alive() ? childOf(canvas_.window(), form(), index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return alive() ? indexAmong(canvas_.window(), form(), child) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return alive() ? childAtPoint(canvas_.window(), form(), x, y) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!alive() || !form().focused()) return nullptr;
    return canvas_.window().accessible().of(*form().focused());
  }

 private:
  bool alive() const { return canvas_.window().modelAlive(); }
  const Form& form() const { return canvas_.window().form(); }
  Canvas& canvas_;
};

// The window: the main window or a dialog, named by its caption.
class WindowAccessible : public QAccessibleWidget {
 public:
  // The base class takes the role once, at construction. Working it out needs the form, so a
  // window whose model is already gone is told as a plain window.
  explicit WindowAccessible(FormWindow& w)
      : QAccessibleWidget(
            &w, w.modelAlive() ? toQtRole(accessibleRole(w.form())) : QAccessible::Window),
        window_(w) {}
  QString text(QAccessible::Text t) const override {
    // The caption is read at each request, so a changed caption needs no update here. Other texts
    // are left to Qt.
    if (t == QAccessible::Name && window_.modelAlive()) return qstr(window_.form().caption());
    return QAccessibleWidget::text(t);
  }

 private:
  FormWindow& window_;
};

// There is one watcher for the whole program; setting another replaces it.
AccessibilityWatcher watcher = nullptr;

bool listened() {
  return watcher || QAccessible::isActive();
}

// The watcher runs before Qt gets the event. The callers here build the event on their stack, so a
// watcher must not keep the pointer after it returns.
void tell(QAccessibleEvent& e) {
  if (watcher) watcher(&e);
  QAccessible::updateAccessibility(&e);
}

// Matches by the object's real type and ignores the class name. Null tells Qt that this factory
// has nothing for the object, so it can try others.
QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* canvas = dynamic_cast<Canvas*>(object)) return new CanvasAccessible(*canvas);
  if (auto* window = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(*window);
  return nullptr;
}

}  // namespace

void watchAccessibility(AccessibilityWatcher w) {
  watcher = w;
}

void installAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(factory);
}

AccessibleControls::AccessibleControls(FormWindow& window) : window_(window) {}

// Qt's registry holds these interfaces, but with no QObject behind them it cannot tell when they
// are finished with, so they are deleted by id here. Interfaces of text widgets were never entered
// in ids_ and stay with their widgets.
AccessibleControls::~AccessibleControls() {
  for (const auto& [control, id] : ids_)
    QAccessible::deleteAccessibleInterface(id);
  for (const auto& [row, id] : rows_)
    QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibleControls::of(const Control& c) {
  if (isTextField(c)) {
    if (QWidget* w = window_.textWidget(c)) {
      // The name is set anew at each request, which brings the widget up to date with the model. A
      // text field that has no widget falls through and is treated as a painted control.
      w->setAccessibleName(qstr(accessibleName(c)));
      return QAccessible::queryAccessibleInterface(w);
    }
  }
  if (auto it = ids_.find(&c); it != ids_.end())
    return QAccessible::accessibleInterface(it->second);
  // The constness is dropped because doAction() later passes the control to click() and focus().
  auto* iface = new ControlAccessible(window_, const_cast<Control&>(c));
  ids_.emplace(&c, QAccessible::registerAccessibleInterface(iface));
  return iface;
}

// The key is the list and the position, not the item, so a row's interface reads out whatever text
// stands at that index now.
QAccessibleInterface* AccessibleControls::row(const ListBox& list, int index) {
  const auto key = std::make_pair(&list, index);
  if (auto it = rows_.find(key); it != rows_.end())
    return QAccessible::accessibleInterface(it->second);
  auto* iface = new RowAccessible(window_, list, index);
  rows_.emplace(key, QAccessible::registerAccessibleInterface(iface));
  return iface;
}

void AccessibleControls::controlChanged(const Control& c) {
  // Returning here leaves the snapshot untouched. The first change after a listener arrives is
  // therefore compared with the state last remembered, which may be older than the change itself.
  if (!listened() || isTextField(c)) return;
  const auto it = ids_.find(&c);
  if (it == ids_.end()) return;  // never asked for: nothing to tell
  // The cast holds because of() puts nothing but ControlAccessible objects into ids_.
  auto* iface = static_cast<ControlAccessible*>(QAccessible::accessibleInterface(it->second));
  if (!iface) return;
  const ControlAccessible::Seen before = iface->remember();
  const ControlAccessible::Seen& now = iface->seen();
  // The four checks are independent, so one call can raise several events, for example when a
  // control is renamed and hidden together.
  if (before.name != now.name) {
    QAccessibleEvent e(iface, QAccessible::NameChanged);
    tell(e);
  }
  if (before.shown != now.shown) {
    QAccessibleEvent e(iface, now.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    tell(e);
  }
  if (before.enabled != now.enabled) {
    QAccessible::State changed;
    // The event carries which states changed, not their new values, so the flag is set for
    // enabling and disabling alike. The reader gets the present value from state().
    changed.disabled = true;
    QAccessibleStateChangeEvent e(iface, changed);
    tell(e);
  }
  if (before.value != now.value) {
    QAccessibleValueChangeEvent e(iface, now.value);
    tell(e);
  }
}

void AccessibleControls::focusChanged(const Control* now) {
  // A text field's real widget tells of its own focus.
  if (!listened() || !now || isTextField(*now)) return;
  // Unlike controlChanged(), this makes the interface if there is none yet, so the focus is told
  // even for a control nobody has asked about.
  QAccessibleEvent e(of(*now), QAccessible::Focus);
  tell(e);
}

}  // namespace ui::qt

// Mouse and keyboard on the canvas, handed to the game as the era's controls receive them.
#include "ui/qt/form_window.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>

#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_host.h"

namespace ui::qt {

namespace {

MouseButton toButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

Key toKey(int qtKey, Qt::KeyboardModifiers mods) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Tab:
      return mods & Qt::ShiftModifier ? Key::BackTab : Key::Tab;
    case Qt::Key_Backtab:
      return Key::BackTab;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_F10:
      return mods & Qt::ShiftModifier ? Key::Menu : Key::F10;
    case Qt::Key_Menu:
      return Key::Menu;
    case Qt::Key_Backspace:
      return Key::Backspace;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    default:
      return Key::Other;
  }
}

}  // namespace

// --- Mouse --------------------------------------------------------------------------------

Control* FormWindow::controlAt(QPoint p) const {
  if (!QRect(0, 0, form_.clientWidth(), form_.clientHeight()).contains(p)) return &form_;
  return form_.controlAt({p.x(), p.y()});
}

void FormWindow::setPressed(Control* c, bool look) {
  if (pressed_ == c && pressedLook_ == look) return;
  if (pressed_ && pressedLook_ && host_.alive(form_)) repaintControl(*pressed_);
  pressed_ = c;
  pressedLook_ = look && c;
  if (pressed_ && pressedLook_) repaintControl(*pressed_);
}

void FormWindow::mousePress(QMouseEvent* e) {
  if (!alive()) return;
  const QPoint p = e->position().toPoint();
  Control* c = controlAt(p);
  Application& app = host_.app();
  if (e->button() == Qt::LeftButton) {
    const bool look = c->kind() == Control::Kind::Button && app.acceptsInput(*c);
    setPressed(c, look);
  }
  const Point o = c->formOrigin();
  app.mouseDown(*c, toButton(e->button()), p.x() - o.x, p.y() - o.y);
}

void FormWindow::mouseDoubleClick(QMouseEvent* e) {
  if (!alive()) return;
  const QPoint p = e->position().toPoint();
  Control* c = controlAt(p);
  Application& app = host_.app();
  if (e->button() == Qt::LeftButton) {
    app.dblClick(*c);
    if (!alive()) return;
    // A push button takes the second press of a double click as one more click; other
    // controls had their click with the first release.
    const bool button = c->kind() == Control::Kind::Button;
    setPressed(button ? c : nullptr, button && app.acceptsInput(*c));
  }
  const Point o = c->formOrigin();
  app.mouseDown(*c, toButton(e->button()), p.x() - o.x, p.y() - o.y);
}

void FormWindow::mouseRelease(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  Control* was = pressed_;
  setPressed(nullptr, false);
  if (!was || !alive()) return;
  if (controlAt(e->position().toPoint()) == was) host_.app().click(*was);
}

void FormWindow::mouseMove(QMouseEvent* e) {
  if (!alive()) return;
  const QPoint p = e->position().toPoint();
  // While the left button is held the pressed control keeps the mouse, as with capture.
  Control* c = pressed_ ? pressed_ : controlAt(p);
  if (pressed_ && pressed_->kind() == Control::Kind::Button) {
    const bool inside = controlAt(p) == pressed_;
    setPressed(pressed_, inside && host_.app().acceptsInput(*pressed_));
  }
  const Point o = c->formOrigin();
  host_.app().mouseMove(*c, p.x() - o.x, p.y() - o.y);
}

bool FormWindow::toolTip(QHelpEvent* e) {
  if (!alive()) return true;
  Control* c = controlAt(e->pos());
  if (c->hint().empty()) {
    QToolTip::hideText();
    e->ignore();
  } else {
    QToolTip::showText(e->globalPos(), qstr(c->hint()), canvas_, toQRect(c->formRect()));
  }
  return true;
}

// --- Keyboard -----------------------------------------------------------------------------

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      return keyPress(watched, static_cast<QKeyEvent*>(e));
    case QEvent::FocusIn: {
      auto it = nativeOwners_.find(static_cast<QWidget*>(watched));
      if (it != nativeOwners_.end() && alive() && form_.focused() != it->second) {
        host_.app().focus(*it->second);
      }
      return false;
    }
    default:
      return false;
  }
}

// The form sees every key before the focused field (key preview); a real text field then
// inserts the text itself, otherwise the model's own edit field does.
bool FormWindow::keyPress(QObject* target, QKeyEvent* e) {
  Control* field = nullptr;
  if (target == this) {
    QWidget* focus = focusWidget();
    if (focus && focus != this) return false;  // passed up from a field that has had it
  } else {
    auto it = nativeOwners_.find(static_cast<QWidget*>(target));
    if (it == nativeOwners_.end()) return false;
    field = it->second;
  }
  e->accept();
  if (!alive()) return true;
  const bool hostEdits =
      field && field->kind() == Control::Kind::Edit && static_cast<QWidget*>(target)->isEnabled();
  Application& app = host_.app();
  // Alt and a letter opens the menu bar's item that marks it, and types nothing.
  const Qt::KeyboardModifiers mods = e->modifiers();
  if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && e->key() < 0x10000 &&
      QChar(e->key()).isLetter()) {
    app.menuAccessKey(static_cast<char32_t>(e->key()));
    return true;
  }
  const Key key = toKey(e->key(), mods);
  QString text = e->text();
  if (text.isEmpty()) {
    if (key == Key::Enter) text = QStringLiteral("\r");
    if (key == Key::Escape) text = QStringLiteral("\x1b");
    if (key == Key::Backspace) text = QStringLiteral("\b");
  }
  QPointer<QObject> guard(target);
  app.keyDown(key, hostEdits);
  for (char32_t ch : text.toUcs4()) {
    if (!alive()) break;
    if (ch == 0x7F || ch == U'\t') continue;  // Delete and Tab type no character
    app.keyPress(ch, hostEdits);
  }
  if (!guard || !alive()) return true;
  // The field's own handling comes last: a text field inserts the text, a read-only memo
  // scrolls. The key goes no further, so the window never sees it twice.
  auto* widget = static_cast<QWidget*>(target);
  const bool moved = key == Key::Tab || key == Key::BackTab || key == Key::F10 || key == Key::Menu;
  if (field && !moved && widget->isVisible() && widget->isEnabled()) {
    static_cast<QObject*>(widget)->event(e);
  }
  e->accept();  // Qt passes an ignored key on to the parent
  return true;
}

}  // namespace ui::qt

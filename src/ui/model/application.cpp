#include "ui/model/application.h"

#include <algorithm>

#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/text.h"
#include "ui/model/timer.h"

namespace ui {

Application::Application(Host& host) : host_(host) {}

void Application::registerForm(Form& form) {
  forms_.push_back(&form);
}

void Application::unregisterForm(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  modal_.erase(std::remove(modal_.begin(), modal_.end(), &form), modal_.end());
  if (active_ == &form) active_ = nullptr;
}

Form* Application::findForm(std::string_view name) const {
  for (Form* f : forms_) {
    if (f->name() == name) return f;
  }
  return nullptr;
}

void Application::start() {
  Form* main = mainForm();
  if (!main) return;
  main->setVisible(true);
  activate(*main);
}

// A dialog that has closed takes nothing more while its loop unwinds: a real event loop may
// still hand over input that was already queued for it (the second half of a double click on
// its way-out button), which would run that button's handler twice.
Form* Application::inputForm() const {
  if (terminated_) return nullptr;
  if (!modal_.empty()) return modal_.back()->modalDone_ ? nullptr : modal_.back();
  return mainForm();
}

void Application::activate(Form& form) {
  active_ = &form;
  if (form.onActivate) form.onActivate();
}

// When a dialog (or a message box) over a window closes, that window becomes active again
// and its activation handler runs; windows that set themselves up on activation rely on it.
void Application::reactivateAfterDialog() {
  if (terminated_) return;
  for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) {
    if ((*it)->visible()) {
      activate(**it);
      return;
    }
  }
  if (Form* main = mainForm(); main && main->visible()) activate(*main);
}

void Application::showModal(Form& form) {
  if (terminated_ || form.modal_) return;
  form.modal_ = true;
  form.modalDone_ = false;
  modal_.push_back(&form);
  form.setVisible(true);
  if (form.onShow) form.onShow();
  activate(form);
  focusFirst(form);
  if (!form.modalDone_ && !terminated_) host_.runModal(form);
  modal_.erase(std::remove(modal_.begin(), modal_.end(), &form), modal_.end());
  form.modal_ = false;
  form.setVisible(false);
  reactivateAfterDialog();
}

void Application::formClosed(Form& form) {
  if (&form == mainForm()) {
    terminate();
  } else if (form.modal_) {
    if (!form.modalDone_) {
      form.modalDone_ = true;
      host_.endModal(form);
    }
  } else {
    form.setVisible(false);
  }
}

void Application::terminate() {
  if (terminated_) return;
  terminated_ = true;
  host_.quit();
}

MessageResult Application::messageBox(std::string_view text, MessageButtons buttons) {
  MessageResult r = host_.messageBox(title_, text, buttons);
  if (journal_) r = journal_->messageAnswer(text, r);
  reactivateAfterDialog();
  return r;
}

std::optional<std::string> Application::saveFileName(std::string_view defaultName,
                                                     const FileFilter& filter,
                                                     std::string_view startFolder) {
  auto name = host_.saveFileName(defaultName, filter, startFolder);
  return journal_ ? journal_->fileAnswer(FileQuestion::Save, std::move(name)) : name;
}

std::optional<std::string> Application::openFileName(const FileFilter& filter,
                                                     std::string_view startFolder) {
  auto name = host_.openFileName(filter, startFolder);
  return journal_ ? journal_->fileAnswer(FileQuestion::Open, std::move(name)) : name;
}

Point Application::cursorScreenPos() {
  const Point p = host_.cursorScreenPos();
  return journal_ ? journal_->cursorAnswer(p) : p;
}

std::uint64_t Application::seed(std::uint64_t fromClock) {
  return journal_ ? journal_->seedAnswer(fromClock) : fromClock;
}

void Application::timerFiring(const Timer& timer) {
  note({.kind = JournalEvent::Kind::Timer, .form = &timer.owner(), .name = timer.name()});
}

bool Application::acceptsInput(const Control& c) const {
  const Form* target = inputForm();
  return target && c.form() == target && c.reachable();
}

bool Application::click(Control& c) {
  if (!acceptsInput(c)) return false;
  note({.kind = JournalEvent::Kind::Click, .form = c.form(), .name = c.name()});
  press(c);
  return true;
}

// A click by the keyboard's Enter, Escape or Space is part of that key's event.
void Application::press(Control& c) {
  if (c.tabStop()) c.form()->setFocus(c);
  if (c.onClick) c.onClick();
}

bool Application::dblClick(Control& c) {
  if (!acceptsInput(c)) return false;
  note({.kind = JournalEvent::Kind::DblClick, .form = c.form(), .name = c.name()});
  if (c.onDblClick) c.onDblClick();
  return true;
}

// Only a move that a handler takes is worth a line of a replay.
bool Application::mouseMove(Control& c, int x, int y) {
  if (!acceptsInput(c)) return false;
  if (c.onMouseMove) {
    note({.kind = JournalEvent::Kind::MouseMove,
          .form = c.form(),
          .name = c.name(),
          .x = x,
          .y = y});
    c.onMouseMove(x, y);
  }
  return true;
}

bool Application::mouseDown(Control& c, MouseButton button, int x, int y) {
  if (!acceptsInput(c)) return false;
  note({.kind = JournalEvent::Kind::MouseDown,
        .form = c.form(),
        .name = c.name(),
        .x = x,
        .y = y,
        .button = button});
  if (c.onMouseDown) c.onMouseDown(button, x, y);
  return true;
}

bool Application::keyPress(char32_t ch, bool hostEditsText) {
  Form* form = inputForm();
  if (!form) return false;
  note({.kind = JournalEvent::Kind::KeyPress, .form = form, .ch = ch, .hostEdits = hostEditsText});
  if (form->keyPreview() && form->onKeyPress) form->onKeyPress(ch);
  if (hostEditsText || terminated_) return true;
  Control* focused = form->focused();
  if (focused && focused->kind() == Control::Kind::Edit && acceptsInput(*focused)) {
    std::string text = focused->caption();
    if (ch == U'\b') {
      popCodePoint(text);
    } else if (ch >= 0x20 && ch != 0x7F) {
      appendUtf8(text, ch);
    }
    focused->setCaption(text);
  }
  return true;
}

bool Application::keyDown(Key key, bool hostEditsText) {
  Form* form = inputForm();
  if (!form) return false;
  note({.kind = JournalEvent::Kind::KeyDown, .form = form, .key = key, .hostEdits = hostEditsText});
  if (form->keyPreview() && form->onKeyDown) form->onKeyDown(key);
  if (terminated_ || inputForm() != form) return true;
  if (navigationKey(*form, key)) return true;
  if (key == Key::Escape) {
    if (Button* b = form->cancelButton(); b && acceptsInput(*b)) press(*b);
  } else if (key == Key::Enter) {
    Control* focused = form->focused();
    if (focused && focused->kind() == Control::Kind::Button && acceptsInput(*focused)) {
      press(*focused);
    } else if (Button* b = form->defaultButton(); b && acceptsInput(*b)) {
      press(*b);
    }
  } else if (!form->keyPreview() && form->onKeyDown) {
    form->onKeyDown(key);  // a key no control takes reaches the window after them
  }
  return true;
}

// Menus belong to the main window, which a modal dialog disables.
bool Application::acceptsMenu(const MenuItem& item) const {
  return !terminated_ && modal_.empty() && item.reachable();
}

bool Application::menuCommand(MenuItem& item) {
  if (!acceptsMenu(item)) return false;
  note({.kind = JournalEvent::Kind::Menu, .form = menuOwner(item), .name = item.name()});
  if (item.onClick) item.onClick();
  return true;
}

bool Application::acceptsClose(const Form& form) const {
  return &form == inputForm() && form.closesOnRequest();
}

// A window without a close box is left through its own buttons, whose rules (the clock
// restarted, a scan finished) a close by the window system would skip.
bool Application::closeCommand(Form& form) {
  if (!acceptsClose(form)) return false;
  note({.kind = JournalEvent::Kind::Close, .form = &form});
  form.close();
  return true;
}

bool Application::focus(Control& c) {
  if (!acceptsInput(c)) return false;
  note({.kind = JournalEvent::Kind::Focus, .form = c.form(), .name = c.name()});
  c.form()->setFocus(c);
  return true;
}

void Application::editTextChanged(Control& edit, std::string_view text) {
  note({.kind = JournalEvent::Kind::EditText,
        .form = edit.form(),
        .name = edit.name(),
        .text = text});
  edit.setCaption(text);
}

void Application::windowResized(Form& form, int clientWidth, int clientHeight) {
  if (form.borderStyle() != BorderStyle::Sizeable) return;
  if (clientWidth == form.clientWidth() && clientHeight == form.clientHeight()) return;
  note({.kind = JournalEvent::Kind::Resize, .form = &form, .x = clientWidth, .y = clientHeight});
  form.setClientSize(clientWidth, clientHeight);
}

Form* Application::menuOwner(const MenuItem& item) const {
  const MenuItem* root = &item.root();
  for (Form* f : forms_) {
    if (f->mainMenu() == root || f->popupMenu() == root) return f;
  }
  return nullptr;
}

}  // namespace ui

#include "ui/model/application.h"

#include <algorithm>

#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/text.h"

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

Form* Application::inputForm() const {
  if (terminated_) return nullptr;
  if (!modal_.empty()) return modal_.back();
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
  reactivateAfterDialog();
  return r;
}

bool Application::acceptsInput(const Control& c) const {
  const Form* target = inputForm();
  return target && c.form() == target && c.reachable();
}

bool Application::click(Control& c) {
  if (!acceptsInput(c)) return false;
  if (c.tabStop()) c.form()->setFocus(c);
  if (c.onClick) c.onClick();
  return true;
}

bool Application::dblClick(Control& c) {
  if (!acceptsInput(c)) return false;
  if (c.onDblClick) c.onDblClick();
  return true;
}

bool Application::mouseMove(Control& c, int x, int y) {
  if (!acceptsInput(c)) return false;
  if (c.onMouseMove) c.onMouseMove(x, y);
  return true;
}

bool Application::mouseDown(Control& c, MouseButton button, int x, int y) {
  if (!acceptsInput(c)) return false;
  if (c.onMouseDown) c.onMouseDown(button, x, y);
  return true;
}

bool Application::keyPress(char32_t ch, bool hostEditsText) {
  Form* form = inputForm();
  if (!form) return false;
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
  (void)hostEditsText;
  Form* form = inputForm();
  if (!form) return false;
  if (form->keyPreview() && form->onKeyDown) form->onKeyDown(key);
  if (terminated_ || inputForm() != form) return true;
  if (navigationKey(*form, key)) return true;
  if (key == Key::Escape) {
    if (Button* b = form->cancelButton(); b && acceptsInput(*b)) click(*b);
  } else if (key == Key::Enter) {
    Control* focused = form->focused();
    if (focused && focused->kind() == Control::Kind::Button && acceptsInput(*focused)) {
      click(*focused);
    } else if (Button* b = form->defaultButton(); b && acceptsInput(*b)) {
      click(*b);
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
  form.close();
  return true;
}

bool Application::focus(Control& c) {
  if (!acceptsInput(c)) return false;
  c.form()->setFocus(c);
  return true;
}

void Application::editTextChanged(Control& edit, std::string_view text) {
  edit.setCaption(text);
}

void Application::windowResized(Form& form, int clientWidth, int clientHeight) {
  if (form.borderStyle() == BorderStyle::Sizeable) form.setClientSize(clientWidth, clientHeight);
}

}  // namespace ui

#include "ui/model/form.h"

#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/menu.h"

namespace ui {

Form::Form(Application& app, std::string name)
    : Control(Kind::Form, nullptr, std::move(name)), app_(app) {
  form_ = this;
  visible_ = false;  // windows are created hidden and shown by the game
  color_ = colors::BtnFace;
  app_.registerForm(*this);
}

Form::~Form() {
  app_.unregisterForm(*this);
}

int Form::outerWidth() const {
  return width() + 2 * kFrameBorder;
}

int Form::outerHeight() const {
  return height() + 2 * kFrameBorder + kFrameCaption + (mainMenu_ ? kFrameMenuBar : 0);
}

void Form::setOuterSize(int w, int h) {
  setSize(w - 2 * kFrameBorder,
          h - 2 * kFrameBorder - kFrameCaption - (mainMenu_ ? kFrameMenuBar : 0));
}

void Form::setUpDialog(int clientW, int clientH) {
  setBorderStyle(BorderStyle::Dialog);
  setClientSize(clientW, clientH);
  setFont({Face::Sans, 11, false, false, colors::Black});
}

void Form::setBorderStyle(BorderStyle s) {
  if (s == borderStyle_) return;
  borderStyle_ = s;
  changed();
}

void Form::setBorderIcons(BorderIcons icons) {
  if (icons == borderIcons_) return;
  borderIcons_ = icons;
  changed();
}

void Form::centre() {
  ++centreRequests_;
  changed();
}

void Form::setMainMenu(MenuItem* root) {
  mainMenu_ = root;
  if (root) root->attach(&app_);
  changed();
}

void Form::setPopupMenu(MenuItem* root) {
  popupMenu_ = root;
  if (root) root->attach(&app_);
}

void Form::setBackgroundTile(std::string_view id) {
  if (id == backgroundTile_) return;
  backgroundTile_ = id;
  changed();
}

void Form::measureWithHost() {
  if (measuredByHost_) return;
  measuredByHost_ = true;
  refitTree();
}

void Form::setFocus(Control& c) {
  if (focused_ == &c) return;
  focused_ = &c;
  app_.host().focusChanged(*this);
  if (c.onEnter) c.onEnter();
}

void Form::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  app_.host().formVisibilityChanged(*this);
}

void Form::showModal() {
  app_.showModal(*this);
}

void Form::close() {
  if (onCloseQuery && !onCloseQuery()) return;
  if (onClose) onClose();
  app_.formClosed(*this);
}

namespace {
void collect(const Control& c, std::vector<Control*>& out) {
  for (Control* child : c.children()) {
    out.push_back(child);
    collect(*child, out);
  }
}
}  // namespace

std::vector<Control*> Form::allControls() const {
  std::vector<Control*> out;
  collect(*this, out);
  return out;
}

Control* Form::find(std::string_view name) const {
  for (Control* c : allControls()) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

Button* Form::cancelButton() const {
  for (Control* c : allControls()) {
    if (c->kind() == Kind::Button && static_cast<Button*>(c)->isCancel()) {
      return static_cast<Button*>(c);
    }
  }
  return nullptr;
}

Button* Form::defaultButton() const {
  for (Control* c : allControls()) {
    if (c->kind() == Kind::Button && static_cast<Button*>(c)->isDefault()) {
      return static_cast<Button*>(c);
    }
  }
  return nullptr;
}

}  // namespace ui

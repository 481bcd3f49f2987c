/*
 * Implements a window as the root of its control tree: frame arithmetic, focus, showing and
 * closing, and layout from a table of rows. Most setters store a value and then report it through
 * changed(), while focus and visibility changes go to the host by calls of their own. Layout rows
 * pass through apply(), which looks the control up by name; the first non-empty table is kept so
 * that backToDesign() can reapply single rows later.
 */
#include "ui/model/form.h"

#include <algorithm>
#include <stdexcept>

#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/fonts.h"
#include "ui/model/menu.h"

namespace ui {

Form::Form(Application& app, std::string name)
    : Control(Kind::Form, nullptr, std::move(name)), app_(app) {
  form_ = this;
  visible_ = false;  // windows are created hidden and shown by the game
  color_ = colors::BtnFace;
  // The destructor undoes this through the same reference, so the application must outlive the
  // form.
  app_.registerForm(*this);
}

Form::~Form() {
  app_.unregisterForm(*this);
}

int Form::outerWidth() const {
  return width() + 2 * kFrameBorder;
}

// A 300 × 200 client area is 225 high outside (200 + 6 + 19), or 244 with a menu bar.
int Form::outerHeight() const {
  return height() + 2 * kFrameBorder + kFrameCaption + (mainMenu_ ? kFrameMenuBar : 0);
}

// The inverse of outerWidth() and outerHeight(). Attach the main menu first: setMainMenu() leaves
// the client size alone, so a menu added later makes the outer height 19 larger.
void Form::setOuterSize(int w, int h) {
  setSize(w - 2 * kFrameBorder,
          h - 2 * kFrameBorder - kFrameCaption - (mainMenu_ ? kFrameMenuBar : 0));
}

void Form::setUpDialog(int clientW, int clientH) {
  setClientSize(clientW, clientH);
  setUpDialog();
}

void Form::setUpDialog() {
  setBorderStyle(BorderStyle::Dialog);
  setFont(fonts::kDialog);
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
  // A count, not a flag, so that a repeated request can be told from the one before.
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

// Does not check that the control accepts input; nextInChain() and focusFirst() do so before
// calling. focused_ is updated first, so the host and onEnter already see the new focus.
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

// A false answer from onCloseQuery stops everything here; with no handler set, the close goes
// ahead.
void Form::close() {
  if (onCloseQuery && !onCloseQuery()) return;
  if (onClose) onClose();
  app_.formClosed(*this);
}

namespace {
// Depth first, each parent before its children; the starting control itself is left out.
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

// With duplicate names the first in tree order wins.
Control* Form::find(std::string_view name) const {
  for (Control* c : allControls()) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

void Form::design(std::span<const Design> rows) {
  // The rows are copied but their string_views are not, so the names and texts must outlive the
  // form's use of them.
  if (design_.empty()) design_.assign(rows.begin(), rows.end());
  for (const Design& row : rows)
    apply(row);
}

void Form::backToDesign(std::initializer_list<Control*> controls) {
  for (Control* c : controls) {
    const auto row = std::find_if(design_.begin(), design_.end(),
                                  [&](const Design& d) { return d.name == c->name(); });
    if (row == design_.end()) {
      throw std::invalid_argument("design of " + name() + ": no row for " + c->name());
    }
    apply(*row);
  }
}

void Form::apply(const Design& row) {
  Control* c = row.name == name() ? this : find(row.name);
  if (!c) {
    throw std::invalid_argument("design of " + name() + ": no control " + std::string(row.name));
  }
  if (row.font) c->setFont(*row.font);
  if (row.color) c->setColor(*row.color);
  if (!row.picture.empty()) {
    if (c->kind() == Kind::Image) {
      static_cast<Image*>(c)->setPicture(row.picture);
    } else if (c->kind() == Kind::Animation) {
      static_cast<Animation*>(c)->setClip(row.picture);
    } else {
      throw std::invalid_argument("design of " + name() + ": " + std::string(row.name) +
                                  " shows no picture");
    }
  }
  if (row.outerBevel || row.innerBevel) {
    if (c->kind() != Kind::Panel) {
      throw std::invalid_argument("design of " + name() + ": " + std::string(row.name) +
                                  " has no bevels");
    }
    auto* panel = static_cast<Panel*>(c);
    // An unset bevel keeps the panel's present one.
    panel->setBevels(row.outerBevel.value_or(panel->bevelOuter()),
                     row.innerBevel.value_or(panel->bevelInner()));
  }
  if (row.fill) {
    if (c->kind() != Kind::Gauge) {
      throw std::invalid_argument("design of " + name() + ": " + std::string(row.name) +
                                  " has no fill");
    }
    static_cast<Gauge*>(c)->setForeColor(*row.fill);
  }
  if (!row.hintText.empty()) c->setHint(row.hintText);
  // One positive dimension is enough: 120 × 0 sets both, the zero height included.
  const bool sized = row.width > 0 || row.height > 0;
  // Turned off before the caption and bounds are set, so that fitting to the text cannot replace
  // the row's size.
  if (sized && c->kind() == Kind::Label) static_cast<Label*>(c)->setAutoSize(false);
  if (c != this) {
    // Unlike font, colour or hint, an empty text is applied too and clears the caption.
    c->setCaption(row.text);
    if (sized) {
      c->setBounds({row.left, row.top, row.width, row.height});
    } else {
      c->setPosition(row.left, row.top);
    }
    if (row.shown) c->setVisible(*row.shown);
  } else {
    // The form's own row: its caption and client size. A form shows when the game shows it.
    if (!row.text.empty()) setCaption(row.text);
    if (sized) setClientSize(row.width, row.height);
  }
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

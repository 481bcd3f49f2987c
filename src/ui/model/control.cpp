#include "ui/model/control.h"

#include <algorithm>

#include "ui/model/application.h"
#include "ui/model/form.h"

namespace ui {

Control::Control(Kind kind, Control* parent, std::string name)
    : kind_(kind),
      name_(std::move(name)),
      parent_(parent),
      form_(parent ? parent->form_ : nullptr),  // a form sets itself once it exists
      color_(colors::None) {
  if (parent_) {
    parent_->children_.push_back(this);
    font_ = parent_->font_;  // fonts are inherited from the parent, as in the era's toolkit
  }
}

Control::~Control() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  if (form_ && form_ != this && form_->focused_ == this) form_->focused_ = nullptr;
}

Application* Control::application() const {
  return form_ ? &form_->app() : nullptr;
}

void Control::changed() {
  if (Application* app = application()) app->host().controlChanged(*this);
}

void Control::setBounds(Rect r) {
  r = aligned(r);
  if (r == bounds_) return;
  const bool resized = r.width != bounds_.width || r.height != bounds_.height;
  bounds_ = r;
  changed();
  if (!resized) return;
  realignChildren();
  if (align_ != Align::None && parent_) parent_->realignChildren();  // the ones below it move
}

Rect Control::aligned(Rect r) const {
  if (align_ != Align::Top || !parent_) return r;
  int top = 0;
  for (const Control* sibling : parent_->children_) {
    if (sibling == this) break;
    if (sibling->align_ == Align::Top && sibling->visible_) top += sibling->bounds_.height;
  }
  return {0, top, parent_->bounds_.width, r.height};
}

// Aligned children follow the parent's new size, in their order, so each stacks on the last.
void Control::realignChildren() {
  for (Control* c : children_) {
    if (c->align_ != Align::None) c->setBounds(c->bounds_);
  }
}

void Control::setAlign(Align a) {
  if (a == align_) return;
  align_ = a;
  setBounds(bounds_);
  if (parent_) parent_->realignChildren();
}

void Control::bringToFront() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  if (siblings.back() == this) return;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.push_back(this);
  changed();
  parent_->realignChildren();
}

Control* Control::controlAt(Point p) {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* c = *it;
    if (c->visible_ && c->bounds_.contains(p)) {
      return c->controlAt({p.x - c->bounds_.left, p.y - c->bounds_.top});
    }
  }
  return this;
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed();
  if (parent_) parent_->realignChildren();
  if (!v) releaseFocusIfUnusable();
}

void Control::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  changed();
  if (!e) releaseFocusIfUnusable();
}

void Control::releaseFocusIfUnusable() {
  Form* f = form_;
  if (!f || f == this || !f->focused_) return;
  for (const Control* c = f->focused_; c && c != f; c = c->parent_) {
    if (!c->visible_ || !c->enabled_) {
      f->focused_ = nullptr;
      if (Application* app = application()) app->host().focusChanged(*f);
      return;
    }
  }
}

bool Control::focusable() const {
  switch (kind_) {
    case Kind::Button:
    case Kind::Edit:
    case Kind::Memo:
    case Kind::ListBox:
      return true;
    default:
      return false;
  }
}

void Control::setCaption(std::string_view c) {
  if (c == caption_) return;
  caption_ = c;
  fitContent();
  changed();
}

void Control::setFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  fitContent();
  changed();
}

void Control::setFontColor(Color c) {
  Font f = font_;
  f.color = c;
  setFont(f);
}

void Control::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  changed();
}

void Control::setHint(std::string_view h) {
  if (h == hint_) return;
  hint_ = h;
  changed();
}

bool Control::showing() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

bool Control::reachable() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_ || !c->enabled_) return false;
  }
  return true;
}

Point Control::formOrigin() const {
  Point p;
  for (const Control* c = this; c && c->kind_ != Kind::Form; c = c->parent_) {
    p.x += c->bounds_.left;
    p.y += c->bounds_.top;
  }
  return p;
}

Rect Control::formRect() const {
  if (kind_ == Kind::Form) return {0, 0, bounds_.width, bounds_.height};
  Point p = formOrigin();
  return {p.x, p.y, bounds_.width, bounds_.height};
}

void Control::refitTree() {
  fitContent();
  for (Control* c : children_)
    c->refitTree();
}

}  // namespace ui

/*
 * Keeps a tree of menu items whose setters report real changes to the host, through the
 * application pointer that attach() hands down.
 */
#include "ui/model/menu.h"

#include "ui/model/application.h"

namespace ui {

MenuItem::MenuItem(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

// Stores a pointer, not a copy, so the child must stay alive as long as this item uses it.
MenuItem& MenuItem::add(MenuItem& child) {
  child.parent_ = this;
  child.app_ = app_;
  items_.push_back(&child);
  return *this;
}

void MenuItem::attach(Application* app) {
  app_ = app;
  for (MenuItem* item : items_)
    item->attach(app);
}

void MenuItem::changed() {
  if (app_) app_->host().menuChanged(*this);
}

void MenuItem::setCaption(std::string_view c) {
  if (c == caption_) return;
  caption_ = c;
  changed();
}

void MenuItem::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  changed();
}

void MenuItem::setChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  changed();
}

void MenuItem::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed();
}

// A disabled or hidden ancestor cuts off the whole branch; a separator is refused even when
// enabled and visible.
bool MenuItem::reachable() const {
  for (const MenuItem* m = this; m; m = m->parent_) {
    if (!m->enabled_ || !m->visible_) return false;
  }
  return !isSeparator();
}

const MenuItem& MenuItem::root() const {
  const MenuItem* m = this;
  while (m->parent_)
    m = m->parent_;
  return *m;
}

}  // namespace ui

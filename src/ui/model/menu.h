// Menu items of a main menu or a popup menu. A caption of "-" makes a separator.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Application;

class MenuItem {
 public:
  explicit MenuItem(std::string name, std::string caption = {});
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& name() const { return name_; }
  MenuItem* parent() const { return parent_; }
  const std::vector<MenuItem*>& items() const { return items_; }
  MenuItem& add(MenuItem& child);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string_view c);
  bool isSeparator() const { return caption_ == "-"; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool checked() const { return checked_; }
  void setChecked(bool c);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  // Enabled and visible up to the menu's root: a person could choose it.
  bool reachable() const;
  const MenuItem& root() const;

  std::function<void()> onClick;

  // Set when the menu is attached to a form, so changes reach the host.
  void attach(Application* app);

 private:
  void changed();

  std::string name_;
  std::string caption_;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
  bool enabled_ = true;
  bool checked_ = false;
  bool visible_ = true;
  Application* app_ = nullptr;
};

}  // namespace ui

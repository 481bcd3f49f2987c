#include "ui/model/accessibility.h"

#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace ui {

namespace {

// "&Файл" reads "Файл"; "&&" is one "&".
std::string withoutMarks(std::string_view caption) {
  std::string out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

std::string_view picture(const Control& c) {
  if (c.kind() == Control::Kind::Image) return static_cast<const Image&>(c).picture();
  if (c.kind() == Control::Kind::Animation) return static_cast<const Animation&>(c).clip();
  return {};
}

}  // namespace

std::string_view Application::pictureDescription(std::string_view picture) const {
  for (const PictureDescription& d : pictures_) {
    if (d.picture == picture) return d.text;
  }
  return {};
}

bool pressable(const Control& c) {
  return c.kind() == Control::Kind::Button || (c.tabStop() && !c.focusable());
}

Role accessibleRole(const Control& c) {
  switch (c.kind()) {
    case Control::Kind::Form:
      return &c == static_cast<const Form&>(c).app().mainForm() ? Role::Window : Role::Dialog;
    case Control::Kind::Button:
      return Role::PushButton;
    case Control::Kind::Label:
      return Role::StaticText;
    case Control::Kind::Panel:
      // A panel that answers a click as a button is one; one that only shows a caption (the
      // clock) reads as text; the rest hold other controls.
      if (pressable(c)) return Role::PushButton;
      if (!c.caption().empty() && c.children().empty()) return Role::StaticText;
      return Role::Pane;
    case Control::Kind::GroupBox:
      return Role::Grouping;
    case Control::Kind::Edit:
    case Control::Kind::Memo:
      return Role::EditableText;
    case Control::Kind::ListBox:
      return Role::List;
    case Control::Kind::Gauge:
    case Control::Kind::ProgressBar:
      return Role::ProgressBar;
    case Control::Kind::Image:
    case Control::Kind::Animation:
      return Role::Graphic;
  }
  return Role::Pane;
}

std::string accessibleName(const Control& c) {
  switch (c.kind()) {
    case Control::Kind::Image:
    case Control::Kind::Animation:
      if (const Form* f = c.form()) return std::string(f->app().pictureDescription(picture(c)));
      return {};
    case Control::Kind::Memo: {
      const auto& lines = static_cast<const Memo&>(c).lines();
      for (const std::string& l : lines) {
        if (!l.empty()) return l;
      }
      return withoutMarks(c.caption());
    }
    case Control::Kind::Edit:
      return c.caption();
    default:
      break;
  }
  std::string name = withoutMarks(c.caption());
  // A button that shows no caption is named by its tool tip, else by the text it holds (the
  // message box by its message).
  if (name.empty() && pressable(c)) name = c.hint();
  if (name.empty() && pressable(c)) {
    for (const Control* child : c.children()) {
      const std::string part = accessibleName(*child);
      if (part.empty()) continue;
      if (!name.empty()) name += ' ';
      name += part;
    }
  }
  return name;
}

}  // namespace ui

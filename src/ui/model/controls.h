// The kinds of controls the game's windows are built from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/model/control.h"

namespace ui {

// Static text. Auto-sized by default: its size follows its text and font.
class Label : public Control {
 public:
  Label(Control& parent, std::string name);
  const std::string& text() const { return caption(); }
  void setText(std::string_view t) { setCaption(t); }
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a);

 protected:
  void fitContent() override;

 private:
  bool autoSize_ = true;
};

// Lays an auto-sized label out in one go: font, text and top-left corner.
void place(Label& label, int left, int top, std::string_view text, const Font& font);

class Button : public Control {
 public:
  Button(Control& parent, std::string name);
  // Escape presses the cancel button of the window; Enter presses the default one.
  bool isCancel() const { return cancel_; }
  void setCancel(bool c) { cancel_ = c; }
  bool isDefault() const { return default_; }
  void setDefault(bool d) { default_ = d; }

 private:
  bool cancel_ = false;
  bool default_ = false;
};

// A rectangle with an outer and an inner 3-D bevel and an optional centred caption.
class Panel : public Control {
 public:
  Panel(Control& parent, std::string name);
  Bevel bevelOuter() const { return outer_; }
  Bevel bevelInner() const { return inner_; }
  void setBevelOuter(Bevel b);
  void setBevelInner(Bevel b);
  void setBevels(Bevel outer, Bevel inner);

 private:
  Bevel outer_ = Bevel::Raised;
  Bevel inner_ = Bevel::None;
};

// An etched frame with a title in its top edge.
class GroupBox : public Control {
 public:
  GroupBox(Control& parent, std::string name);
};

// One-line text field. The host edits the text as the person types.
class Edit : public Control {
 public:
  Edit(Control& parent, std::string name);
  const std::string& text() const { return caption(); }
  void setText(std::string_view t) { setCaption(t); }
};

// Multi-line read-only text with a vertical scroll bar.
class Memo : public Control {
 public:
  Memo(Control& parent, std::string name);
  const std::vector<std::string>& lines() const { return lines_; }
  void setLines(std::vector<std::string> lines);

 private:
  std::vector<std::string> lines_;
};

class ListBox : public Control {
 public:
  ListBox(Control& parent, std::string name);
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);
  void setItem(std::size_t row, std::string_view text);

 private:
  std::vector<std::string> items_;
};

// A picture from the game's artwork, named by id.
class Image : public Control {
 public:
  Image(Control& parent, std::string name);
  const std::string& picture() const { return picture_; }
  void setPicture(std::string_view id);

 private:
  std::string picture_;
};

// A percentage gauge: a bar with its percentage written across it.
class Gauge : public Control {
 public:
  Gauge(Control& parent, std::string name);
  int progress() const { return progress_; }
  void setProgress(int p);
  Color foreColor() const { return fore_; }
  void setForeColor(Color c);

 private:
  int progress_ = 0;
  Color fore_ = colors::Navy;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Control& parent, std::string name);
  int position() const { return position_; }
  int maximum() const { return max_; }
  // Clamps to 0..maximum, as the bar itself does.
  void setPosition(int p);
  void setMaximum(int m);

 private:
  int position_ = 0;
  int max_ = 100;
};

// A looping picture clip. While active the host plays it; stopped, it shows startFrame.
class Animation : public Control {
 public:
  Animation(Control& parent, std::string name);
  const std::string& clip() const { return clip_; }
  void setClip(std::string_view id);
  bool active() const { return active_; }
  void setActive(bool a);
  int startFrame() const { return start_; }
  void setStartFrame(int f);
  int stopFrame() const { return stop_; }
  void setStopFrame(int f);

 private:
  std::string clip_;
  bool active_ = false;
  int start_ = 1;
  int stop_ = 1;
};

}  // namespace ui

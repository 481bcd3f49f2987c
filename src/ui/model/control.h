// Control: the common base of everything that sits in a window. Every setter that changes what
// a person would see tells the host, so a host can redraw exactly what changed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/types.h"

// Declares a control member of a window under the name its design table knows it by, once:
// UI_CONTROL(Label, Lab_Money, Panel4) is the label Lab_Money on Panel4.
#define UI_CONTROL(Kind, name, parent) \
  ::ui::Kind name {                    \
    parent, #name                      \
  }

namespace ui {

class Form;
class Application;

// Where a control keeps itself in its parent as the parent's size changes: Top spans the
// parent's width at its top edge (controls aligned so stack downwards in their order) and
// keeps its own height.
enum class Align { None, Top };

class Control {
 public:
  enum class Kind {
    Form,
    Label,
    Button,
    Panel,
    GroupBox,
    Edit,
    Memo,
    ListBox,
    Image,
    Gauge,
    ProgressBar,
    Animation
  };

  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Control* parent() const { return parent_; }
  Form* form() const { return form_; }
  const std::vector<Control*>& children() const { return children_; }

  const Rect& bounds() const { return bounds_; }
  int left() const { return bounds_.left; }
  int top() const { return bounds_.top; }
  int width() const { return bounds_.width; }
  int height() const { return bounds_.height; }
  void setBounds(Rect r);
  void setLeft(int v) { setBounds({v, bounds_.top, bounds_.width, bounds_.height}); }
  void setTop(int v) { setBounds({bounds_.left, v, bounds_.width, bounds_.height}); }
  void setWidth(int v) { setBounds({bounds_.left, bounds_.top, v, bounds_.height}); }
  void setHeight(int v) { setBounds({bounds_.left, bounds_.top, bounds_.width, v}); }
  void setPosition(int l, int t) { setBounds({l, t, bounds_.width, bounds_.height}); }
  void setSize(int w, int h) { setBounds({bounds_.left, bounds_.top, w, h}); }

  Align align() const { return align_; }
  void setAlign(Align a);

  // Paints over its siblings and takes the mouse where it overlaps them.
  void bringToFront();
  // The deepest visible control at p, given in this control's own coordinates; this control
  // itself when no child is there.
  Control* controlAt(Point p);

  bool visible() const { return visible_; }
  virtual void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);

  // Caption or text: what the control says (label text, button and panel captions, edit text).
  const std::string& caption() const { return caption_; }
  void setCaption(std::string_view c);

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontColor(Color c);

  // Background colour; colors::None lets the parent show through.
  Color color() const { return color_; }
  void setColor(Color c);

  const std::string& hint() const { return hint_; }
  void setHint(std::string_view h);

  // Takes the keyboard focus when clicked or tabbed to: buttons and text fields.
  bool focusable() const;
  // In its window's focus chain: the focusable kinds, and any control its window marks so (a
  // panel that acts as a button). Space presses a focused control that has a click.
  bool tabStop() const { return tabStop_ || focusable(); }
  void setTabStop(bool t) { tabStop_ = t; }

  // Visible up to its form (the form itself included).
  bool showing() const;
  // Visible and enabled up to its form: a person could use it.
  bool reachable() const;
  // Top-left corner in the client coordinates of its form.
  Point formOrigin() const;
  Rect formRect() const;

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int x, int y)> onMouseMove;
  std::function<void(MouseButton, int x, int y)> onMouseDown;
  std::function<void()> onEnter;  // the control received the keyboard focus

 protected:
  Control(Kind kind, Control* parent, std::string name);
  void changed();
  // Recomputes a size that follows the content (auto-sized labels); no-op by default.
  virtual void fitContent() {}
  Application* application() const;

 private:
  friend class Application;
  friend class Form;
  void refitTree();
  Rect aligned(Rect r) const;
  void realignChildren();
  // A focused control that can no longer be used (disabled or hidden within its window) loses
  // the focus, and its window has no focused control, as the era's toolkit left it.
  void releaseFocusIfUnusable();

  Kind kind_;
  std::string name_;
  Control* parent_;
  Form* form_;
  std::vector<Control*> children_;
  Rect bounds_;
  Align align_ = Align::None;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  Font font_;
  Color color_;
  std::string hint_;
  bool tabStop_ = false;
};

}  // namespace ui

// Form: one window of the game. Its outer size includes the frame of the era's windows by a
// fixed convention, so the sizes the game's rules give can be used as they stand.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/control.h"
#include "ui/model/design.h"

namespace ui {

class MenuItem;
class Timer;
class Button;

enum class BorderStyle { Single, Sizeable, Dialog };

struct BorderIcons {
  bool systemMenu = true;
  bool minimize = true;
  bool maximize = true;
  bool operator==(const BorderIcons&) const = default;
};
// No caption buttons at all: the window is left only through its own buttons.
inline constexpr BorderIcons kNoBorderIcons{
    .systemMenu = false, .minimize = false, .maximize = false};

// The frame convention: 3-pixel borders, a 19-pixel caption, a 19-pixel menu bar.
inline constexpr int kFrameBorder = 3;
inline constexpr int kFrameCaption = 19;
inline constexpr int kFrameMenuBar = 19;

class Form : public Control {
 public:
  Form(Application& app, std::string name);
  ~Form() override;

  Application& app() const { return app_; }

  // Client area: what the controls are placed in.
  int clientWidth() const { return width(); }
  int clientHeight() const { return height(); }
  void setClientSize(int w, int h) { setSize(w, h); }
  // Outer size: client plus frame (and menu bar when the form has a main menu).
  int outerWidth() const;
  int outerHeight() const;
  void setOuterSize(int w, int h);
  void setOuterWidth(int w) { setOuterSize(w, outerHeight()); }
  void setOuterHeight(int h) { setOuterSize(outerWidth(), h); }

  // A dialog of the era: fixed dialog border, this client size, the 8-point dialog font.
  void setUpDialog(int clientW, int clientH);
  // The same at the client size the window's design table gives.
  void setUpDialog();

  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle s);
  const BorderIcons& borderIcons() const { return borderIcons_; }
  void setBorderIcons(BorderIcons icons);
  // A window has a close box when its border icons include the system menu. The window
  // system's close request (the close box, Alt+F4) closes only such a window, or one whose
  // rules count any close as its way out.
  bool hasCloseBox() const { return borderIcons_.systemMenu; }
  void setClosableWithoutCloseBox(bool c) { closableWithoutCloseBox_ = c; }
  bool closesOnRequest() const { return hasCloseBox() || closableWithoutCloseBox_; }

  // Ask the host to centre the window on the screen (at its next showing, or now if shown).
  void centre();
  unsigned centreRequests() const { return centreRequests_; }

  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool k) { keyPreview_ = k; }

  MenuItem* mainMenu() const { return mainMenu_; }
  void setMainMenu(MenuItem* root);
  MenuItem* popupMenu() const { return popupMenu_; }
  void setPopupMenu(MenuItem* root);

  // Picture tiled over the whole window behind the controls; empty for plain colour.
  const std::string& backgroundTile() const { return backgroundTile_; }
  void setBackgroundTile(std::string_view id);

  // Labels are sized with estimated metrics until the host measures this form's text for
  // real (when it first makes the window), so forms not yet seen cost nothing at start-up.
  void measureWithHost();
  bool measuredByHost() const { return measuredByHost_; }

  Control* focused() const { return focused_; }
  void setFocus(Control& c);
  // The focus chain: the tab stops in the order of the design table, then those it has no row
  // for in the order they were made, unless the window gives an order of its own.
  std::vector<Control*> tabOrder() const;
  void setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }

  const std::vector<Timer*>& timers() const { return timers_; }

  void setVisible(bool v) override;
  // Shows the form modally; returns when it has been closed.
  void showModal();
  bool modal() const { return modal_; }
  // Closes the form: asks onCloseQuery, runs onClose, then ends its modal showing or hides
  // it. Closing the main form ends the program.
  void close();

  // Lays the controls out from the window's design table, row by row. A row naming no control
  // of this form, a picture on a control that shows none, bevels on one that has none or a
  // fill on one that is no gauge throws std::invalid_argument. The first table a form is given
  // is its design.
  void design(std::span<const Design> rows);
  // Puts these controls back as the design draws them: place, size, text, font, colour,
  // bevels, hint, visibility and fill. A control the design has no row for throws.
  void backToDesign(std::initializer_list<Control*> controls);
  // The design's rows (the window walker checks that they and the controls match).
  std::span<const Design> designRows() const { return design_; }

  // Looks a control of this form up by name (tests, screenshots, the window walker).
  Control* find(std::string_view name) const;
  std::vector<Control*> allControls() const;
  Button* cancelButton() const;
  Button* defaultButton() const;

  std::function<void()> onCreate;
  std::function<void()> onActivate;
  std::function<void()> onShow;
  std::function<bool()> onCloseQuery;
  std::function<void()> onClose;
  std::function<void(char32_t)> onKeyPress;
  std::function<void(Key)> onKeyDown;

 private:
  friend class Application;
  friend class Control;
  friend class Timer;

  Application& app_;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  BorderIcons borderIcons_;
  bool keyPreview_ = false;
  bool closableWithoutCloseBox_ = false;
  MenuItem* mainMenu_ = nullptr;
  MenuItem* popupMenu_ = nullptr;
  std::string backgroundTile_;
  Control* focused_ = nullptr;
  std::vector<Timer*> timers_;
  bool modal_ = false;
  bool measuredByHost_ = false;
  bool modalDone_ = false;
  unsigned centreRequests_ = 0;
  std::vector<Design> design_;
  std::vector<Control*> tabOrder_;

  void apply(const Design& row);
};

}  // namespace ui

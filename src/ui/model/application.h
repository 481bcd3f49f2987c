// Application: the forms in creation order, the modal stack, activation, and the dispatch of
// input to controls. Hosts deliver every click, key and menu command through it, and it
// refuses what a person could not do: hidden, disabled or covered controls.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/accessibility.h"
#include "ui/model/host.h"
#include "ui/model/types.h"

namespace ui {

class Control;
class Form;
class MenuItem;
class Timer;

class Application {
 public:
  explicit Application(Host& host);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Host& host() const { return host_; }

  const std::string& title() const { return title_; }
  void setTitle(std::string_view t) { title_ = t; }

  // The pictures' descriptions a screen reader reads (a static table of the game's).
  void setPictureDescriptions(std::span<const PictureDescription> d) { pictures_ = d; }
  std::string_view pictureDescription(std::string_view picture) const;

  const std::vector<Form*>& forms() const { return forms_; }
  // Shows the main form and makes it the active window.
  void start();
  Form* mainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
  Form* findForm(std::string_view name) const;

  // Modal stack, innermost last.
  const std::vector<Form*>& modalStack() const { return modal_; }
  void showModal(Form& form);
  // The window that takes input now: the innermost modal form, else the main form.
  Form* inputForm() const;
  Form* activeForm() const { return active_; }

  // A message box with the program's title; the form below is activated again afterwards.
  MessageResult messageBox(std::string_view text, MessageButtons buttons = MessageButtons::Ok);

  bool terminated() const { return terminated_; }
  // The main form has closed: every modal loop ends and the program stops.
  void terminate();

  // Input. Each returns false when a person could not have done it.
  bool acceptsInput(const Control& c) const;
  bool acceptsMenu(const MenuItem& item) const;
  bool click(Control& c);
  bool dblClick(Control& c);
  bool mouseMove(Control& c, int x, int y);
  bool mouseDown(Control& c, MouseButton button, int x, int y);
  // A typed character: key preview first, then the focused edit field (unless the host's
  // own widget already inserts it, as real text fields do).
  bool keyPress(char32_t ch, bool hostEditsText = false);
  bool keyDown(Key key, bool hostEditsText = false);
  bool menuCommand(MenuItem& item);
  // Alt and a letter: opens the menu-bar item whose caption marks that letter ("&Файл"). A
  // Latin letter also finds the Cyrillic one on the same key of the Russian layout, so the
  // menus open whichever layout is on. False when no item has that letter.
  bool menuAccessKey(char32_t letter);
  // The focus chain of the window taking input: the control Tab (forward) or Shift+Tab would
  // give the focus to next, or null when nothing in it can take the focus.
  Control* nextInChain(const Form& form, bool forward) const;
  // The window system's close request (close box, Alt+F4). Only the window taking input may
  // be closed so, and only if it closes on request; otherwise it stays and nothing changes.
  bool acceptsClose(const Form& form) const;
  bool closeCommand(Form& form);
  bool focus(Control& c);
  // Text typed into an edit field by the host's own widget.
  void editTextChanged(Control& edit, std::string_view text);
  // The player has resized a window of a sizeable border: its client area takes the new size.
  void windowResized(Form& form, int clientWidth, int clientHeight);

  // Hooks for the model itself.
  void registerForm(Form& form);
  void unregisterForm(Form& form);
  void formClosed(Form& form);

 private:
  void activate(Form& form);
  void reactivateAfterDialog();
  // The keys every window shares, after its own key preview: the focus chain (Tab, Shift+Tab),
  // Space on the focused control, the menus (F10, the menu key). True when the key was taken.
  bool navigationKey(Form& form, Key key);
  // A window shown gets the focus on the first control of its chain unless it keeps one.
  void focusFirst(Form& form);

  Host& host_;
  std::string title_;
  std::vector<Form*> forms_;
  std::vector<Form*> modal_;
  Form* active_ = nullptr;
  bool terminated_ = false;
  std::span<const PictureDescription> pictures_;
};

}  // namespace ui

// Host: what brings the window model to life. The Qt host shows real windows; the virtual
// host runs the same game on virtual time for tests. Game code never sees which one it has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/model/types.h"

namespace ui {

class Control;
class Form;
class MenuItem;
class Timer;

enum class MessageButtons { Ok, OkCancel };
enum class MessageResult { Ok, Cancel };

// A file-dialog filter: the description shown and the pattern, e.g. "*.sav".
struct FileFilter {
  std::string description;
  std::string pattern;
};

// A fair estimate of the era's fonts, good enough for layout and hit-testing where no real
// font is at hand.
int estimateTextWidth(const Font& font, std::string_view text);
int estimateTextHeight(const Font& font);

class Host {
 public:
  virtual ~Host() = default;

  // Runs a nested event loop until the form's modal showing ends (or the program ends).
  virtual void runModal(Form& form) = 0;
  // The form's modal showing has ended: leave the loop runModal runs for it.
  virtual void endModal(Form& form) = 0;
  virtual MessageResult messageBox(std::string_view title, std::string_view text,
                                   MessageButtons buttons) = 0;
  // File dialogs open in `startFolder`; an empty one means the player's documents folder.
  virtual std::optional<std::string> saveFileName(std::string_view defaultName,
                                                  const FileFilter& filter,
                                                  std::string_view startFolder) = 0;
  virtual std::optional<std::string> openFileName(const FileFilter& filter,
                                                  std::string_view startFolder) = 0;
  virtual void beep() = 0;
  virtual Point cursorScreenPos() = 0;
  // Starts a fresh instance of this program; false when it could not be started.
  virtual bool launchNewInstance() = 0;
  // The main window has closed: leave every loop and end the program.
  virtual void quit() = 0;

  virtual void timerChanged(Timer& timer) = 0;
  virtual void controlChanged(Control& control) = 0;
  virtual void formVisibilityChanged(Form& form) = 0;
  virtual void menuChanged(MenuItem& item) = 0;
  // The form's focused control changed.
  virtual void focusChanged(Form& form) { (void)form; }
  // Open the menu bar at this top-level item, or the form's pop-up menu, for the keyboard: the
  // host's own menu then takes the arrows, Enter and Escape.
  virtual void openMenuBar(Form& form, MenuItem& item) {
    (void)form;
    (void)item;
  }
  virtual void openPopupMenu(Form& form) { (void)form; }

  // Text measurement for auto-sized labels of forms the host measures (Form::measureWithHost).
  // The default is the estimate; the Qt host measures the real fonts.
  virtual int textWidth(const Font& font, std::string_view text) {
    return estimateTextWidth(font, text);
  }
  virtual int textHeight(const Font& font) { return estimateTextHeight(font); }
};

}  // namespace ui

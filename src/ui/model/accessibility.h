// What a screen reader is told of a control: its role, its name and whether it can be pressed.
// The game paints its controls itself, so the hosts expose them from here; the one table of
// the pictures' descriptions is the game's, handed to the Application.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ui {

class Application;
class Control;

enum class Role {
  Window,
  Dialog,
  PushButton,
  StaticText,
  EditableText,
  List,
  ProgressBar,
  Graphic,
  Grouping,
  Pane
};

// A picture's short description, read out in place of what it shows.
struct PictureDescription {
  std::string_view picture;
  std::string_view text;
};

Role accessibleRole(const Control& c);
// The caption or text as read (an "&" marking a letter dropped), a picture's description, a
// memo's first line.
std::string accessibleName(const Control& c);
// A control that a click presses, so the keyboard and a screen reader may press it too.
bool pressable(const Control& c);

}  // namespace ui

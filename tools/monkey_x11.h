// Input as the X server delivers it to every program: pointer moves, buttons and keys made
// with the XTest extension, so that modality, stacking and focus act on them as on a person's.
#pragma once

#include <string_view>

namespace monkey {

class XInput {
 public:
  XInput();
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  // False when there is no display or it lacks the XTest extension.
  bool ok() const { return display_ != nullptr; }

  void move(int x, int y);
  // Buttons as X numbers them: 1 left, 2 middle, 3 right.
  void button(int number, bool down);
  // A key by its keysym name ("Return", "a", "F4"), with Shift held when asked.
  void key(std::string_view keysym, bool shift = false);
  void flush();

 private:
  void* display_ = nullptr;
};

}  // namespace monkey

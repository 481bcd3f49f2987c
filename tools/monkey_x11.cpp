/*
 * Sends pointer, button and key events over one X connection that the object owns; Xlib may buffer
 * them until flush(), and the senders need ok() to be true first.
 */
#include "monkey_x11.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <string>

namespace monkey {

namespace {
Display* dpy(void* d) {
  return static_cast<Display*>(d);
}
}  // namespace

XInput::XInput() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(d, &event, &error, &major, &minor)) {
    // display_ stays null on this path, so the destructor would not close the connection.
    XCloseDisplay(d);
    return;
  }
  display_ = d;
}

XInput::~XInput() {
  if (display_) XCloseDisplay(dpy(display_));
}

void XInput::move(int x, int y) {
  // The last argument is a delay, and CurrentTime is 0, so the event is not held back.
  XTestFakeMotionEvent(dpy(display_), 0, x, y, CurrentTime);
}

void XInput::button(int number, bool down) {
  XTestFakeButtonEvent(dpy(display_), static_cast<unsigned>(number), down ? True : False,
                       CurrentTime);
}

void XInput::key(std::string_view keysym, bool shift) {
  const KeySym sym = XStringToKeysym(std::string(keysym).c_str());
  if (sym == NoSymbol) return;
  // A keycode carries no shift level: on a usual layout "A" without shift presses the same key as
  // "a".
  const KeyCode code = XKeysymToKeycode(dpy(display_), sym);
  if (code == 0) return;
  const KeyCode shiftCode = XKeysymToKeycode(dpy(display_), XK_Shift_L);
  if (shift) XTestFakeKeyEvent(dpy(display_), shiftCode, True, CurrentTime);
  XTestFakeKeyEvent(dpy(display_), code, True, CurrentTime);
  XTestFakeKeyEvent(dpy(display_), code, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(dpy(display_), shiftCode, False, CurrentTime);
}

void XInput::flush() {
  XFlush(dpy(display_));
}

}  // namespace monkey

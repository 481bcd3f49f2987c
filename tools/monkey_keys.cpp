// tylvaren_keys KEYSYM...: presses keys on the X display, one after another, as a person at
// the keyboard would (XTest): "tylvaren_keys v a s j a Return". Scripts use it to get the real
// program past its name entry. Exits 77 without a display that takes such input.
#include <chrono>
#include <cstdio>
#include <thread>

#include "monkey_x11.h"

int main(int argc, char** argv) {
  monkey::XInput x;
  if (!x.ok()) {
    std::fprintf(stderr, "tylvaren_keys: no X display with the XTest extension\n");
    return 77;
  }
  for (int i = 1; i < argc; ++i) {
    x.key(argv[i]);
    x.flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

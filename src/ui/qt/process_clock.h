// Milliseconds since this process started, for start-up measurements. Read from the kernel's
// record of the start so that loading the libraries counts too; the fallback is a clock
// started with the program's first call.
#pragma once

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace ui::qt {

inline double msSinceProcessStart() {
  static const auto firstCall = std::chrono::steady_clock::now();
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name in parentheses may hold blanks; fields are counted after it.
  const auto close = stat.rfind(')');
  timespec now{};
  const long ticks = sysconf(_SC_CLK_TCK);
  if (close != std::string::npos && ticks > 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Field 3 is the state; the start time is field 22.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long start = 0;
    if (fields >> start) {
      const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
      return nowMs - static_cast<double>(start) * 1000.0 / static_cast<double>(ticks);
    }
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - firstCall)
      .count();
}

}  // namespace ui::qt

// Timer: fires its handler every interval milliseconds while enabled. As with the era's
// toolkit, setting the interval it already has changes nothing; a new interval restarts it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ui {

class Form;

class Timer {
 public:
  Timer(Form& owner, std::string name, int intervalMs, bool enabled);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  const std::string& name() const { return name_; }
  Form& owner() const { return owner_; }
  int interval() const { return interval_; }
  void setInterval(int ms);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  void start() { setEnabled(true); }
  void stop() { setEnabled(false); }

  // Called by the host when the period has elapsed. A timer whose handler is still running
  // (suspended in a modal dialog) is not fired again until that handler returns.
  void fire();
  bool firing() const { return firing_; }

  std::function<void()> onTimer;

 private:
  void restart();

  Form& owner_;
  std::string name_;
  int interval_;
  bool enabled_;
  bool firing_ = false;
};

}  // namespace ui

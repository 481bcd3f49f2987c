/*
 * Reports to the host when a timer starts, stops or gets a new period while enabled, and runs the
 * handler when the host calls fire().
 */
#include "ui/model/timer.h"

#include <algorithm>

#include "ui/model/application.h"
#include "ui/model/form.h"

namespace ui {

Timer::Timer(Form& owner, std::string name, int intervalMs, bool enabled)
    : owner_(owner), name_(std::move(name)), interval_(intervalMs), enabled_(enabled) {
  owner_.timers_.push_back(this);
  if (enabled_) restart();
}

Timer::~Timer() {
  if (enabled_) {
    // Cleared before the call, so a host that reads enabled() finds the timer stopped.
    enabled_ = false;
    owner_.app().host().timerChanged(*this);
  }
  auto& list = owner_.timers_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Timer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) restart();
}

void Timer::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  if (e) {
    restart();
  } else {
    owner_.app().host().timerChanged(*this);
  }
}

void Timer::restart() {
  owner_.app().host().timerChanged(*this);
}

void Timer::fire() {
  if (!enabled_ || firing_ || !onTimer) return;
  // The guard clears firing_ on the way out even if the handler throws; otherwise the timer would
  // never fire again.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{firing_};
  firing_ = true;
  owner_.app().timerFiring(*this);
  onTimer();
}

}  // namespace ui

#include "ui/virtual/virtual_host.h"

#include <algorithm>

#include "ui/model/application.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/text.h"
#include "ui/model/timer.h"

namespace ui {

VirtualHost::VirtualHost() {
  // Started here, once every member it uses exists.
  worker_ = std::thread([this] { workerMain(); });
}

VirtualHost::~VirtualHost() {
  shutdown();
}

void VirtualHost::workerMain() {
  while (!stopping_)
    pump(nullptr);
}

void VirtualHost::shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  cv_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void VirtualHost::run(const std::function<void()>& fn) {
  if (!worker_.joinable() || stopping_) return;
  {
    std::unique_lock lock(mutex_);
    job_ = fn;
    idle_ = false;
    cv_.notify_all();
    cv_.wait(lock, [this] { return idle_ && !job_; });
  }
  if (error_) {
    std::exception_ptr e = error_;
    error_ = nullptr;
    std::rethrow_exception(e);
  }
}

bool VirtualHost::loopDone(Form* modal) const {
  if (stopping_) return true;
  if (!modal) return false;
  return quit_ || std::find(ended_.begin(), ended_.end(), modal) != ended_.end();
}

VirtualHost::Scheduled* VirtualHost::nextDue() {
  if (quit_) return nullptr;
  Scheduled* best = nullptr;
  for (Scheduled& s : timers_) {
    if (s.due > target_) continue;
    if (!best || s.due < best->due || (s.due == best->due && s.order < best->order)) best = &s;
  }
  return best;
}

void VirtualHost::pump(Form* modal) {
  for (;;) {
    if (loopDone(modal)) return;
    if (Scheduled* s = nextDue()) {
      now_ = s->due;
      Timer* t = s->timer;
      // Rescheduled before it fires, so the handler may change or stop it.
      s->due += t->interval();
      s->order = ++order_;
      t->fire();
      continue;
    }
    now_ = std::max(now_, target_);
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      idle_ = true;
      cv_.notify_all();
      cv_.wait(lock, [this] { return job_ || stopping_; });
      if (!job_) return;
      job = std::move(job_);
      job_ = nullptr;
      idle_ = false;
    }
    try {
      job();
    } catch (...) {
      error_ = std::current_exception();
    }
  }
}

void VirtualHost::advance(std::int64_t ms) {
  run([this, ms] { target_ = now_ + ms; });
}

// The answer is known before the handler runs: a handler that opens a dialog stays suspended
// in it after this returns.
bool VirtualHost::deliver(const std::function<bool()>& accepted,
                          const std::function<void()>& action) {
  bool ok = false;
  run([&] {
    ok = accepted();
    if (ok) action();
  });
  return ok;
}

bool VirtualHost::click(Control& c) {
  return deliver([&] { return app_->acceptsInput(c); }, [&] { app_->click(c); });
}

bool VirtualHost::dblClick(Control& c) {
  return deliver([&] { return app_->acceptsInput(c); }, [&] { app_->dblClick(c); });
}

bool VirtualHost::mouseMove(Control& c, int x, int y) {
  return deliver([&] { return app_->acceptsInput(c); }, [&] { app_->mouseMove(c, x, y); });
}

bool VirtualHost::mouseDown(Control& c, MouseButton b, int x, int y) {
  return deliver([&] { return app_->acceptsInput(c); }, [&] { app_->mouseDown(c, b, x, y); });
}

bool VirtualHost::key(Key k) {
  return deliver([&] { return app_->inputForm() != nullptr; },
                 [&] {
                   // keyDown may open a dialog and stay in it after this call has returned,
                   // so what follows it must not read the captures: copy them first.
                   Application& app = *app_;
                   const Key key = k;
                   app.keyDown(key);
                   switch (key) {
                     case Key::Enter:
                       app.keyPress(U'\r');
                       break;
                     case Key::Escape:
                       app.keyPress(U'\x1b');
                       break;
                     case Key::Backspace:
                       app.keyPress(U'\b');
                       break;
                     default:
                       break;
                   }
                 });
}

// Each character is delivered on its own, so a character that opens a dialog leaves the rest
// for that dialog, as a typist's keys would go.
bool VirtualHost::type(std::string_view utf8) {
  bool ok = true;
  forEachCodePoint(utf8, [&](char32_t ch) {
    ok = deliver([&] { return app_->inputForm() != nullptr; }, [&] { app_->keyPress(ch); }) && ok;
  });
  return ok;
}

bool VirtualHost::menu(MenuItem& item) {
  return deliver([&] { return app_->acceptsMenu(item); }, [&] { app_->menuCommand(item); });
}

bool VirtualHost::closeCommand(Form& form) {
  return deliver([&] { return &form == app_->inputForm(); }, [&] { app_->closeCommand(form); });
}

bool VirtualHost::focus(Control& c) {
  return deliver([&] { return app_->acceptsInput(c); }, [&] { app_->focus(c); });
}

void VirtualHost::runModal(Form& form) {
  modalLog_.push_back(form.name());
  ended_.erase(std::remove(ended_.begin(), ended_.end(), &form), ended_.end());
  pump(&form);
  ended_.erase(std::remove(ended_.begin(), ended_.end(), &form), ended_.end());
}

void VirtualHost::endModal(Form& form) {
  ended_.push_back(&form);
}

MessageResult VirtualHost::messageBox(std::string_view title, std::string_view text,
                                      MessageButtons buttons) {
  MessageResult answer = MessageResult::Ok;
  if (!messageAnswers_.empty()) {
    answer = messageAnswers_.front();
    messageAnswers_.pop_front();
  }
  if (buttons == MessageButtons::Ok) answer = MessageResult::Ok;
  messages_.push_back({std::string(title), std::string(text), buttons, answer});
  return answer;
}

std::optional<std::string> VirtualHost::saveFileName(std::string_view defaultName,
                                                     const FileFilter& filter) {
  fileDialogs_.push_back("save:" + std::string(defaultName) + ":" + filter.pattern);
  if (saveAnswers_.empty()) return std::nullopt;
  auto answer = std::move(saveAnswers_.front());
  saveAnswers_.pop_front();
  return answer;
}

std::optional<std::string> VirtualHost::openFileName(const FileFilter& filter) {
  fileDialogs_.push_back("open:" + filter.pattern);
  if (openAnswers_.empty()) return std::nullopt;
  auto answer = std::move(openAnswers_.front());
  openAnswers_.pop_front();
  return answer;
}

bool VirtualHost::launchNewInstance() {
  ++launches_;
  return launchSucceeds_;
}

void VirtualHost::quit() {
  quit_ = true;
}

void VirtualHost::timerChanged(Timer& timer) {
  auto it = std::find_if(timers_.begin(), timers_.end(),
                         [&](const Scheduled& s) { return s.timer == &timer; });
  if (!timer.enabled() || timer.interval() <= 0) {
    if (it != timers_.end()) timers_.erase(it);
    return;
  }
  Scheduled s{&timer, now_ + timer.interval(), ++order_};
  if (it != timers_.end()) {
    *it = s;
  } else {
    timers_.push_back(s);
  }
}

}  // namespace ui

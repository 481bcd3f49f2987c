#include "ui/virtual/virtual_host.h"

#include <algorithm>
#include <memory>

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
// in it after this returns, so the job holds copies of everything it uses, never references
// into this caller's frame.
bool VirtualHost::deliver(std::function<bool()> accepted, std::function<void()> action) {
  auto ok = std::make_shared<bool>(false);
  run([ok, accepted = std::move(accepted), action = std::move(action)] {
    *ok = accepted();
    if (*ok) action();
  });
  return *ok;
}

bool VirtualHost::click(Control& c) {
  return deliver([this, &c] { return app_->acceptsInput(c); }, [this, &c] { app_->click(c); });
}

bool VirtualHost::dblClick(Control& c) {
  return deliver([this, &c] { return app_->acceptsInput(c); }, [this, &c] { app_->dblClick(c); });
}

bool VirtualHost::mouseMove(Control& c, int x, int y) {
  return deliver([this, &c] { return app_->acceptsInput(c); },
                 [this, &c, x, y] { app_->mouseMove(c, x, y); });
}

bool VirtualHost::mouseDown(Control& c, MouseButton b, int x, int y) {
  return deliver([this, &c] { return app_->acceptsInput(c); },
                 [this, &c, b, x, y] { app_->mouseDown(c, b, x, y); });
}

bool VirtualHost::key(Key k) {
  return deliver([this] { return app_->inputForm() != nullptr; },
                 [this, k] {
                   app_->keyDown(k);
                   switch (k) {
                     case Key::Enter:
                       app_->keyPress(U'\r');
                       break;
                     case Key::Escape:
                       app_->keyPress(U'\x1b');
                       break;
                     case Key::Backspace:
                       app_->keyPress(U'\b');
                       break;
                     case Key::Space:
                       app_->keyPress(U' ');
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
    ok = deliver([this] { return app_->inputForm() != nullptr; },
                 [this, ch] { app_->keyPress(ch); }) &&
         ok;
  });
  return ok;
}

bool VirtualHost::altKey(char32_t letter) {
  auto opened = std::make_shared<bool>(false);
  run([this, opened, letter] { *opened = app_->menuAccessKey(letter); });
  return *opened;
}

void VirtualHost::openMenuBar(Form&, MenuItem& item) {
  menusOpened_.push_back("bar:" + item.name());
}

void VirtualHost::openPopupMenu(Form& form) {
  menusOpened_.push_back("popup:" + form.name());
}

bool VirtualHost::menu(MenuItem& item) {
  return deliver([this, &item] { return app_->acceptsMenu(item); },
                 [this, &item] { app_->menuCommand(item); });
}

bool VirtualHost::closeCommand(Form& form) {
  return deliver([this, &form] { return app_->acceptsClose(form); },
                 [this, &form] { app_->closeCommand(form); });
}

bool VirtualHost::focus(Control& c) {
  return deliver([this, &c] { return app_->acceptsInput(c); }, [this, &c] { app_->focus(c); });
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
                                                     const FileFilter& filter,
                                                     std::string_view startFolder) {
  fileDialogs_.push_back("save:" + std::string(defaultName) + ":" + filter.description + "|" +
                         filter.pattern + ":" + std::string(startFolder));
  if (saveAnswers_.empty()) return std::nullopt;
  auto answer = std::move(saveAnswers_.front());
  saveAnswers_.pop_front();
  return answer;
}

std::optional<std::string> VirtualHost::openFileName(const FileFilter& filter,
                                                     std::string_view startFolder) {
  fileDialogs_.push_back("open:" + filter.description + "|" + filter.pattern + ":" +
                         std::string(startFolder));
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

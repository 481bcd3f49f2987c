#include "ui/virtual/virtual_host.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "ui/model/application.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/text.h"
#include "ui/model/timer.h"

#if defined(__SANITIZE_ADDRESS__)
#define TYLVAREN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TYLVAREN_ASAN 1
#endif
#endif

#ifdef TYLVAREN_ASAN
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace ui {

namespace {

// As much as a thread gets; the pages are taken only as the game's handlers reach them.
constexpr std::size_t kStackSize = 8 << 20;

// The address sanitizer follows the program from one stack to the other.
void switchingTo(void** keep, const void* stack, std::size_t size) {
#ifdef TYLVAREN_ASAN
  __sanitizer_start_switch_fiber(keep, stack, size);
#else
  (void)keep, (void)stack, (void)size;
#endif
}

void switched(void* kept, const void** from, std::size_t* fromSize) {
#ifdef TYLVAREN_ASAN
  __sanitizer_finish_switch_fiber(kept, from, fromSize);
#else
  (void)kept, (void)from, (void)fromSize;
#endif
}

}  // namespace

VirtualHost::VirtualHost() {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  stackSize_ = kStackSize + page;
  stack_ = mmap(nullptr, stackSize_, PROT_READ | PROT_WRITE,
                MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (stack_ == MAP_FAILED) throw std::bad_alloc();
  // A handler that overflows the stack meets a page it may not touch, not the heap.
  mprotect(stack_, page, PROT_NONE);
#ifdef TYLVAREN_ASAN
  // What only the game's stack points to is still in use.
  __lsan_register_root_region(stack_, stackSize_);
#endif
  // The game never returns from its stack; it hands the turn back.
  prepareStack(game_, stack_, stackSize_, &VirtualHost::gameEntry, this);
}

VirtualHost::~VirtualHost() {
  shutdown();
#ifdef TYLVAREN_ASAN
  __lsan_unregister_root_region(stack_, stackSize_);
#endif
  munmap(stack_, stackSize_);
}

void VirtualHost::gameEntry(void* host) {
  auto* self = static_cast<VirtualHost*>(host);
  switched(nullptr, &self->callerStack_, &self->callerStackSize_);
  self->gameMain();
}

void VirtualHost::gameMain() {
  while (!stopping_)
    pump(nullptr);
  finished_ = true;
  // The last turn back: this stack is not resumed again.
  switchingTo(nullptr, callerStack_, callerStackSize_);
  switchStack(game_, caller_);
}

void VirtualHost::resumeGame() {
  started_ = true;
  inGame_ = true;
  void* kept = nullptr;
  switchingTo(&kept, stack_, stackSize_);
  switchStack(caller_, game_);
  switched(kept, nullptr, nullptr);
  inGame_ = false;
}

void VirtualHost::yieldToCaller() {
  void* kept = nullptr;
  switchingTo(&kept, callerStack_, callerStackSize_);
  switchStack(game_, caller_);
  switched(kept, &callerStack_, &callerStackSize_);
}

void VirtualHost::shutdown() {
  if (inGame_) {  // from a handler: the loops end once it returns
    stopping_ = true;
    return;
  }
  stopping_ = true;
  // The game's loops see the stop, return, and its stack unwinds.
  while (started_ && !finished_)
    resumeGame();
}

void VirtualHost::run(const std::function<void()>& fn) {
  if (stopping_ || finished_) return;
  if (inGame_) {
    fn();
    return;
  }
  job_ = fn;
  resumeGame();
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
    // Idle: the turn goes back to the caller until it brings a job, or the stop.
    if (!job_) yieldToCaller();
    if (!job_) return;
    std::function<void()> job = std::move(job_);
    job_ = nullptr;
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

// VirtualHost: runs the game with no screen, on virtual time, for tests and benchmarks.
//
// The game runs on a stack of its own (a coroutine on the caller's thread) so that a modal
// dialog can suspend the handler that opened it, exactly as a nested event loop does; the
// caller drives it with scripted input and virtual time, and each command returns once the game
// is idle again. Only one of the two runs at any moment, so tests read the game state freely
// between commands. A turn from one to the other is a switch of stacks in the same thread: no
// lock, no wake-up, no scheduler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/model/host.h"
#include "ui/virtual/stack_switch.h"

namespace ui {

class Application;
class Control;

class VirtualHost : public Host {
 public:
  struct MessageRecord {
    std::string title;
    std::string text;
    MessageButtons buttons;
    MessageResult answer;
  };

  VirtualHost();
  ~VirtualHost() override;

  // The application whose input this host delivers; set once, before the first command.
  void attach(Application& app) { app_ = &app; }
  // Runs fn in the game and returns when the game is idle again (inside the game: at once).
  void run(const std::function<void()>& fn);
  // Ends every loop and lets the game's stack unwind. Call before the game is destroyed.
  void shutdown();

  // Virtual time.
  std::int64_t now() const { return now_; }
  void advance(std::int64_t ms);
  void advanceSeconds(double s) { advance(static_cast<std::int64_t>(s * 1000)); }

  // Scripted input; each returns false when a person could not have done it.
  bool click(Control& c);
  bool dblClick(Control& c);
  bool mouseMove(Control& c, int x = 1, int y = 1);
  bool mouseDown(Control& c, MouseButton b = MouseButton::Left, int x = 1, int y = 1);
  bool key(Key k);
  // Alt and a letter; true when it opened a menu of the menu bar.
  bool altKey(char32_t letter);
  bool type(std::string_view utf8);
  bool menu(MenuItem& item);
  bool closeCommand(Form& form);
  bool focus(Control& c);
  void setCursorPos(Point p) { cursor_ = p; }

  // Scripted answers, used in order; without one a message box answers OK and a file dialog
  // is cancelled.
  void answerMessageBox(MessageResult r) { messageAnswers_.push_back(r); }
  void answerSaveFile(std::optional<std::string> name) { saveAnswers_.push_back(std::move(name)); }
  void answerOpenFile(std::optional<std::string> name) { openAnswers_.push_back(std::move(name)); }
  void setLaunchSucceeds(bool ok) { launchSucceeds_ = ok; }

  // What happened.
  const std::vector<MessageRecord>& messageBoxes() const { return messages_; }
  int beeps() const { return beeps_; }
  int launches() const { return launches_; }
  bool quitRequested() const { return quit_; }
  // Names of the forms shown modally, in order.
  const std::vector<std::string>& modalLog() const { return modalLog_; }
  // Menus the keyboard opened, in order: "bar:ITEM" and "popup:FORM".
  const std::vector<std::string>& menusOpened() const { return menusOpened_; }
  // "save:NAME:FILTER:FOLDER" and "open:FILTER:FOLDER", in order.
  std::vector<std::string> fileDialogs() const { return fileDialogs_; }

  // Host.
  void runModal(Form& form) override;
  void endModal(Form& form) override;
  MessageResult messageBox(std::string_view title, std::string_view text,
                           MessageButtons buttons) override;
  std::optional<std::string> saveFileName(std::string_view defaultName, const FileFilter& filter,
                                          std::string_view startFolder) override;
  std::optional<std::string> openFileName(const FileFilter& filter,
                                          std::string_view startFolder) override;
  void beep() override { ++beeps_; }
  Point cursorScreenPos() override { return cursor_; }
  bool launchNewInstance() override;
  void quit() override;
  void timerChanged(Timer& timer) override;
  void controlChanged(Control&) override {}
  void formVisibilityChanged(Form&) override {}
  void menuChanged(MenuItem&) override {}
  void openMenuBar(Form& form, MenuItem& item) override;
  void openPopupMenu(Form& form) override;

 private:
  struct Scheduled {
    Timer* timer;
    std::int64_t due;
    std::uint64_t order;
  };

  void gameMain();
  static void gameEntry(void* host);
  // The turn to the game (from the caller) and back (from the game).
  void resumeGame();
  void yieldToCaller();
  // The event loop: runs scripted commands and due timers until the form's modal showing ends
  // (or, with no form, until shutdown).
  void pump(Form* modal);
  bool loopDone(Form* modal) const;
  Scheduled* nextDue();
  bool deliver(std::function<bool()> accepted, std::function<void()> action);

  Application* app_ = nullptr;
  std::int64_t now_ = 0;
  std::int64_t target_ = 0;
  std::vector<Scheduled> timers_;
  std::vector<Form*> ended_;
  std::uint64_t order_ = 0;

  // The game's stack and where each side stands while the other runs.
  void* stack_ = nullptr;
  std::size_t stackSize_ = 0;
  StackContext game_;
  StackContext caller_;
  bool started_ = false;
  bool finished_ = false;
  bool inGame_ = false;
  // The caller's stack as the address sanitizer knows it, for the turn back.
  const void* callerStack_ = nullptr;
  std::size_t callerStackSize_ = 0;

  std::function<void()> job_;
  bool stopping_ = false;
  bool quit_ = false;
  std::exception_ptr error_;

  std::deque<MessageResult> messageAnswers_;
  std::deque<std::optional<std::string>> saveAnswers_;
  std::deque<std::optional<std::string>> openAnswers_;
  std::vector<MessageRecord> messages_;
  std::vector<std::string> modalLog_;
  std::vector<std::string> fileDialogs_;
  std::vector<std::string> menusOpened_;
  Point cursor_;
  int beeps_ = 0;
  int launches_ = 0;
  bool launchSucceeds_ = true;
};

}  // namespace ui

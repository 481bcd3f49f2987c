// QtHost: brings the window model to life with Qt. One real window per form, made the first
// time the form is shown or grabbed; controls painted in the era's look; real QTimers; nested
// QEventLoops for modal forms. It holds no game rule: every input goes to the Application,
// which decides.
//
// A QApplication must exist before the host. The host must outlive the application and the
// forms it serves (declare it first).
#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/model/host.h"
#include "ui/qt/look.h"
#include "ui/qt/pictures.h"

class QAction;
class QEventLoop;
class QMenuBar;
class QTimer;
class QTranslator;
class QWidget;

namespace ui {
class Application;
}

namespace ui::qt {

class FormWindow;

// What the program does before it makes the QApplication, and before any thread of its own (it
// changes the environment): names the program for the window system; on X11 the windows are drawn
// without shared memory unless the player set otherwise (ours are small, and a shared-memory flush
// waits for the server's answer, which more than doubled the wake-ups of the idle clock); then the
// font configuration starts loading on a worker (Fonts::prepare).
void prepareQt();

class QtHost : public ui::Host {
 public:
  // pictureCache: where drawn pictures are kept between runs (see Pictures::setDiskCache).
  explicit QtHost(const QString& pictureCache = {});
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // The application whose input this host delivers; set once, before the first window shows.
  void attach(Application& app) { app_ = &app; }
  Application& app() const { return *app_; }
  // Runs the event loop until the main window has closed.
  int exec();
  bool quitting() const { return quitting_; }

  // Called once, just after the first frame of the main window has reached the screen.
  std::function<void()> onFirstMainFrame;

  // For tools and tests.
  FormWindow& window(Form& form);
  FormWindow* existingWindow(const Form& form) const;
  QWidget& canvas(Form& form);
  QMenuBar* menuBar(Form& form);
  QWidget* textWidget(const Control& c) const;
  QAction* menuAction(const MenuItem& item) const;
  // The window as it stands: menu bar and client area, or with its frame and caption, at the
  // device pixel ratio in force.
  QImage grab(Form& form, bool withFrame = false);

  Fonts& fonts() { return fonts_; }
  Pictures& pictures() { return pictures_; }
  // Is the form still one of the application's?
  bool alive(const Form& form) const;
  // The window a dialog of the host should stand over: that of the form taking input.
  QWidget* dialogParent() const;
  void framePainted(Form& form);

  // Host.
  void runModal(Form& form) override;
  void endModal(Form& form) override;
  MessageResult messageBox(std::string_view title, std::string_view text,
                           MessageButtons buttons) override;
  std::optional<std::string> saveFileName(std::string_view defaultName, const FileFilter& filter,
                                          std::string_view startFolder) override;
  std::optional<std::string> openFileName(const FileFilter& filter,
                                          std::string_view startFolder) override;
  void beep() override;
  Point cursorScreenPos() override;
  bool launchNewInstance() override;
  void quit() override;
  void timerChanged(Timer& timer) override;
  void controlChanged(Control& control) override;
  void formVisibilityChanged(Form& form) override;
  void menuChanged(MenuItem& item) override;
  void focusChanged(Form& form) override;
  void openMenuBar(Form& form, MenuItem& item) override;
  void openPopupMenu(Form& form) override;
  int textWidth(const Font& font, std::string_view text) override;
  int textHeight(const Font& font) override;

 private:
  void prefetch(const Control& c);
  void settleFonts();

  struct Loop {
    Form* form;
    QEventLoop* loop;
  };

  // A hidden dialog's window goes; its next showing makes a new one.
  void release(const Form& form);

  Application* app_ = nullptr;
  QObject context_;
  Fonts fonts_;
  std::unordered_map<std::string, int> textWidths_;
  Pictures pictures_;
  std::vector<std::pair<const Form*, FormWindow*>> windows_;
  std::unordered_map<Timer*, QTimer*> timers_;
  std::vector<Loop> loops_;
  QTranslator* translator_ = nullptr;
  bool quitting_ = false;
  bool shuttingDown_ = false;
  bool firstFrameSeen_ = false;
  bool fontsSettled_ = false;
};

}  // namespace ui::qt

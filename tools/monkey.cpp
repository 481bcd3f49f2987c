// tylvaren_monkey EVENTS SEED [MIN_WINDOWS]: the game in its real windows on an X display,
// played by a seeded monkey. Each event goes through the X server as a person's would (XTest):
// clicks, double clicks, right clicks, drags and moves on what the windows show, keys and
// typing, the menus, the message boxes and file dialogs, now and then a click anywhere at all.
// It plays as a restless player: mostly the controls of the window on top, a name typed at
// the start, a pause now and then to watch a window work, and now and then a played game's
// save loaded from the menu, so that it meets the windows of a late game too. Between events
// every field of the game record is checked. A game that ends starts the next.
// At its end it prints the events and game hours spent in each of the 18 windows.
// Exits 0 after EVENTS events without a fault; 1 on a fault (a broken record, a window that
// cannot be left, fewer than MIN_WINDOWS windows reached), 3 on a hang (with every thread's
// stack), 77 without an X display. MONKEY_TRACE=1 prints every event. Every game is recorded; a
// failing game's replay is kept and named in the fault, and `tylvaren_soak --replay FILE` plays
// it again headless with the same checks. TYLVAREN_PLANTED_FAULT=HOUR plants a fault at that
// game hour, to try it.
#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "main/main_window.h"
#include "monkey_x11.h"
#include "support/invariants.h"
#include "support/random_player.h"
#include "support/soak.h"
#include "ui/model/application.h"
#include "ui/model/timer.h"
#include "ui/qt/dialog_frame.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_host.h"
#include "ui/replay/recorder.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Action;
using Clock = std::chrono::steady_clock;

// A new game starts in this same process: the monkey goes on with it. Its games are saved in
// its own folder only: the game replaces a file of the chosen name without asking, and a
// name the monkey's keys made up elsewhere (a completion in the dialog's field) once wrote
// saves into / and /tmp. Such a choice counts as a cancelled dialog.
class MonkeyHost final : public ui::qt::QtHost {
 public:
  explicit MonkeyHost(std::string folder) : folder_(std::move(folder)) {}
  bool launchNewInstance() override { return true; }
  std::optional<std::string> saveFileName(std::string_view defaultName,
                                          const ui::FileFilter& filter,
                                          std::string_view startFolder) override {
    std::optional<std::string> chosen = QtHost::saveFileName(defaultName, filter, startFolder);
    if (chosen && std::filesystem::path(*chosen).lexically_normal().parent_path() != folder_) {
      if (std::getenv("MONKEY_TRACE"))
        std::fprintf(stderr, "a save outside the monkey's folder is not made: %s\n",
                     chosen->c_str());
      return std::nullopt;
    }
    return chosen;
  }

 private:
  std::filesystem::path folder_;
};

// Each game is recorded; the replay of a failing one is kept for `tylvaren_soak --replay`. The
// name holds the process: two monkeys of one seed at once must not share (and truncate) a file
// the other has mapped.
std::string replayPathOf(std::uint64_t seed, int game) {
  return (std::filesystem::temp_directory_path() /
          ("tylvaren_monkey_" + std::to_string(seed) + "_" + std::to_string(getpid()) + "_game" +
           std::to_string(game) + ".replay"))
      .string();
}

// How long one window may stay on top before the monkey looks only for its way out, and
// before it counts as a window a player cannot leave.
constexpr auto kLeaveAfter = 20s;
constexpr auto kStuckAfter = 120s;
constexpr int kHangSeconds = 30;
constexpr int kStepMs = 2;
// Events on a main window whose clock stands still before the player goes on elsewhere.
constexpr long kStillEvents = 1500;

std::atomic<long> gBeat{0};

// MONKEY_TRACE=1 prints every event with the game hour it came at, to replay a seed's steps.
const bool kTrace = std::getenv("MONKEY_TRACE") != nullptr;

// The game's thread must come back to its event loop: if it does not for kHangSeconds, every
// thread's stack is printed and the monkey ends.
void watchForHangs() {
  prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
  std::thread([] {
    long last = -1;
    int still = 0;
    for (;;) {
      std::this_thread::sleep_for(1s);
      const long now = gBeat.load();
      if (now != last) {
        last = now;
        still = 0;
        continue;
      }
      if (++still < kHangSeconds) continue;
      std::fprintf(stderr, "monkey: HANG: the event loop has not run for %d s\n", kHangSeconds);
      const std::string gdb = "gdb -q -p " + std::to_string(getpid()) +
                              " -batch -ex 'thread apply all bt' 1>&2 2>/dev/null";
      if (std::system(gdb.c_str()) != 0) std::fprintf(stderr, "monkey: no stacks (gdb failed)\n");
      std::_Exit(3);
    }
  }).detach();
}

// The system's file dialogs keep to the monkey's own folder and may change no file: the
// monkey runs as whoever started it, often root, and its keys and clicks in a dialog once
// walked up to /tmp and removed other programs' files and folders there (the dialog's Delete
// removes a folder with everything in it). Read-only, the dialogs neither delete, rename nor
// make folders; one that goes elsewhere is brought back.
class DialogFence final : public QObject {
 public:
  explicit DialogFence(QString folder) : folder_(QDir::cleanPath(std::move(folder))) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      if (auto* d = qobject_cast<QFileDialog*>(o)) fence(*d);
    }
    return false;
  }

 private:
  bool inside(const QString& dir) const {
    const QString clean = QDir::cleanPath(dir);
    return clean == folder_ || clean.startsWith(folder_ + QLatin1Char('/'));
  }

  void fence(QFileDialog& d) {
    d.setOption(QFileDialog::ReadOnly, true);
    if (!inside(d.directory().absolutePath())) d.setDirectory(folder_);
    if (d.property("tylvarenFenced").toBool()) return;
    d.setProperty("tylvarenFenced", true);
    QObject::connect(&d, &QFileDialog::directoryEntered, &d, [this, &d](const QString& dir) {
      if (!inside(dir)) d.setDirectory(folder_);
    });
  }

  QString folder_;
};

// The game's windows, Form1 to Form18.
constexpr int kWindows = 18;

struct Spent {
  long events = 0;
  long hours = 0;
};

struct Tally {
  long events = 0;
  long model = 0;    // on a control the windows show
  long stray = 0;    // anywhere at all
  long menus = 0;    // inside an open menu
  long dialogs = 0;  // message boxes and file dialogs
  long rests = 0;    // pauses to watch a window work
  long loads = 0;    // played games loaded from the menu
  int games = 0;
  long hours = 0;                       // game hours played
  std::map<std::string, Spent> window;  // by the window on top
};

// The keysym of each key the player presses; F5, which the game does not know, for the rest.
const char* keysymOf(ui::Key k) {
  static constexpr std::pair<ui::Key, const char*> kKeysyms[] = {
      {ui::Key::Enter, "Return"}, {ui::Key::Escape, "Escape"},
      {ui::Key::Tab, "Tab"},      {ui::Key::Backspace, "BackSpace"},
      {ui::Key::Left, "Left"},    {ui::Key::Right, "Right"},
      {ui::Key::Up, "Up"},        {ui::Key::Down, "Down"}};
  for (const auto& [key, name] : kKeysyms) {
    if (key == k) return name;
  }
  return "F5";
}

class Monkey {
 public:
  Monkey(MonkeyHost& host, ui::Application& app, game::Game& game, monkey::XInput& x,
         testing_support::RandomPlayer& player, Tally& tally, long limit, std::string folder)
      : host_(host),
        app_(app),
        game_(game),
        x_(x),
        player_(player),
        tally_(tally),
        limit_(limit),
        folder_(std::move(folder)) {}

  std::string fault;
  // Saves of a played game that the player loads from the menu now and then.
  std::vector<std::string> playedSaves;
  // Called every 10,000 events: a long run tells how far it has come.
  std::function<void()> onCheckpoint;

  void step() {
    ++gBeat;
    if (app_.terminated()) return;
    if (!fault.empty() || tally_.events >= limit_) {
      app_.terminate();
      return;
    }
    Spent& here = tally_.window[where()];
    // Game hours go to the window on top while they pass; a load's jump is none.
    const int hour = game_.state().Total_Hours;
    if (hour > lastHour_ && hour - lastHour_ <= 2) {
      here.hours += hour - lastHour_;
      tally_.hours += hour - lastHour_;
    }
    lastHour_ = hour;
    // Checked at every beat, pauses too: the hours that pass while the player watches are
    // checked as the replay checks them, at the first moment they break a rule.
    if (auto broken = testing_support::invariantViolations(game_.state()); !broken.empty()) {
      fault = "the game record broke its rules: " + broken.front();
      return;
    }
    if (Clock::now() < restUntil_) return;
    ++tally_.events;
    ++here.events;
    if (tally_.events % 10000 == 0 && onCheckpoint) onCheckpoint();
    if (QWidget* popup = QApplication::activePopupWidget()) {
      ++tally_.menus;
      menuStep(popup);
    } else if (QWidget* modal = QApplication::activeModalWidget();
               modal && !dynamic_cast<ui::qt::FormWindow*>(modal)) {
      ++tally_.dialogs;
      dialogStep(modal);
    } else {
      windowStep();
    }
    x_.flush();
  }

 private:
  // The window the player is in: the dialog on top, else the main window; the system's file
  // dialogs are those of the save-file holder, Form16, which opens them.
  std::string where() {
    if (qobject_cast<QFileDialog*>(
            ui::qt::DialogFrame::dialogIn(QApplication::activeModalWidget())))
      return "Form16";
    return app_.modalStack().empty() ? "Form1" : app_.modalStack().back()->name();
  }

  void rest(int fromMs, int toMs) {
    restUntil_ = Clock::now() + std::chrono::milliseconds(fromMs + player_.below(toMs - fromMs));
    ++tally_.rests;
  }

  // "Загрузить игру" from the menu, then one of the played games' saves in the file dialog.
  void startLoad() {
    pendingItem_ = &game_.mainWindow().N3;
    // One played save after the other, starting with either.
    if (nextSave_ < 0) nextSave_ = player_.below(static_cast<int>(playedSaves.size()));
    pendingLoad_ = playedSaves[static_cast<std::size_t>(nextSave_)];
    nextSave_ = (nextSave_ + 1) % static_cast<int>(playedSaves.size());
    loadSince_ = tally_.events;
    loadSteps_ = 0;
    trace("load " + pendingLoad_);
    openMenu(*pendingItem_);
  }

  // The main window stands still (a lost game, the start screen, the exit question): a
  // restless player goes on from a played game or begins a new one.
  void goOn(const game::MainWindow& main) {
    trace(std::string("the game stands still (") +
          (main.gameOver() ? "lost"
           : main.inPlay() ? "in play"
                           : "start screen") +
          (main.Panel17.visible() ? ", asked whether to quit" : "") + "); the player goes on");
    stillSince_ = tally_.events;
    if (!playedSaves.empty() && player_.chance(60)) {
      startLoad();
      return;
    }
    pendingItem_ = &game_.mainWindow().N11;
    loadSince_ = tally_.events;
    openMenu(*pendingItem_);
  }

  void trace(const std::string& event) {
    if (kTrace) std::fprintf(stderr, "%dh %s\n", game_.state().Total_Hours, event.c_str());
  }

  void click(QPoint p, int button = 1) {
    x_.move(p.x(), p.y());
    x_.button(button, true);
    x_.button(button, false);
  }

  QPoint randomPointIn(const QRect& r) {
    return {r.left() + player_.below(std::max(1, r.width())),
            r.top() + player_.below(std::max(1, r.height()))};
  }

  void type(const std::string& text) {
    for (unsigned char c : text) {
      if (c >= 'a' && c <= 'z') {
        x_.key(std::string(1, static_cast<char>(c)));
      } else if (c >= 'A' && c <= 'Z') {
        x_.key(std::string(1, static_cast<char>(c - 'A' + 'a')), true);
      } else if (c >= '0' && c <= '9') {
        x_.key(std::string(1, static_cast<char>(c)));
      } else if (c == ' ') {
        x_.key("space");
      } else if (c == '/') {
        x_.key("slash");
      } else if (c == '_') {
        x_.key("underscore", true);
      } else if (c == '-') {
        x_.key("minus");
      } else if (c == '.') {
        x_.key("period");
      } else if (c >= 0xC0) {
        // The keyboard is Latin: a Russian letter comes out as some Latin one, never the P
        // that asks to quit, which a player types only on purpose.
        static constexpr std::string_view kLatin = "abcdefghijklmnoqrstuvwxyz";
        x_.key(std::string(1, kLatin[static_cast<std::size_t>(player_.below(25))]));
      }
    }
  }

  void windowStep() {
    ui::Form* top = app_.modalStack().empty() ? nullptr : app_.modalStack().back();
    const auto now = Clock::now();
    game::MainWindow& main = game_.mainWindow();
    if (top != top_) {
      top_ = top;
      topSince_ = now;
      eventsOnTop_ = 0;
      // Restless: a few dozen to a hundred-odd events in a window, and the player looks for
      // its way out.
      restlessAfter_ = 20 + player_.below(120);
      // A new window: now and then the player sits back and watches it, more often one that
      // works by itself (a search, a call, a scan, an attack's transfer).
      const bool working = top && atWork(*top);
      if (top && player_.chance(working ? 20 : 4)) {
        rest(1000, 5000);
        return;
      }
    }
    const bool leave = top && (now - topSince_ > kLeaveAfter || ++eventsOnTop_ > restlessAfter_);
    if (top && now - topSince_ > kStuckAfter) {
      fault =
          "the window " + top->name() + " (\"" + top->caption() + "\") could not be left in " +
          std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kStuckAfter).count()) +
          " s";
      return;
    }
    if (pendingItem_ && tally_.events - loadSince_ > 200) dropPending();
    // The menu closed before its command was chosen: the player opens it again.
    if (!top && pendingItem_) {
      openMenu(*pendingItem_);
      return;
    }
    const int hour = game_.state().Total_Hours;
    if (top || hour != stillHour_) {
      stillHour_ = hour;
      stillSince_ = tally_.events;
    } else if (tally_.events - stillSince_ > kStillEvents) {
      goOn(main);
      return;
    }
    // A new game asks for a name first: the player clicks into the field, types one and goes on.
    if (!top && !main.inPlay() && player_.chance(30)) {
      const std::string name = player_.name();
      trace("types the name " + name);
      if (main.Edit1.reachable()) modelStep(clickInTheMiddle(main.Edit1));
      type(name);
      x_.key("Return");
      return;
    }
    // In play on the main window, now and then the player goes on from a played game.
    if (!top && main.inPlay() && !pendingItem_ && !playedSaves.empty() &&
        (loadedOnce_ ? player_.below(400) == 0 : player_.chance(5))) {
      loadedOnce_ = true;
      startLoad();
      return;
    }
    // A player who stays in the game and is asked whether to quit answers with the mouse.
    const bool asked = player_.refrain && !top && main.Panel17.visible();
    // Now and then the player watches the game go on for a while: the clock's hours are what
    // bring its month's end, its promotions and its viruses.
    if (player_.below(1000) < 2) {
      rest(500, 4000);
      return;
    }
    if (!leave && !asked && player_.chance(5)) {
      strayStep();
      return;
    }
    const std::vector<ui::Control*> controls = testing_support::usableControls(app_);
    // Looking for the way out, the player reads the buttons' captions.
    if (leave && player_.chance(50)) {
      for (ui::Control* c : controls) {
        if (c->kind() != ui::Control::Kind::Button) continue;
        if (c->caption() != "Вернуться" && c->caption() != "Выйти") continue;
        const Action out = clickInTheMiddle(*c);
        if (!testing_support::hittableAt(*c, out.at)) continue;
        modelStep(out);
        return;
      }
      // No way out yet: a window at work (an installation, a scan, a transfer) lets the player
      // go when it is done; the player mostly watches it rather than clicking on.
      if (atWork(*top) && player_.chance(85)) {
        rest(300, 2000);
        return;
      }
    }
    // Nothing to use: the arcade's field covers its window's buttons and the game, once paid
    // for, cannot be left until it ends (up to 36 s). The player mostly watches it, now and then
    // moves the mouse; events spent on it would be events no other window gets.
    if (top && !anyHittable(controls)) {
      if (player_.chance(85)) {
        rest(300, 2000);
      } else {
        strayStep();
      }
      return;
    }
    Action a = player_.next(app_, leave);
    // Restless, the player goes for what the window shows rather than for the keyboard.
    if ((a.kind == Action::Kind::Key || a.kind == Action::Kind::Type) && !asked &&
        player_.chance(60)) {
      a = player_.next(app_, leave);
    }
    modelStep(a);
  }

  static Action clickInTheMiddle(ui::Control& c) {
    Action a;
    a.kind = Action::Kind::Click;
    a.form = c.form();
    a.control = &c;
    a.at = {c.width() / 2, c.height() / 2};
    return a;
  }

  // The menu command the player was after is done with, or given up.
  void dropPending() {
    pendingLoad_.clear();
    pendingItem_ = nullptr;
  }

  // A window that works by itself: a search, a call, a scan, an installation, a transfer.
  static bool atWork(const ui::Form& form) {
    return std::any_of(form.timers().begin(), form.timers().end(),
                       [](const ui::Timer* t) { return t->enabled(); });
  }

  // Whether a click could reach any of the controls: some point of one is not covered.
  static bool anyHittable(const std::vector<ui::Control*>& controls) {
    for (ui::Control* c : controls) {
      for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
          if (testing_support::hittableAt(
                  *c, {c->width() * (2 * i + 1) / 10, c->height() * (2 * j + 1) / 10}))
            return true;
        }
      }
    }
    return false;
  }

  // A click or a move anywhere: on a window, between windows, on a blocked one.
  void strayStep() {
    ++tally_.stray;
    trace("a stray event");
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) shown.push_back(w);
    }
    QRect area = QGuiApplication::primaryScreen()->geometry();
    if (!shown.empty() && player_.chance(90)) {
      area = shown[static_cast<std::size_t>(player_.below(static_cast<int>(shown.size())))]
                 ->frameGeometry();
    }
    const QPoint p = randomPointIn(area);
    const int roll = player_.below(100);
    if (roll < 40) {
      x_.move(p.x(), p.y());
    } else if (roll < 75) {
      click(p);
    } else if (roll < 85) {
      click(p, 3);
    } else if (roll < 95) {
      drag(p, randomPointIn(area));
    } else {
      click(p);
      click(p);
    }
  }

  void drag(QPoint from, QPoint to) {
    x_.move(from.x(), from.y());
    x_.button(1, true);
    for (int i = 1; i <= 4; ++i) {
      x_.move(from.x() + (to.x() - from.x()) * i / 4, from.y() + (to.y() - from.y()) * i / 4);
    }
    x_.button(1, false);
  }

  void modelStep(const Action& a) {
    ++tally_.model;
    trace(a.describe());
    QPoint at;
    if (a.control) {
      ui::qt::FormWindow* w = host_.existingWindow(*a.form);
      if (!w) return;
      const ui::Point o = a.control->formOrigin();
      at = w->canvas().mapToGlobal(QPoint(o.x + a.at.x, o.y + a.at.y));
    }
    switch (a.kind) {
      case Action::Kind::Click:
        click(at);
        break;
      case Action::Kind::DblClick:
        click(at);
        click(at);
        break;
      case Action::Kind::MouseMove:
        x_.move(at.x() - 3, at.y());
        x_.move(at.x(), at.y());
        break;
      case Action::Kind::MouseDown:
        if (a.button == ui::MouseButton::Right) {
          click(at, 3);
        } else {
          drag(at, at + QPoint(player_.below(61) - 30, player_.below(41) - 20));
        }
        break;
      case Action::Kind::Key:
        x_.key(keysymOf(a.key));
        break;
      case Action::Kind::Type:
        type(a.text);
        break;
      case Action::Kind::Menu:
        openMenu(*a.item);
        break;
      case Action::Kind::Close:
        // What the window manager's close button asks of a window.
        if (ui::qt::FormWindow* w = host_.existingWindow(*a.form)) w->close();
        break;
      case Action::Kind::None:
        break;
    }
  }

  // The menu bar's title above the item, or a right click for the popup menu.
  void openMenu(const ui::MenuItem& item) {
    const ui::MenuItem* title = &item;
    while (title->parent() && title->parent()->parent())
      title = title->parent();
    ui::Form& main = *app_.mainForm();
    ui::qt::FormWindow* w = host_.existingWindow(main);
    if (!w) return;
    if (title->parent() == main.popupMenu()) {
      click(randomPointIn(QRect(w->canvas().mapToGlobal(QPoint(0, 0)), w->canvas().size())), 3);
      return;
    }
    QMenuBar* bar = w->menuBar();
    QAction* action = host_.menuAction(*title);
    if (bar && action) click(bar->mapToGlobal(bar->actionGeometry(action).center()));
  }

  void menuStep(QWidget* popup) {
    trace("in a menu");
    auto* menu = qobject_cast<QMenu*>(popup);
    std::vector<QAction*> actions;
    if (menu) {
      for (QAction* a : menu->actions()) {
        if (a->isVisible() && !a->isSeparator()) actions.push_back(a);
      }
    }
    if (pendingItem_) {
      // The command is told by its text, as a player reads it.
      const QString caption = QString::fromStdString(pendingItem_->caption());
      for (QAction* a : actions) {
        if (a->text() == caption && a->isEnabled()) {
          // The load goes on in the file dialog; a new game needs nothing more.
          if (pendingLoad_.empty()) pendingItem_ = nullptr;
          click(menu->mapToGlobal(menu->actionGeometry(a).center()));
          return;
        }
      }
      x_.key("Escape");
      return;
    }
    if (actions.empty() || player_.chance(12)) {
      x_.key(player_.chance(70) ? "Escape" : "Down");
      return;
    }
    QAction* a = actions[static_cast<std::size_t>(player_.below(static_cast<int>(actions.size())))];
    if (player_.refrain) {
      // A player who stays in the game leaves the commands that end it alone.
      game::MainWindow& main = game_.mainWindow();
      for (const ui::MenuItem* quit : {&main.N4, &main.N11, &main.N19}) {
        // The popup menu is made afresh at each opening: its commands are told by their text.
        if (a->text() == QString::fromStdString(quit->caption())) {
          x_.key("Escape");
          return;
        }
      }
    }
    click(menu->mapToGlobal(menu->actionGeometry(a).center()));
  }

  // Clears the file dialog's name field and types text into it.
  void retype(QLineEdit& name, const std::string& text) {
    click(name.mapToGlobal(name.rect().center()));
    x_.key("End");
    for (int i = 0; i < 60; ++i)
      x_.key("BackSpace");
    type(text);
  }

  // The played game's save, as a player opens it: the folder first, then the file's name, and
  // a look at the field before Enter (the dialog's completion can change what was typed).
  void loadStep(QFileDialog& files, QLineEdit& name) {
    const std::filesystem::path save(pendingLoad_);
    const std::string file = save.filename().string();
    if (++loadSteps_ > 30) {
      trace("gives up loading");
      dropPending();
      x_.key("Escape");
      return;
    }
    const bool there =
        files.directory().absolutePath().toStdString() == save.parent_path().string();
    const std::string want = there ? file : save.parent_path().string();
    trace("the dialog is in " + files.directory().absolutePath().toStdString() +
          ", its field reads " + name.text().toStdString());
    if (name.text().toStdString() != want) {
      retype(name, want);
      rest(300, 800);  // the keys reach the field before the player looks again
    } else if (!there) {
      x_.key("Return");  // into the folder
      rest(300, 800);
    } else {
      trace("opens " + pendingLoad_);
      ++tally_.loads;
      dropPending();
      x_.key("Return");
    }
  }

  // Message boxes and file dialogs of the system.
  void dialogStep(QWidget* dialog) {
    trace(std::string("in a dialog: ") + dialog->metaObject()->className());
    QDialog* inFrame = ui::qt::DialogFrame::dialogIn(dialog);  // in the game's frame
    if (auto* box = qobject_cast<QMessageBox*>(inFrame)) {
      trace("the box says " + box->text().toStdString());
      const QList<QAbstractButton*> buttons = box->buttons();
      if (!buttons.isEmpty() && player_.chance(70)) {
        QAbstractButton* b = buttons[player_.below(static_cast<int>(buttons.size()))];
        click(b->mapToGlobal(b->rect().center()));
      } else {
        x_.key(player_.chance(50) ? "Return" : "Escape");
      }
      return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(inFrame)) {
      auto* name = files->findChild<QLineEdit*>("fileNameEdit");
      if (!pendingLoad_.empty() && name) {
        loadStep(*files, *name);
        return;
      }
      if (player_.chance(40)) {
        x_.key("Escape");
        return;
      }
      if (name) {
        retype(*name, folder_ + "/game" + std::to_string(player_.below(4)) + ".sav");
      }
      x_.key("Return");
      return;
    }
    x_.key("Escape");
  }

  MonkeyHost& host_;
  ui::Application& app_;
  game::Game& game_;
  monkey::XInput& x_;
  testing_support::RandomPlayer& player_;
  Tally& tally_;
  long limit_;
  std::string folder_;
  ui::Form* top_ = nullptr;
  Clock::time_point topSince_ = Clock::now();
  Clock::time_point restUntil_ = Clock::now();
  int lastHour_ = 0;
  long eventsOnTop_ = 0;
  long restlessAfter_ = 0;
  const ui::MenuItem* pendingItem_ = nullptr;  // the menu command the player is after
  std::string pendingLoad_;                    // the save to load once the file dialog is up
  int stillHour_ = -1;                         // the game hour the main window stands at
  long stillSince_ = 0;                        // since when, in events
  int loadSteps_ = 0;                          // events spent in the file dialog on it
  long loadSince_ = 0;
  bool loadedOnce_ = false;
  int nextSave_ = -1;
};

}  // namespace

// The run so far: its counts, then the events and game hours in each window; returns how many
// of the windows were reached.
int printTally(std::uint64_t seed, Tally& tally, double seconds) {
  std::printf(
      "monkey seed %llu: %ld events in %.0f s over %d games, %ld game hours (%ld on controls, "
      "%ld stray, %ld in menus, %ld in system dialogs, %ld pauses, %ld played games loaded)\n",
      static_cast<unsigned long long>(seed), tally.events, seconds, tally.games, tally.hours,
      tally.model, tally.stray, tally.menus, tally.dialogs, tally.rests, tally.loads);
  std::printf("  %-7s %8s %11s\n", "window", "events", "game hours");
  int reached = 0;
  for (int n = 1; n <= kWindows; ++n) {
    const std::string name = "Form" + std::to_string(n);
    const Spent spent = tally.window.count(name) ? tally.window[name] : Spent{};
    if (spent.events > 0) ++reached;
    std::printf("  %-7s %8ld %11ld\n", name.c_str(), spent.events, spent.hours);
  }
  std::printf("  %d of %d windows reached\n", reached, kWindows);
  std::fflush(stdout);
  return reached;
}

int main(int argc, char** argv) {
  testing_support::plantFaultFromEnvironment();
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: tylvaren_monkey EVENTS SEED [MIN_WINDOWS]\n");
    return 2;
  }
  const long limit = std::strtol(argv[1], nullptr, 10);
  const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
  const int minWindows = argc == 4 ? std::atoi(argv[3]) : 0;
  // Without a session bus Qt's probe for a desktop-wide menu bar starts one through
  // dbus-launch, which can block the first window for good on a bare display server; the
  // game's menu belongs in its window anyway.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tylvaren-monkey-bus");
  ui::qt::prepareQt();  // as the program prepares it
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  int qargc = 1;
  QApplication qapp(qargc, argv);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr, "monkey: needs an X display (platform is %s)\n",
                 qPrintable(QGuiApplication::platformName()));
    return 77;
  }
  monkey::XInput x;
  if (!x.ok()) {
    std::fprintf(stderr, "monkey: the X display has no XTest extension\n");
    return 77;
  }
  // Games end and begin again in this process, with no window left in between.
  QApplication::setQuitOnLastWindowClosed(false);
  watchForHangs();
  const auto folder =
      std::filesystem::temp_directory_path() / ("tylvaren_monkey_" + std::to_string(seed));
  std::filesystem::create_directories(folder);
  DialogFence fence(QString::fromStdString(folder.string()));
  qapp.installEventFilter(&fence);
  // The played game's saves, copied beside the monkey's own under short names to type.
  std::vector<std::string> playedSaves;
  for (const char* name : {"played_first_promotion.sav", "played_month_end.sav"}) {
    const std::filesystem::path from = std::filesystem::path(TYLVAREN_PLAYED_SAVES) / name;
    const std::filesystem::path to =
        folder / ("played" + std::to_string(playedSaves.size()) + ".sav");
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "monkey: no played save %s: %s\n", from.c_str(), ec.message().c_str());
      continue;
    }
    playedSaves.push_back(to.string());
  }

  Tally tally;
  std::string fault;
  const auto start = Clock::now();
  while (tally.events < limit && fault.empty()) {
    const std::uint64_t gameSeed = testing_support::gameSeed(seed, tally.games++);
    const std::string replay = replayPathOf(seed, tally.games - 1);
    ui::replay::Recorder recorder(replay);
    MonkeyHost host(folder.string());
    ui::Application app(host);
    host.attach(app);
    app.setTitle("Байтолов");
    app.setJournal(&recorder);
    audio::SilentAudio audio;
    core::Random random(app.seed(gameSeed));
    long reseeds = 0;
    random.setSeedSource(
        [&] { return app.seed(gameSeed + static_cast<std::uint64_t>(++reseeds)); });
    game::Game game(app, audio, random);
    testing_support::RandomPlayer player(gameSeed);
    if (player.chance(80)) {
      player.refrain = [&main = game.mainWindow()](const Action& a) {
        return testing_support::quitsTheGame(main, a);
      };
    }
    Monkey monkey(host, app, game, x, player, tally, limit, folder.string());
    monkey.onCheckpoint = [&] {
      std::printf("after %ld events:\n", tally.events);
      printTally(seed, tally, std::chrono::duration<double>(Clock::now() - start).count());
    };
    // The first game and most others go on from a played one, so that the monkey meets the
    // windows a new player has not opened yet; the others are played from the start.
    if (tally.games == 1 || player.chance(75)) monkey.playedSaves = playedSaves;
    app.start();
    QTimer beat;
    beat.setInterval(kStepMs);
    QObject::connect(&beat, &QTimer::timeout, [&] { monkey.step(); });
    beat.start();
    host.exec();
    beat.stop();
    fault = monkey.fault;
    app.setJournal(nullptr);
    recorder.finish();
    if (!fault.empty()) {
      fault = "game " + std::to_string(tally.games - 1) + " of seed " + std::to_string(seed) +
              ": " + fault + "\n  replay: " + replay +
              (recorder.ok() ? "" : " (incomplete: " + recorder.error() + ")");
    } else {
      std::filesystem::remove(replay);
    }
  }
  std::filesystem::remove_all(folder);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const int reached = printTally(seed, tally, seconds);
  if (fault.empty() && reached < minWindows) {
    fault = "only " + std::to_string(reached) + " of " + std::to_string(kWindows) +
            " windows reached (at least " + std::to_string(minWindows) + " wanted)";
  }
  if (!fault.empty()) {
    std::printf("FAULT %s\n", fault.c_str());
    return 1;
  }
  return 0;
}

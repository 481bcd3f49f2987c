// tylvaren_monkey EVENTS SEED: the game in its real windows on an X display, played by a
// seeded monkey. Each event goes through the X server as a person's would (XTest): clicks,
// double clicks, right clicks, drags and moves on what the windows show, keys and typing,
// the menus, the message boxes and file dialogs, now and then a click anywhere at all.
// Between events every field of the game record is checked. A game that ends starts the next.
// Exits 0 after EVENTS events without a fault; 1 on a fault (a broken record, a window that
// cannot be left), 3 on a hang (with every thread's stack), 77 without an X display.
// MONKEY_TRACE=1 prints every event.
#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "hacking/programs.h"
#include "main/main_window.h"
#include "monkey_x11.h"
#include "save/save_window.h"
#include "support/invariants.h"
#include "support/random_player.h"
#include "support/soak.h"
#include "ui/model/application.h"
#include "ui/qt/dialog_frame.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_host.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Action;
using Clock = std::chrono::steady_clock;

// A new game starts in this same process: the monkey goes on with it.
class MonkeyHost final : public ui::qt::QtHost {
 public:
  bool launchNewInstance() override { return true; }
};

// How long one window may stay on top before the monkey looks only for its way out, and
// before it counts as a window a player cannot leave.
constexpr auto kLeaveAfter = 20s;
constexpr auto kStuckAfter = 120s;
constexpr int kHangSeconds = 30;
constexpr int kStepMs = 2;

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

struct Tally {
  long events = 0;
  long model = 0;    // on a control the windows show
  long stray = 0;    // anywhere at all
  long menus = 0;    // inside an open menu
  long dialogs = 0;  // message boxes and file dialogs
  long rests = 0;    // pauses to watch a dialog work
  int games = 0;
  long hours = 0;                 // game hours played
  std::set<std::string> windows;  // every window that was on top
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
  // Half the games go on from a late game, so that the monkey reaches the windows a new
  // player has not opened yet.
  bool fromLateGame = false;

  void step() {
    ++gBeat;
    if (app_.terminated()) return;
    if (!fault.empty() || tally_.events >= limit_) {
      app_.terminate();
      return;
    }
    if (Clock::now() < restUntil_) return;
    if (fromLateGame && !lateGameLoaded_ && game_.mainWindow().inPlay() &&
        app_.modalStack().empty()) {
      lateGameLoaded_ = true;
      loadLateGame();
    }
    ++tally_.events;
    if (auto broken = testing_support::invariantViolations(game_.state()); !broken.empty()) {
      fault = "the game record broke its rules: " + broken.front();
      return;
    }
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
  // A late game, as a player gets it after weeks of play: the best computer, every system and
  // program, the beginner tasks done; put in place and redrawn as a load does it.
  void loadLateGame() {
    core::GameState& g = game_.state();
    g.Money = 900;
    g.Bonus = 100 + player_.below(40);
    g.Status = player_.chance(50) ? "Программист" : "Хакер";
    g.Work = "Программист";
    g.Work_Pay = 30;
    g.Computer = "Pentium";
    g.Memory = "64Mb";
    g.HDD = "2,5Gb";
    g.Modem = "28800bit";
    g.CD_ROM = "16xSpeed";
    g.SB = "Есть";
    g.Systema = "OS/2 5.0 Warp";
    g.Language = "Delphi 3.0";
    g.Soft = 40;
    g.BBS = "My_BBS";
    g.BBS_Up = 12;
    g.BBS_Down = 40;
    g.BBS_Status = "Высокий";
    g.BBS_Mid_Due = false;
    g.BBS_High_Due = false;
    g.Hack_Cool = 120;
    for (const hacking::HackProgram& p : hacking::kPrograms)
      g.*p.owned = true;
    g.Task1_State = g.Task2_State = g.Task3_State = g.Task4_State = 2;
    g.Hack_Pro = true;
    g.Anti_Virus = "Хакерский";
    hacking::deriveStanding(g);
    static_cast<game::SaveLoadWindow&>(*app_.findForm("Form16")).VisualRestore();
    trace("a late game");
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
    if (top != top_) {
      top_ = top;
      topSince_ = now;
      if (top) tally_.windows.insert(top->name());
    }
    const bool leave = top && now - topSince_ > kLeaveAfter;
    if (top && now - topSince_ > kStuckAfter) {
      fault =
          "the window " + top->name() + " (\"" + top->caption() + "\") could not be left in " +
          std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kStuckAfter).count()) +
          " s";
      return;
    }
    // A player who stays in the game and is asked whether to quit answers with the mouse.
    const bool asked = player_.refrain && game_.mainWindow().Panel17.visible();
    // Now and then the player sits back and watches a dialog work: a search, a call, a scan.
    if (top && player_.below(1000) < 2) {
      restUntil_ = now + std::chrono::milliseconds(300 + player_.below(3000));
      ++tally_.rests;
      return;
    }
    if (!leave && !asked && player_.chance(15)) {
      strayStep();
    } else {
      modelStep(player_.next(app_, leave));
    }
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

  // Message boxes and file dialogs of the system.
  void dialogStep(QWidget* dialog) {
    trace(std::string("in a dialog: ") + dialog->metaObject()->className());
    QDialog* inFrame = ui::qt::DialogFrame::dialogIn(dialog);  // in the game's frame
    if (auto* box = qobject_cast<QMessageBox*>(inFrame)) {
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
      if (player_.chance(40)) {
        x_.key("Escape");
        return;
      }
      if (auto* name = files->findChild<QLineEdit*>("fileNameEdit")) {
        click(name->mapToGlobal(name->rect().center()));
        x_.key("End");
        for (int i = 0; i < 60; ++i)
          x_.key("BackSpace");
        type(folder_ + "/game" + std::to_string(player_.below(4)) + ".sav");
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
  bool lateGameLoaded_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tylvaren_monkey EVENTS SEED\n");
    return 2;
  }
  const long limit = std::strtol(argv[1], nullptr, 10);
  const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
  // Without a session bus Qt's probe for a desktop-wide menu bar starts one through
  // dbus-launch, which can block the first window for good on a bare display server; the
  // game's menu belongs in its window anyway.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tylvaren-monkey-bus");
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

  Tally tally;
  std::string fault;
  const auto start = Clock::now();
  while (tally.events < limit && fault.empty()) {
    const std::uint64_t gameSeed = testing_support::gameSeed(seed, tally.games++);
    MonkeyHost host;
    ui::Application app(host);
    host.attach(app);
    app.setTitle("Байтолов");
    audio::SilentAudio audio;
    core::Random random(gameSeed);
    long reseeds = 0;
    random.setSeedSource([&] { return gameSeed + static_cast<std::uint64_t>(++reseeds); });
    game::Game game(app, audio, random);
    testing_support::RandomPlayer player(gameSeed);
    if (player.chance(80)) {
      player.refrain = [&main = game.mainWindow()](const Action& a) {
        return testing_support::quitsTheGame(main, a);
      };
    }
    Monkey monkey(host, app, game, x, player, tally, limit, folder.string());
    monkey.fromLateGame = player.chance(50);
    app.start();
    QTimer beat;
    beat.setInterval(kStepMs);
    QObject::connect(&beat, &QTimer::timeout, [&] { monkey.step(); });
    beat.start();
    host.exec();
    beat.stop();
    tally.hours += game.state().Total_Hours;
    fault = monkey.fault;
    if (!fault.empty()) {
      fault = "game " + std::to_string(tally.games - 1) + " of seed " + std::to_string(seed) +
              ": " + fault;
    }
  }
  std::filesystem::remove_all(folder);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf(
      "monkey seed %llu: %ld events in %.0f s over %d games (%ld on controls, %ld stray, "
      "%ld in menus, %ld in system dialogs, %ld pauses)\n",
      static_cast<unsigned long long>(seed), tally.events, seconds, tally.games, tally.model,
      tally.stray, tally.menus, tally.dialogs, tally.rests);
  std::string windows;
  for (const std::string& w : tally.windows)
    windows += " " + w;
  std::printf("  %ld game hours; windows on top:%s\n", tally.hours, windows.c_str());
  if (!fault.empty()) {
    std::printf("FAULT %s\n", fault.c_str());
    return 1;
  }
  return 0;
}

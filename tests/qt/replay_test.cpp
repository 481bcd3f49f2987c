// A game recorded in real windows plays again headless: a player's session on the Qt host,
// driven by Qt's own mouse and key events (a late game loaded, the shop, the software, a job,
// the BBS, the arcade under the real cursor, mouse moves, the hub and an attack, a save and a
// load), replayed on the virtual host to the same 101 save lines and the same saved file.
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "audio/common/silent_audio.h"
#include "core/ladders.h"
#include "core/random.h"
#include "game/game.h"
#include "game/replay_game.h"
#include "main/main_window.h"
#include "qt_support.h"
#include "save/save_file.h"
#include "save/save_format.h"
#include "ui/model/controls.h"
#include "ui/replay/recorder.h"
#include "ui/replay/replay_format.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The player's steps, each run from the event loop inside whatever window is up. An action runs
// once and may stay inside the dialog it opens: the next step is scheduled before it, so play
// goes on in that dialog's loop. A wait holds the script until its condition does.
class Script {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  // Answers what may come up at any time: the clock's dialogs and the host's message boxes.
  std::function<bool()> interrupt;
  std::function<void()> onTick;

  void act(Action a) { add({std::move(a), {}}); }
  void wait(Condition c) { add({{}, std::move(c)}); }
  // The steps that fn adds come next, before the rest.
  void next(const std::function<void()>& fn) {
    insertAt_ = at_;
    fn();
    insertAt_.reset();
  }
  void start() { schedule(); }
  bool done() const { return at_ >= steps_.size(); }

 private:
  void schedule() {
    QTimer::singleShot(10, [this] { tick(); });
  }
  void tick() {
    if (done()) return;
    schedule();
    if (interrupt && interrupt()) return;
    auto [action, condition] = steps_[at_];
    if (std::getenv("REPLAY_TEST_TRACE") && at_ != traced_) {
      traced_ = at_;
      std::fprintf(stderr, "step %zu\n", at_);
    }
    if (std::getenv("REPLAY_TEST_TRACE") && onTick) onTick();
    if (condition) {
      if (condition()) ++at_;
      return;
    }
    ++at_;
    action();
  }

  void add(std::pair<Action, Condition> step) {
    if (!insertAt_) {
      steps_.push_back(std::move(step));
      return;
    }
    steps_.insert(steps_.begin() + static_cast<long>((*insertAt_)++), std::move(step));
  }

  std::deque<std::pair<Action, Condition>> steps_;
  std::optional<std::size_t> insertAt_;
  std::size_t at_ = 0;
  std::size_t traced_ = 999;
};

class ReplayQtTest : public qttest::QtTest {
 protected:
  ReplayQtTest() {
    app.setTitle("Байтолов");
    app.setJournal(&recorder);
    game::seedFromClock(random, app);
    game = std::make_unique<game::Game>(app, audio, random);
    app.start();
  }
  ~ReplayQtTest() override {
    app.setJournal(nullptr);
    game.reset();
  }

  ui::Form& form(const char* name) { return *app.findForm(name); }
  ui::Control& control(const char* f, const char* c) { return *form(f).find(c); }
  ui::Form* top() { return app.modalStack().empty() ? nullptr : app.modalStack().back(); }
  bool isTop(const char* name) { return top() && top()->name() == name; }

  // A point of the canvas where the control itself takes the mouse.
  QPoint pointOn(ui::Control& c) {
    const ui::Rect r = c.formRect();
    for (int dy = r.height / 2; dy < r.height; dy += 2) {
      for (int dx = r.width / 2; dx < r.width; dx += 2) {
        if (c.form()->controlAt({r.left + dx, r.top + dy}) == &c) return {r.left + dx, r.top + dy};
      }
    }
    ADD_FAILURE() << c.form()->name() << "." << c.name() << " is covered all over";
    return {r.left + r.width / 2, r.top + r.height / 2};
  }
  void click(ui::Control& c) { qttest::click(host.canvas(*c.form()), pointOn(c)); }
  void click(const char* f, const char* c) { click(control(f, c)); }
  void moveOver(ui::Control& c) { qttest::move(host.canvas(*c.form()), pointOn(c)); }

  // A click once the control takes one (a button waits out its window's gauge).
  void press(const char* f, const char* c) {
    script.wait([this, f, c] { return app.acceptsInput(control(f, c)); });
    script.act([this, f, c] { click(f, c); });
  }

  // Clicks an activity and waits for the window it opens.
  void open(ui::Control& activity, const char* window) {
    script.act([this, &activity] { click(activity); });
    script.wait([this, window] { return isTop(window); });
  }
  // An offer search until it opens the window; a search that finds nothing is left and begun
  // again.
  void search(ui::Control& activity, const char* window) {
    script.act([this, &activity] { click(activity); });
    script.wait([this, window] {
      return isTop(window) ||
             (isTop("Form15") && control("Form15", "Button1").caption() == "Выход");
    });
    script.act([this, &activity, window] {
      if (isTop(window)) return;
      click("Form15", "Button1");
      script.next([this, &activity, window] { search(activity, window); });
    });
  }

  // The next host dialog of this kind is answered as a player would.
  void fileDialog(const QString& folder, const QString& name) {
    script.wait(
        [] { return qttest::systemDialog<QFileDialog>(QApplication::activeModalWidget()); });
    script.act([folder, name] {
      auto* box = qttest::systemDialog<QFileDialog>(QApplication::activeModalWidget());
      box->setDirectory(folder);
      box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
      static_cast<QDialog*>(box)->accept();
    });
  }

  // The clock's dialogs and the host's message boxes, whenever they come.
  bool answerWhatComesUp() {
    if (auto* box = qttest::systemDialog<QMessageBox>(QApplication::activeModalWidget())) {
      box->accept();
      return true;
    }
    if (isTop("Form17")) {
      click("Form17", "Button1");
      return true;
    }
    if (isTop("Form8")) {
      click("Form8", "Button1");
      return true;
    }
    if (isTop("Form9") && !virusAnswered_) {
      virusAnswered_ = true;
      click("Form9", core::owned(game->state().Anti_Virus) ? "Button2" : "Button1");
      return true;
    }
    if (!isTop("Form9")) virusAnswered_ = false;
    return isTop("Form9");
  }

  // A game some weeks on: a Pentium without a CD-ROM, Windows 3.11 and Pascal, a programmer.
  std::string writeLateGame(const QString& folder) {
    core::GameState g = game->state();
    g.Money = 900;
    g.Bonus = 70;
    g.Status = "Программист";
    g.Computer = "Pentium";
    g.Memory = "64Mb";
    g.HDD = "2,5Gb";
    g.Modem = "28800bit";
    g.Systema = "Windows 3.11";
    g.Language = "Pascal";
    g.Day = 10;
    const std::string path = QDir(folder).filePath("late.sav").toStdString();
    const save::Encoded file = save::encodeFile(g, game->mainWindow().menuMarks());
    EXPECT_FALSE(file.bytes.empty()) << file.problem;
    EXPECT_FALSE(save::writeFileSafely(path, file.bytes));
    return path;
  }

  QTemporaryDir played;
  std::string replayFile = QDir(played.path()).filePath("session.replay").toStdString();
  ui::replay::Recorder recorder{replayFile};
  audio::SilentAudio audio;
  core::Random random;
  std::unique_ptr<game::Game> game;
  Script script;
  bool virusAnswered_ = false;
};

TEST_F(ReplayQtTest, ASessionInRealWindowsReplaysHeadlessToTheSameGame) {
  ASSERT_TRUE(recorder.ok()) << recorder.error();
  game::MainWindow& main = game->mainWindow();
  const QString folder = played.path();
  const std::string late = writeLateGame(folder);
  script.interrupt = [this] { return answerWhatComesUp(); };
  script.onTick = [&] {
    static int n = 0;
    if (++n % 100) return;
    QWidget* m = QApplication::activeModalWidget();
    std::fprintf(stderr, "top %s modal %s f15 %s\n", top() ? top()->name().c_str() : "-",
                 m ? m->metaObject()->className() : "-",
                 control("Form15", "Button1").caption().c_str());
  };

  // The name, typed into the real field; Enter opens the guide, Escape closes it.
  script.act([&] {
    auto* edit = qobject_cast<QLineEdit*>(host.textWidget(main.Edit1));
    for (const QString& letter : {QStringLiteral("К"), QStringLiteral("о"), QStringLiteral("с"),
                                  QStringLiteral("т"), QStringLiteral("я")})
      qttest::key(*edit, Qt::Key_unknown, letter);
    qttest::key(*edit, Qt::Key_Return, QStringLiteral("\r"));
  });
  script.wait([&] { return isTop("Form18"); });
  script.act([&] { qttest::key(host.window(form("Form18")), Qt::Key_Escape, "\x1b"); });
  script.wait([&] { return main.inPlay() && !top(); });
  // The late game, loaded through the menu and the real file dialog.
  script.act([&] { host.menuAction(main.N3)->trigger(); });
  fileDialog(folder, "late.sav");
  script.wait([&] { return game->state().Computer == "Pentium" && !top(); });
  // The mouse over the activity panels, which light up under it.
  script.act([&] {
    moveOver(main.Panel9);
    moveOver(main.Panel14);
    moveOver(main.Panel13);
  });
  // The shop: a CD-ROM drive.
  search(main.Panel9, "Form3");
  press("Form3", "Button6");
  press("Form3", "Button1");
  // The software: Windows 95, its gauge run out.
  open(main.Panel10, "Form4");
  press("Form4", "Button2");
  script.wait([&] { return game->state().Systema == "Windows 95"; });
  press("Form4", "Button9");
  // A job.
  search(main.Panel13, "Form6");
  press("Form6", "Button2");
  press("Form6", "Button1");
  // The BBS: a call, the board if the line is free, and back.
  QElapsedTimer calling;
  open(main.Panel12, "Form7");
  script.act([&] {
    calling.start();
    click("Form7", "Button2");
  });
  script.wait([&] {
    const bool dialling = control("Form7", "Panel2").visible();
    return control("Form7", "Panel3").visible() || !isTop("Form7") ||
           (!dialling && calling.elapsed() > 500) || calling.elapsed() > 20000;
  });
  script.act([&] {
    if (!isTop("Form7")) return;
    if (control("Form7", "Panel3").visible()) {
      click("Form7", "Button5");  // "Сообщения"
      click("Form7", "Button4");  // "Hangup"
    } else if (control("Form7", "Panel2").visible()) {
      click("Form7", "Button4");  // a busy line: hang up
    } else {
      click("Form7", "Button3");
    }
  });
  script.wait([&] { return !top(); });
  // The arcade under the real cursor, kept away from the ball until it is lost.
  open(main.Panel14, "Form5");
  script.act([&] {
    QCursor::setPos(host.canvas(form("Form5")).mapToGlobal(QPoint(5, 200)));
    click("Form5", "Button3");
  });
  script.wait([&] { return form("Form5").caption() == "Развлечения"; });
  press("Form5", "Button4");
  // The hub: the exchange browsed, then a break-in and away again.
  open(main.Panel11, "Form10");
  press("Form10", "Button3");
  press("Form10", "Button7");
  press("Form10", "Button7");
  press("Form10", "Button1");
  press("Form10", "Button4");
  press("Form10", "Button9");
  QElapsedTimer attack;
  script.wait([&] {
    if (!isTop("Form11")) return false;
    if (!attack.isValid()) attack.start();
    return attack.elapsed() > 6500;
  });
  press("Form11", "Button1");
  script.wait([&] { return isTop("Form10"); });
  press("Form10", "Button1");
  // A save and a load of it.
  script.wait([&] { return !top(); });
  script.act([&] { host.menuAction(main.N2)->trigger(); });
  fileDialog(folder, "session");
  script.wait([&] { return !top() && QFileInfo(QDir(folder).filePath("session.sav")).exists(); });
  script.act([&] { host.menuAction(main.N3)->trigger(); });
  fileDialog(folder, "session.sav");
  script.wait([&] { return !top(); });
  std::vector<std::string> expected;
  script.act([&] {
    expected = save::formatLines(game->state(), main.menuMarks());
    app.setJournal(nullptr);
    recorder.finish();
  });
  script.start();
  ASSERT_TRUE(qttest::pumpUntil([&] { return script.done(); }, 150000)) << "the session stalled";
  app.terminate();
  ASSERT_TRUE(recorder.ok()) << recorder.error();
  EXPECT_EQ(game->state().CD_ROM, "4xSpeed");
  EXPECT_NE(game->state().Work, "Безработный");

  const std::string text = readAll(replayFile);
  for (const char* seen :
       {"\nmove Form1 Panel9 ", "\nclick Form3 Button6\n", "\ncursor ", "\ntimer Form5 Timer2\n",
        "\nclick Form11 Button1\n", "\nsave \"", "\nopen \"", "\ntext Form1 Edit1 \""}) {
    EXPECT_NE(text.find(seen), std::string::npos) << "the recording has no " << seen;
  }
  QTemporaryDir replayed;
  ui::replay::Parsed parsed = ui::replay::parse(text);
  ASSERT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
  const game::ReplayResult r =
      game::replayGame(std::move(parsed.entries), replayed.path().toStdString());
  ASSERT_FALSE(r.stop) << r.stop->message();
  ASSERT_EQ(expected.size(), 101u);
  EXPECT_EQ(r.lines, expected);
  EXPECT_EQ(readAll(QDir(replayed.path()).filePath("session.sav").toStdString()),
            readAll(QDir(folder).filePath("session.sav").toStdString()))
      << "the game saved again byte for byte";
  (void)late;
}

}  // namespace

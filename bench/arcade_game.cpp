// One whole arcade game in real windows: how punctual its 50 ms ticks are, how much of the
// window each tick repaints, and what the game costs the processor against the same program
// idle with the entertainment window open.
//
//   arcade_bench [IDLE_SECONDS]          (default 20)
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/qt-release/bench/arcade_bench
//
// A perfect player moves the real mouse cursor (QCursor::setPos) just before every tick so
// that the paddle stays under the ball. The program fails unless the game runs all 713 ticks
// to the win. Afterwards a bare precise 50 ms timer runs 300 ticks for the platform's own
// lateness. Each tick is measured against the one before it; stalls (a period or more late)
// are counted apart; the figure that means something on a shared machine is the ratio of the
// game's p99 to the bare timer's.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "leisure/arcade_aim.h"
#include "leisure/leisure_window.h"
#include "main/main_window.h"
#include "process_stats.h"
#include "ui/model/application.h"
#include "ui/qt/qt_host.h"

namespace {

constexpr int kWonTicks = 713;

// Nearest-rank percentile of sorted values.
double percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(sorted.size()) + 0.5);
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// How late each tick came after the one before it, in milliseconds (negative: early). A stall
// (a tick a whole period or more late) moves the schedule: a timer runs on from the late tick,
// so measuring against the first schedule would count every later tick late as well.
struct Lateness {
  std::vector<double> late;    // the ticks that were not stalls, sorted
  std::vector<double> stalls;  // the stalls, sorted
};

Lateness lateness(const std::vector<qint64>& at, int periodMs) {
  Lateness out;
  for (std::size_t k = 1; k < at.size(); ++k) {
    const double late = static_cast<double>(at[k] - at[k - 1]) / 1e6 - periodMs;
    (late >= periodMs ? out.stalls : out.late).push_back(late);
  }
  std::sort(out.late.begin(), out.late.end());
  std::sort(out.stalls.begin(), out.stalls.end());
  return out;
}

void printLateness(const char* what, const Lateness& l, const char* note) {
  std::printf("%s p50 %.3f p99 %.3f max %.3f min %.3f over %zu ticks; stalls %zu, longest %.1f%s\n",
              what, percentile(l.late, 50), percentile(l.late, 99),
              l.late.empty() ? 0.0 : l.late.back(), l.late.empty() ? 0.0 : l.late.front(),
              l.late.size(), l.stalls.size(), l.stalls.empty() ? 0.0 : l.stalls.back(), note);
}

// Counts what the entertainment window's canvas is asked to repaint.
class PaintCounter : public QObject {
 public:
  bool counting = false;
  long long events = 0;
  long long pixels = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (counting && e->type() == QEvent::Paint) {
      ++events;
      for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
        pixels += static_cast<long long>(r.width()) * r.height();
    }
    return false;
  }
};

struct Span {
  double cpu0 = 0;
  QElapsedTimer wall;
  void start() {
    cpu0 = bench::cpuSeconds();
    wall.start();
  }
  // Percent of one core since start, and the seconds it covered.
  std::pair<double, double> stop() const {
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    return {100.0 * (bench::cpuSeconds() - cpu0) / seconds, seconds};
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int idleSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fprintf(stderr, "arcade_bench: no display; measuring offscreen (use xvfb-run)\n");
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ui::qt::prepareQt();  // as the program does
  QApplication qapp(argc, argv);
  ui::qt::QtHost host;
  ui::Application app(host);
  host.attach(app);
  app.setTitle("Байтолов");
  audio::SilentAudio audio;
  core::Random random(1998);
  game::Game game(app, audio, random);
  core::GameState& state = game.state();
  auto& leisure = static_cast<game::LeisureWindow&>(*app.findForm("Form5"));

  QObject context;
  int status = 1;
  std::pair<double, double> idle{0, 0}, busy{0, 0};
  Span span;
  PaintCounter paints;
  QElapsedTimer clock;
  clock.start();
  std::vector<qint64> tickAt;  // when each tick's handler began, ns
  qint64 clickedAt = 0;

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QPoint centre = screen.center();

  // The floor under the game's figures: a bare 50 ms timer of the same kind in the same
  // process, once the game is over.
  constexpr std::size_t kBareTicks = 300;
  QTimer bare;
  bare.setTimerType(Qt::PreciseTimer);
  std::vector<qint64> bareAt;
  bool gameOver = false;

  auto report = [&] {
    const bool won = leisure.Label1.text() == "Ееес! Вы выиграли !" && !leisure.playing();
    const int ticks = static_cast<int>(tickAt.size());
    // The first tick sets the 50 ms period: lateness counts from the second.
    const std::vector<qint64> later(tickAt.begin() + std::min<std::size_t>(1, tickAt.size()),
                                    tickAt.end());
    const Lateness ticked = lateness(later, leisure::arcade::kTickMs);
    const Lateness floorTicks = lateness(bareAt, leisure::arcade::kTickMs);
    // No figures for work not done: the game ran to its win, the bare timer its whole run, and
    // most ticks of each were ticks, not stalls.
    if (!won || ticks != kWonTicks) {
      std::fprintf(stderr, "arcade_bench: the game did not run to its win (%d ticks, won %s)\n",
                   ticks, won ? "yes" : "no");
      return;
    }
    if (bareAt.size() != kBareTicks + 1 || ticked.late.size() < later.size() / 2 ||
        floorTicks.late.size() < kBareTicks / 2) {
      std::fprintf(stderr,
                   "arcade_bench: too few ticks to measure (game %zu stalls of %zu; bare timer "
                   "%zu of %zu ticks, %zu stalls)\n",
                   ticked.stalls.size(), later.size(), bareAt.size() - 1, kBareTicks,
                   floorTicks.stalls.size());
      return;
    }
    std::printf("platform %s, device pixel ratio %.1f, screen %dx%d\n",
                qPrintable(QGuiApplication::platformName()),
                QGuiApplication::primaryScreen()->devicePixelRatio(), screen.width(),
                screen.height());
    std::printf("ticks %d, won yes\n", ticks);
    std::printf("first-tick-ms %.2f after the click (the program's first game waits 1 s)\n",
                static_cast<double>(tickAt.front() - clickedAt) / 1e6);
    printLateness("tick-lateness-ms", ticked, " (each tick against the one before)");
    printLateness("bare-timer-lateness-ms", floorTicks,
                  " (a bare precise 50 ms timer after the game: the platform's floor)");
    // On a shared machine the platform's own lateness moves with the load; the game's share
    // is what it adds to it. A floor under a tenth of a millisecond counts as a tenth.
    const double floorP99 = std::max(0.1, percentile(floorTicks.late, 99));
    std::printf("tick-p99-vs-bare-timer %.2f (game p99 / bare timer p99)\n",
                percentile(ticked.late, 99) / floorP99);
    std::printf("game-cpu-percent %.2f over %.1f s\n", busy.first, busy.second);
    std::printf("idle-cpu-percent %.2f over %.1f s (entertainment window open, no game)\n",
                idle.first, idle.second);
    const QSize canvas = host.canvas(leisure).size();
    std::printf("repaint %lld paint events, %.0f px per tick of a %dx%d canvas (%d px)\n",
                paints.events, static_cast<double>(paints.pixels) / ticks, canvas.width(),
                canvas.height(), canvas.width() * canvas.height());
    status = 0;
  };
  QObject::connect(&bare, &QTimer::timeout, &context, [&] {
    bareAt.push_back(clock.nsecsElapsed());
    if (bareAt.size() < kBareTicks + 1) return;
    bare.stop();
    report();
    app.terminate();
  });

  // Every tick: note the time, then the player puts the cursor where the paddle should go.
  auto tick = leisure.Timer2.onTimer;
  leisure.Timer2.onTimer = [&] {
    const qint64 now = clock.nsecsElapsed();
    tickAt.push_back(now);
    const leisure::arcade::Field field{leisure.Label4.left(), leisure.Label4.top(),
                                       leisure.Panel2.left(), leisure.Panel2.width(),
                                       leisure.Panel3.top()};
    QCursor::setPos(leisure::testing::cursorToCatch(state, field), centre.y());
    tick();
    if (leisure.playing()) return;
    busy = span.stop();
    paints.counting = false;
    gameOver = true;
    bareAt.push_back(clock.nsecsElapsed());  // the bare timer's ticks count from its start
    bare.start(leisure::arcade::kTickMs);
  };

  auto startGame = [&] {
    idle = span.stop();
    state.Money = 100;
    // The cursor's travel is what counts: start from the middle of the screen.
    QCursor::setPos(centre);
    state.Cursor_Pos = {centre.x(), centre.y()};
    host.canvas(leisure).installEventFilter(&paints);
    paints.counting = true;
    span.start();
    clickedAt = clock.nsecsElapsed();
    app.click(leisure.Button3);
    QTimer::singleShot(60000, &context, [&] {
      if (gameOver) return;
      std::fprintf(stderr, "arcade_bench: timed out after %zu ticks\n", tickAt.size());
      status = 1;
      app.terminate();
    });
  };

  QTimer::singleShot(300, &context, [&] {
    for (char32_t ch : std::u32string(U"Тест"))
      app.keyPress(ch);
    QTimer::singleShot(300, &context, [&] {
      if (ui::Control* okey = app.findForm("Form18")->find("Button1")) app.click(*okey);
    });
    app.keyDown(ui::Key::Enter);  // the start guide; returns when it has closed
    QTimer::singleShot(300, &context, [&] {
      // Let the window settle, measure it idle, then play.
      QTimer::singleShot(2000, &context, [&] {
        span.start();
        QTimer::singleShot(idleSeconds * 1000, &context, startGame);
      });
      app.click(game.mainWindow().Panel14);  // the entertainment window; modal
    });
  });
  app.start();
  host.exec();
  return status;
}

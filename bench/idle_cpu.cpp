// What the game costs while the player does nothing: runs the real game in real windows past the
// name entry and the start guide, then measures over SECONDS (default 30) with only the game
// clock running:
//
//   bench_idle_cpu [SECONDS] [silent|music|quiet]
//
//   idle-cpu-percent   CPU time of the process over the window, in percent of one core
//   wakeups-per-s      context switches of all its threads per second; audio: SDL's thread alone
//   rss-mb, uss-mb     resident memory at the end (USS: the pages this process alone holds)
//   first-4s-cpu-s     CPU time of the process in its first four seconds
//   sound-load-cpu-s   CPU time of the process while the sound module loaded (sound modes)
//
// silent plays nothing. music loads the sound module at the first frame, as the program does,
// and lets tune 1 play; quiet loads it too and switches the music off from the menu, as a player
// would. The sound modes play the media the build wrote (they run in the build folder), and the
// benchmark fails instead of printing a figure when a step did not happen: the name entry, the
// clock, the media and SoundFont, the music sounding all through the window (music) or not at
// all, with the device at rest (quiet).
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/late_audio.h"
#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "main/main_window.h"
#include "process_stats.h"
#include "ui/model/application.h"
#include "ui/model/form.h"
#include "ui/qt/process_clock.h"
#include "ui/qt/qt_host.h"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "bench_idle_cpu: %s; no figure\n", why.c_str());
  std::fflush(stderr);
  std::_Exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  const std::string mode = argc > 2 ? argv[2] : "silent";
  if (mode != "silent" && mode != "music" && mode != "quiet")
    return fail("unknown mode " + mode + " (silent, music or quiet)");
  const bool sound = mode != "silent";
  ui::qt::msSinceProcessStart();
  if (sound) {
    app::prepareSoundLibraries();
    // The game finds its media in the working folder, where the build wrote them.
    if (::chdir(TYLVAREN_BUILD_DIR) != 0) return fail("cannot enter " TYLVAREN_BUILD_DIR);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ui::qt::prepareQt();  // as the program does
  QApplication qapp(argc, argv);
  ui::qt::QtHost host;
  ui::Application app(host);
  host.attach(app);
  app.setTitle("Байтолов");
  audio::SilentAudio silent;
  app::LateAudio late;
  audio::Audio& audio = sound ? static_cast<audio::Audio&>(late) : silent;
  core::Random random(1998);
  game::Game game(app, audio, random);
  QObject context;

  // The sound module follows the first frame, as in the program; its load is timed from there.
  double load_cpu0 = -1, load_cpu = -1;
  host.onFirstMainFrame = [&] {
    if (!sound || load_cpu0 >= 0) return;
    load_cpu0 = bench::cpuSeconds();
    late.load(TYLVAREN_BUILD_DIR "/libtylvaren_sound.so");  // built one folder up
    auto* poll = new QTimer(&context);
    QObject::connect(poll, &QTimer::timeout, &context, [&, poll] {
      if (auto s = late.stats(); s && s->ready) {
        load_cpu = bench::cpuSeconds() - load_cpu0;
        poll->stop();
      }
    });
    poll->start(20);
  };

  double first4 = -1;
  QTimer::singleShot(std::max(0, 4000 - static_cast<int>(ui::qt::msSinceProcessStart())), &context,
                     [&] { first4 = bench::cpuSeconds(); });

  double cpu0 = 0;
  int hours0 = 0;
  std::uint64_t audible0 = 0, blocks0 = 0;
  std::map<int, bench::ThreadSwitches> switches0;
  QElapsedTimer wall;

  auto finish = [&] {
    const double cpu = bench::cpuSeconds() - cpu0;
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const auto wakes = bench::wakeUps(switches0, bench::threadSwitches(), elapsed, "SDLAudio");
    const auto mem = bench::memory();
    const int hours = game.state().Total_Hours - hours0;
    if (hours < seconds - 2) fail("the clock ran " + std::to_string(hours) + " game hours");
    if (sound) {
      const auto s = late.stats();
      if (!s) fail("the sound module reports nothing");
      // The device takes buffers at the real pace (SDL's dummy driver a little slower on a busy
      // machine), and in music every one of them must have sounded.
      const double expected =
          elapsed * audio::EngineOptions{}.sample_rate / s->report.device_frames;
      const auto blocks = static_cast<double>(s->device_blocks - blocks0);
      const auto audible = static_cast<double>(s->audible_blocks - audible0);
      if (mode == "music" && (blocks < 0.75 * expected || audible < blocks - 2))
        fail("the music sounded in " + std::to_string(audible) + " of " + std::to_string(blocks) +
             " device buffers, about " + std::to_string(expected) + " due");
      if (mode == "quiet" && (blocks > 0 || !s->resting))
        fail("the sound went on with the music off");
      std::printf("sound: %s through %s, %.0f of %.0f device buffers sounding, %.0f due\n",
                  s->report.soundfont.c_str(), s->report.driver.c_str(), audible, blocks, expected);
      std::printf("sound-load-cpu-s %.3f\n", load_cpu);
    }
    std::printf("idle-cpu-percent %.3f\n", 100.0 * cpu / elapsed);
    std::printf("wakeups-per-s %.1f (audio %.1f)\n", wakes.all, wakes.matching);
    std::printf("rss-mb %.1f uss-mb %.1f\n", mem.rss_mb, mem.uss_mb);
    std::printf("first-4s-cpu-s %.3f\n", first4);
    std::printf("mode %s: %.1f ms of CPU over %.1f s; the clock ran %d game hours\n", mode.c_str(),
                cpu * 1000, elapsed, hours);
    std::fflush(stdout);
    app.terminate();
  };

  auto measure = [&] {
    if (sound) {
      const auto s = late.stats();
      if (!s || !s->ready) fail("the sound module did not load in time");
      if (s->report.soundfont.empty()) fail("no SoundFont, so no music");
      if (!s->report.missing.empty()) fail("media missing, first " + s->report.missing.front());
      audible0 = s->audible_blocks;
      blocks0 = s->device_blocks;
    }
    cpu0 = bench::cpuSeconds();
    hours0 = game.state().Total_Hours;
    switches0 = bench::threadSwitches();
    wall.start();
    QTimer::singleShot(seconds * 1000, &context, finish);
  };

  // After the intro tune has begun (three seconds in), a player types a name and presses Enter,
  // which stops it and starts tune 1; the start guide opens and is closed with "Okey".
  QTimer::singleShot(3500, &context, [&] {
    for (char32_t ch : std::u32string(U"Тест"))
      app.keyPress(ch);
    QTimer::singleShot(300, &context, [&] {
      ui::Form* guide = app.findForm("Form18");
      ui::Control* okey = guide ? guide->find("Button1") : nullptr;
      if (okey == nullptr || !app.click(*okey)) fail("the start guide did not take Okey");
      QTimer::singleShot(200, &context, [&] {
        if (!app.modalStack().empty()) fail("a dialog is still open");
        if (mode == "quiet" && (!app.menuCommand(game.mainWindow().N6) || game.state().Music_On))
          fail("the music did not switch off");
        // Long enough for a stopped tune to fade and its synth to go quiet.
        QTimer::singleShot(2500, &context, measure);
      });
    });
    app.keyDown(ui::Key::Enter);
  });
  app.start();
  host.exec();
  return 0;
}

// CPU the game costs while the player does nothing: runs the real game in real windows past
// the name entry and the start guide, then measures the process's CPU time over N seconds
// (default 60) with only the game clock running, and prints it as a percentage of one core.
//
//   bench_idle_cpu [SECONDS] [silent|music|quiet]
//
// silent (the default) plays nothing; music loads the sound engine and lets tune 1 play;
// quiet loads the engine and switches the music off from the menu, as a player would.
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
#include "process_cpu.h"
#include "ui/model/application.h"
#include "ui/model/form.h"
#include "ui/qt/qt_host.h"

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication qapp(argc, argv);
  ui::qt::QtHost host;
  ui::Application app(host);
  host.attach(app);
  app.setTitle("Байтолов");
  const std::string mode = argc > 2 ? argv[2] : "silent";
  audio::SilentAudio silent;
  app::LateAudio sound;
  audio::Audio& audio = mode == "silent" ? static_cast<audio::Audio&>(silent) : sound;
  if (mode != "silent") sound.load();
  core::Random random(1998);
  game::Game game(app, audio, random);

  QObject context;
  int status = 1;
  double cpu0 = 0;
  int hours0 = 0;
  QElapsedTimer wall;
  auto measure = [&] {
    cpu0 = cpuSeconds();
    hours0 = game.state().Total_Hours;
    wall.start();
    QTimer::singleShot(seconds * 1000, &context, [&] {
      const double cpu = cpuSeconds() - cpu0;
      const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
      std::printf("idle-cpu-percent %.3f\n", 100.0 * cpu / elapsed);
      std::printf("cpu %.1f ms over %.1f s; the clock ran %d game hours\n", cpu * 1000, elapsed,
                  game.state().Total_Hours - hours0);
      status = game.state().Total_Hours > hours0 ? 0 : 1;  // the clock must have been running
      app.terminate();
    });
  };
  QTimer::singleShot(300, &context, [&] {
    for (char32_t ch : std::u32string(U"Тест"))
      app.keyPress(ch);
    QTimer::singleShot(300, &context, [&] {
      ui::Form* guide = app.findForm("Form18");
      if (ui::Control* okey = guide ? guide->find("Button1") : nullptr) app.click(*okey);
    });
    app.keyDown(ui::Key::Enter);  // the start guide; returns when it has closed
    if (mode == "quiet") app.menuCommand(game.mainWindow().N6);
    // Let the start-up settle (the intro tune's timer ends after three seconds).
    QTimer::singleShot(3500, &context, measure);
  });
  app.start();
  host.exec();
  return status;
}

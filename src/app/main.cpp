// The program: the game of Байтолов in real windows.
#include <stdlib.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/command_line.h"
#include "audio/common/silent_audio.h"
#ifdef TYLVAREN_HAVE_AUDIO
#include "app/late_audio.h"
#endif
#include "core/random.h"
#include "game/game.h"
#include "game/replay_game.h"
#include "ui/model/application.h"
#include "ui/qt/process_clock.h"
#include "ui/qt/qt_host.h"
#include "ui/replay/recorder.h"

int main(int argc, char** argv) {
  ui::qt::msSinceProcessStart();  // starts the fallback clock as early as possible
  app::Options options = app::parseOptions(argc, argv, std::getenv("TYLVAREN_RECORD"));
  // A new game from the menu starts another program, which must not write over this recording.
  ::unsetenv("TYLVAREN_RECORD");
  if (!options.error.empty()) {
    std::fprintf(stderr,
                 "tylvaren: %s\nusage: tylvaren [--record FILE]\n"
                 "       tylvaren --replay FILE [--save-to FILE.sav] [--files DIR]\n",
                 options.error.c_str());
    return 2;
  }
  if (!options.replay.empty()) return app::runReplay(options);  // headless: no Qt at all
  std::unique_ptr<ui::replay::Recorder> recorder;
  if (!options.record.empty()) {
    recorder = std::make_unique<ui::replay::Recorder>(options.record);
    if (!recorder->ok()) {
      std::fprintf(stderr, "tylvaren: cannot record the game: %s\n", recorder->error().c_str());
      return 2;
    }
  }
#ifdef TYLVAREN_HAVE_AUDIO
  app::prepareSoundLibraries();  // before any thread: it changes the environment
#endif
  ui::qt::prepareQt();  // fonts load on a worker while the game is made
  // The menus are the window's own, drawn in the era's look; a desktop-wide menu bar would take
  // them away, and asking the session bus for one can block the first window.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  int qtArgc = static_cast<int>(options.rest.size()) - 1;
  QApplication qapp(qtArgc, options.rest.data());  // what is left of the command line is Qt's
  // Lets the desktop match the window to its entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TYLVAREN_APP_ID));

  // The artwork is drawn once and kept: later starts take it from the user's cache folder.
  ui::qt::QtHost host(ui::qt::Pictures::defaultDiskCache());
  ui::Application app(host);
  host.attach(app);
  app.setTitle("Байтолов");
  if (recorder) app.setJournal(recorder.get());

#ifdef TYLVAREN_HAVE_AUDIO
  auto sound = std::make_unique<app::LateAudio>();
  app::LateAudio* late = sound.get();
  std::unique_ptr<audio::Audio> audio = std::move(sound);
#else
  std::unique_ptr<audio::Audio> audio = std::make_unique<audio::SilentAudio>();
#endif

  // Start-up benchmark: report when the first frame of the main window is on the screen.
  const bool quitAfterFirstFrame = std::getenv("TYLVAREN_QUIT_AFTER_FIRST_FRAME") != nullptr;
  host.onFirstMainFrame = [&] {
#ifdef TYLVAREN_HAVE_AUDIO
    late->load();  // the sound follows the first frame, off the GUI thread
#endif
    if (quitAfterFirstFrame) {
      std::fprintf(stderr, "first-frame-ms %.0f\n", ui::qt::msSinceProcessStart());
      // "fast": leave at once, so that a whole-process timing is the time to the first frame.
      if (std::string_view(std::getenv("TYLVAREN_QUIT_AFTER_FIRST_FRAME")) == "fast") {
        std::fflush(stderr);
        std::_Exit(0);
      }
      app.terminate();
    }
  };

  core::Random random;
  game::seedFromClock(random, app);
  game::Game game(app, *audio, random);
  app.start();
  const int status = host.exec();  // returns when the main window has closed
  if (recorder && !recorder->ok()) {
    std::fprintf(stderr, "tylvaren: the recording is incomplete: %s\n", recorder->error().c_str());
  }
  app.setJournal(nullptr);
  return status;
}

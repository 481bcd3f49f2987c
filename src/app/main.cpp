// The program: the game of Байтолов in real windows.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "audio/common/silent_audio.h"
#ifdef TYLVAREN_HAVE_AUDIO
#include "audio/engine/system_audio.h"
#endif
#include "core/random.h"
#include "main/game.h"
#include "ui/model/application.h"
#include "ui/qt/process_clock.h"
#include "ui/qt/qt_host.h"

int main(int argc, char** argv) {
  ui::qt::msSinceProcessStart();  // starts the fallback clock as early as possible
  QApplication qapp(argc, argv);  // the game reads no command line of its own
  QCoreApplication::setApplicationName(QStringLiteral("Байтолов"));

  ui::qt::QtHost host;
  ui::Application app(host);
  host.attach(app);
  app.setTitle("Байтолов");

  // Start-up benchmark: report when the first frame of the main window is on the screen.
  if (std::getenv("TYLVAREN_QUIT_AFTER_FIRST_FRAME")) {
    host.onFirstMainFrame = [&app] {
      std::fprintf(stderr, "first-frame-ms %.0f\n", ui::qt::msSinceProcessStart());
      app.terminate();
    };
  }

#ifdef TYLVAREN_HAVE_AUDIO
  std::unique_ptr<audio::Audio> audio = audio::createSystemAudio();
#else
  std::unique_ptr<audio::Audio> audio = std::make_unique<audio::SilentAudio>();
#endif
  core::Random random;  // seeded from the system clock
  game::Game game(app, *audio, random);
  app.start();
  return host.exec();  // returns when the main window has closed
}

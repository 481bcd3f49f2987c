/*
 * Runs a recorded game through its events, to the end or to a stop, and gathers the final state in
 * several forms. The journal is set before the game is made, because seedFromClock asks the
 * application for the seed.
 */
#include "game/replay_game.h"

#include "audio/common/silent_audio.h"
#include "game/game.h"
#include "main/main_window.h"
#include "save/save_format.h"
#include "ui/virtual/virtual_host.h"

namespace game {

void seedFromClock(core::Random& random, ui::Application& app) {
  random.seed(app.seed(core::Random::clockSeed()));
  // The lambda holds app by reference, so app must outlive random's use of it.
  random.setSeedSource([&app] { return app.seed(core::Random::clockSeed()); });
}

ReplayResult replayGame(std::vector<ui::replay::Entry> entries, const std::string& filesDir,
                        const std::function<std::optional<std::string>(Game&)>& check) {
  ReplayResult out;
  ui::VirtualHost host;
  ui::Application app(host);
  host.attach(app);
  app.setTitle("Байтолов");
  ui::replay::Replayer replayer(std::move(entries), filesDir);
  app.setJournal(&replayer);
  audio::SilentAudio audio;
  core::Random random;
  std::optional<Game> game;
  // Made on the game's side of the host, as the program makes it on its own thread.
  host.run([&] {
    seedFromClock(random, app);
    game.emplace(app, audio, random);
    app.start();
  });
  std::function<std::optional<std::string>()> afterEach;
  if (check) afterEach = [&] { return check(*game); };
  out.stop = replayer.play(app, host, afterEach);
  // Entries left over also count as a stop: with 10 entries and 8 used, the result still carries
  // one.
  if (!out.stop && replayer.used() < replayer.size()) out.stop = replayer.stopped();
  const core::MenuMarks marks = game->mainWindow().menuMarks();
  out.state = game->state();
  out.lines = save::formatLines(out.state, marks);
  out.saveFile = save::encodeFile(out.state, marks).bytes;
  // The replayer is destroyed before app, so app must let go of the pointer first.
  app.setJournal(nullptr);
  host.shutdown();
  return out;
}

}  // namespace game

// A recorded game played again: a fresh game on the virtual host, with silent sound, fed the
// replay's events in their order; what it ends with is the game's 101 save lines.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/random.h"
#include "ui/model/application.h"
#include "ui/replay/replayer.h"

namespace game {

class Game;

// Seeds the game's random numbers from the clock through the application, so that a replay
// records the seed and every later re-seed, and takes them back from the file when replayed.
void seedFromClock(core::Random& random, ui::Application& app);

struct ReplayResult {
  std::optional<ui::replay::Stop> stop;  // where and why the replay stopped before its end
  std::vector<std::string> lines;        // the final game's 101 save lines, in UTF-8
  std::string saveFile;                  // the same as a save file; empty if it cannot be one
  core::GameState state;
};

// Files the recorded game saved or loaded are mapped into filesDir, which must exist. The
// check, when given, runs after every event; a text it returns stops the replay there.
ReplayResult replayGame(std::vector<ui::replay::Entry> entries, const std::string& filesDir,
                        const std::function<std::optional<std::string>(Game&)>& check = {});

}  // namespace game

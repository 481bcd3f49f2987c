// The soak: game after game played by the random player on the virtual host, with every field
// of the game record checked after every player event and every game second, and every game
// saved through the menu checked against its file and against the game loaded from it. A lost,
// won or abandoned game starts the next one. Seeded: the same options play the same games.
// SOAK_TRACE=1 prints every event; SOAK_KEEP_SAVES=DIR keeps every checked save file in DIR.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {
class MainWindow;
}

namespace testing_support {

struct Action;

struct SoakOptions {
  std::uint64_t seed = 1;
  // The first game to play: a fault's report names its game, which is played again from here.
  int firstGame = 0;
  // Game hours to play in all, over as many games as it takes.
  std::int64_t hours = 100'000;
  // A game still running after this many game hours is given up for a fresh one.
  int longestGame = 300'000;
  // Where saved games go; empty plays without saving.
  std::string saveFolder;
  // Called after every game.
  std::function<void(const struct SoakReport&)> onGameEnd;
};

struct SoakReport {
  std::int64_t hours = 0;    // game hours played, all games together
  std::int64_t actions = 0;  // player events delivered
  std::int64_t refused = 0;  // events the program turned down although they looked possible
  std::int64_t checks = 0;   // times the whole record was checked
  int games = 0;
  int bankrupt = 0;
  int depressed = 0;
  int won = 0;    // reached "Агент ФБР"
  int ended = 0;  // the player closed the program (new game, exit)
  int givenUp = 0;
  int saves = 0;
  int loads = 0;
  // Player events by the window that took them ("Form1" when no dialog was open).
  std::map<std::string, std::int64_t> eventsByWindow;
  // Each fault names the game's seed, what was wrong and the player's last events.
  std::vector<std::string> faults;
};

SoakReport soak(const SoakOptions& options);

// What a player in the middle of a game does not do: close the program, start a new game, ask
// to quit or confirm it (asked anyway, such a player answers "Нет"). A lost game's own buttons
// stay open to such a player.
bool quitsTheGame(game::MainWindow& main, const Action& action);

// The seed of game number `game` (from 0) of a soak seeded with `seed`: a fault report names it
// so that the one game can be played again.
std::uint64_t gameSeed(std::uint64_t seed, int game);

}  // namespace testing_support

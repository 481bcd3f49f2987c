// The arcade: a ball, a paddle that follows the mouse and a ceiling that creeps down, all pixel
// arithmetic on the places of three controls. One tick is a pure step of the game's variables,
// the cursor and the random draw; the window puts the result on its controls.
#pragma once

#include <functional>

#include "core/game_state.h"
#include "core/random.h"

namespace leisure::arcade {

inline constexpr int kPrice = 30;
inline constexpr int kTickMs = 50;

// Where the three moving controls stand, in the field's own coordinates.
struct Field {
  int ballLeft = 0;
  int ballTop = 0;
  int paddleLeft = 51;  // not reset between games: each starts where the last one ended
  int paddleWidth = 46;
  int ceilingTop = 5;
};

// The field's geometry.
inline constexpr int kPaddleTop = 87;
inline constexpr int kCeilingStart = 5;
inline constexpr int kStartWidth = 46;
inline constexpr int kRightLimit = 200;  // the paddle's right edge stops here ...
inline constexpr int kLeftLimit = 2;     // ... and its left edge here
inline constexpr int kRightWall = 185;   // the ball turns when its left passes these
inline constexpr int kLeftWall = 4;
inline constexpr int kFloor = 84;     // a falling ball whose top passes this is lost
inline constexpr int kCatchTop = 72;  // the paddle catches a falling ball whose top passes this
// The shrink cycle: every 31st tick the paddle loses 2 pixels (1 each side) and the ceiling
// comes down a pixel; half-way through the cycle the ceiling comes down once more.
inline constexpr int kCycle = 30;
inline constexpr int kMidCycle = 15;
inline constexpr int kShrink = 2;
inline constexpr int kWinWidth = 2;  // narrower than this, the paddle is gone: won
// Once in 200 ticks the ball swerves sideways.
inline constexpr int kSwerveOdds = 200;
inline constexpr int kSwerveHit = 3;

// Left and Right move the paddle as this much travel of the mouse would, on the next tick.
inline constexpr int kKeyStep = 8;

enum class Outcome { Playing, Won, Lost };

struct Tick {
  Outcome outcome = Outcome::Playing;
  int bounces = 0;  // walls, ceiling and paddle: one click each
};

// Starts a game: false, changing nothing, with less than 30$. Takes the money, sets the ball's
// steps and the paddle's width, raises the ceiling and draws the ball's place.
bool start(core::GameState& state, Field& field, core::Random& random);

// One tick of the timer. `cursor` is the mouse cursor on the screen now; `swerveDraw` gives a
// number below kSwerveOdds and is asked only while the game goes on.
Tick step(core::GameState& state, Field& field, core::Point cursor,
          const std::function<int()>& swerveDraw);

struct Reward {
  bool moodUp;
  int points;
};

// A won game: the mood one step up; already at the best mood, 2 points one time in four.
Reward win(core::GameState& state, core::Random& random);

}  // namespace leisure::arcade

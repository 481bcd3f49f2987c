// A player who never misses: where the paddle should stand for the ball, and the cursor that
// puts it there on the next tick.
#pragma once

#include <algorithm>

#include "core/game_state.h"
#include "leisure/arcade_rules.h"

namespace leisure::testing {

// The paddle's left that centres its catching span on the ball, within the field.
inline int paddleLeftFor(int ballLeft, int paddleWidth) {
  return std::clamp(ballLeft - (paddleWidth - 14) / 2, arcade::kLeftLimit,
                    arcade::kRightLimit - paddleWidth);
}

// The cursor's x for the next tick: the paddle moves by the cursor's travel since the last.
inline int cursorToCatch(const core::GameState& s, const arcade::Field& f) {
  return s.Cursor_Pos.x + paddleLeftFor(f.ballLeft, s.Paddle_Width) - f.paddleLeft;
}

// The cursor's x for the next tick that sends the paddle to the far side of the ball.
inline int cursorToMiss(const core::GameState& s, const arcade::Field& f) {
  const int away = f.ballLeft < 100 ? arcade::kRightLimit - s.Paddle_Width : arcade::kLeftLimit;
  return s.Cursor_Pos.x + away - f.paddleLeft;
}

}  // namespace leisure::testing

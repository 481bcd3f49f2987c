#include "leisure/arcade_rules.h"

#include <cmath>
#include <string>

#include "core/ladders.h"

namespace leisure::arcade {

bool start(core::GameState& state, Field& field, core::Random& random) {
  if (state.Money < kPrice) return false;
  state.Idle_Hours = 0;
  field.ceilingTop = kCeilingStart;
  state.Money -= kPrice;
  state.Ball_DX = 2;
  state.Ball_DY = 2;
  state.Ball_Speed = 2;
  state.Paddle_Width = kStartWidth;
  state.Arcade_Tick = 0;
  field.ballLeft = 20 + random.below(150);
  field.ballTop = 8 + random.below(50);
  return true;
}

Tick step(core::GameState& s, Field& f, core::Point cursor,
          const std::function<int()>& swerveDraw) {
  Tick tick;
  ++s.Arcade_Tick;
  s.Cursor_Prev_X = s.Cursor_Pos.x;
  s.Cursor_Pos = cursor;
  // The paddle follows the cursor's travel since the last tick, wherever on the screen it is.
  // Reckoned in doubles, so that no cursor jump can overflow before the clamp.
  s.Paddle_Shift = static_cast<double>(s.Cursor_Pos.x) - s.Cursor_Prev_X;
  double left = f.paddleLeft + std::nearbyint(s.Paddle_Shift);
  if (left > kRightLimit - s.Paddle_Width) left = kRightLimit - s.Paddle_Width;
  if (left < kLeftLimit) left = kLeftLimit;
  f.paddleLeft = static_cast<int>(left);

  if (s.Arcade_Tick > kCycle) {
    s.Paddle_Width -= kShrink;
    f.ceilingTop += 1;
    f.paddleLeft += 1;  // shrinks about its middle
    s.Arcade_Tick = 0;
  }
  if (s.Arcade_Tick == kMidCycle) f.ceilingTop += 1;
  if (s.Paddle_Width < kWinWidth) {
    tick.outcome = Outcome::Won;
    return tick;
  }
  f.paddleWidth = s.Paddle_Width;

  if (swerveDraw() == kSwerveHit) s.Ball_DX = -s.Ball_DX;
  auto move = [&] {
    f.ballLeft += s.Ball_DX;
    f.ballTop += s.Ball_DY;
  };
  move();
  if (f.ballLeft > kRightWall) {
    s.Ball_DX = -s.Ball_Speed;
    move();
    ++tick.bounces;
  }
  if (f.ballLeft < kLeftWall) {
    s.Ball_DX = s.Ball_Speed;
    move();
    ++tick.bounces;
  }
  if (f.ballTop < f.ceilingTop + 1) {
    s.Ball_DY = s.Ball_Speed;  // down, whichever way it was going
    move();
    ++tick.bounces;
  }
  // The floor before the paddle: below the floor line the paddle no longer saves the ball.
  if (f.ballTop > kFloor && s.Ball_DY == s.Ball_Speed) {
    s.Ball_DY = -s.Ball_Speed;
    move();
    tick.outcome = Outcome::Lost;
  }
  if (f.ballTop > kCatchTop && f.ballLeft > f.paddleLeft - 9 &&
      f.ballLeft < f.paddleLeft + s.Paddle_Width - 5 && s.Ball_DY == s.Ball_Speed) {
    s.Ball_DY = -s.Ball_Speed;
    move();
    ++tick.bounces;
  }
  return tick;
}

Reward win(core::GameState& state, core::Random& random) {
  state.Idle_Hours = 0;
  if (state.Emoc == core::kMoods.front()) {
    const int points = random.below(4) == 2 ? 2 : 0;
    state.Bonus += points;
    return {false, points};
  }
  state.Emoc = std::string(core::moodUp(state.Emoc));
  return {true, 0};
}

}  // namespace leisure::arcade

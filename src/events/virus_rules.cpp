/*
 * Applies the attack's rules to the game state and hands back texts and flags for a window to
 * show. ignore and kill record the player's choice, tick counts Virus_Count past 4, and endAttack
 * clears the count for the next attack.
 */
#include "events/virus_rules.h"

#include "core/ladders.h"
#include "core/rounding.h"

namespace events::virus {

namespace {

// Replaces the mood `from` by `to`, and nothing else.
void moodStep(core::GameState& s, std::string_view from, std::string_view to) {
  if (s.Emoc == from) s.Emoc = to;
}

}  // namespace

Ignored ignore(core::GameState& s, core::Random& random) {
  Ignored result{Damage::Software, 0, {}};
  // The draw comes first, so one random number is used up even when there is no BBS to lose.
  if (random.below(3) == 1 && core::owned(s.BBS)) {
    result.damage = Damage::Bbs;
    result.text = "Вирус грохнул вашу BBS !";
    s.BBS = core::kNone;
    s.Bonus -= 1;
    moodStep(s, "Отличное", "Хорошее");
  } else {
    // An odd amount gives a half: 5 makes 2.5, which rounds to the even 2 and leaves 3.
    result.eaten = core::roundHalfEven(s.Soft * 0.5);
    s.Soft -= result.eaten;
    result.text = eatenText(result.eaten);
    // Good first, then excellent: one step down at most.
    moodStep(s, "Хорошее", "Нормальное");
    moodStep(s, "Отличное", "Хорошее");
  }
  s.Virus_Click_Close = true;
  s.Virus_Closing = true;
  return result;
}

Kill kill(core::GameState& s) {
  if (!core::owned(s.Anti_Virus)) return {false, "Дык нет у вас антивируса!", 48};
  s.Virus_Click_Close = true;
  // Starting from 3, the second tick reaches 5 and closes; after ignore, counting from 0, it takes
  // five.
  s.Virus_Count = 3;
  if (s.Anti_Virus == "Хакерский") return {true, "Ты где такой антивирус достал ?", 17};
  return {true, "Староват антивирус, ну да ладно", 17};
}

bool tick(core::GameState& s, bool killed) {
  if (killed || s.Virus_Closing) ++s.Virus_Count;
  return s.Virus_Count > 4;
}

void endAttack(core::GameState& s) {
  s.Virus_Count = 0;
  s.Virus_Closing = false;
  s.Virus_Attack = false;
}

void click(core::GameState& s) {
  if (!s.Virus_Click_Close) return;
  s.Virus_Count = 5;
  s.Virus_Click_Close = false;
}

int punish(core::GameState& s) {
  const int eaten = s.Soft;
  s.Soft = 0;
  if (core::moodIndex(s.Emoc) <= core::moodIndex("Нормальное")) s.Emoc = core::moodDown(s.Emoc);
  return eaten;
}

std::string eatenText(int megabytes) {
  return "Вирус пожрал " + std::to_string(megabytes) + "Mb софта";
}

std::string_view blinkCaption(std::string_view current) {
  return current == kCaption ? std::string_view{} : kCaption;
}

}  // namespace events::virus

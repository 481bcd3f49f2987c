// The virus attack's rules: ignoring the virus or killing it, the count towards the dialog's
// own close, and the price of closing it any other way.
#pragma once

#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/random.h"

namespace events::virus {

inline constexpr std::string_view kCaption = "Внимание !";
inline constexpr std::string_view kAttacked = "атаковал ваш компьютер !";
inline constexpr std::string_view kKilled = "обнаружен и уничтожен !";
inline constexpr std::string_view kAsk = "Что делать то будем ?";
inline constexpr int kAskLeft = 58;
// What the question line reads after the dialog's own closing step: any other close is a
// forced one.
inline constexpr std::string_view kRegularClose = ".";

enum class Damage { Bbs, Software };

struct Ignored {
  Damage damage;
  int eaten;         // megabytes of software eaten; 0 when the BBS went
  std::string text;  // the question line's new text
};

// "Хрен с ним": the virus destroys the own BBS (one time in three, when there is one) or eats
// half the software; the mood falls one step at most. The dialog then counts to its close.
Ignored ignore(core::GameState& state, core::Random& random);

struct Kill {
  bool killed;  // false: there is no antivirus and the player has to choose again
  std::string_view text;
  int left;  // where the question line moves
};

// "Убить гада": any antivirus at all kills the virus, and the dialog closes soon.
Kill kill(core::GameState& state);

// One 700 ms tick while the dialog counts (`killed`: the virus line reads kKilled). True when
// the closing step is due.
bool tick(core::GameState& state, bool killed);

// The closing step: the attack is over.
void endAttack(core::GameState& state);

// A click on the dialog after a choice closes it at the next tick; before one it does nothing.
void click(core::GameState& state);

// Closed by the window's close command before its own closing step: the virus eats all the
// software and the mood falls one step, except from the two worst. Returns the megabytes eaten.
int punish(core::GameState& state);

// "Вирус пожрал 3Mb софта".
std::string eatenText(int megabytes);

// The caption blinks: empty after "Внимание !", "Внимание !" after anything else.
std::string_view blinkCaption(std::string_view current);

}  // namespace events::virus

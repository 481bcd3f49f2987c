// The machinery every break-in shares: the opening of an attack, the modem's dial-up, the
// program browser, the countdown and what leaving the attack does to the player's rank.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "hacking/targets.h"

namespace hacking::attack {

// `Attack_Stage` values every script knows; the stages between belong to each target.
inline constexpr int kIdle = 0;      // nothing running: no active target, or the attack is over
inline constexpr int kPassword = 1;  // connected; the password wants program 1
inline constexpr int kCaught = 5;

// One attack from its start: counters and flags cleared, the browser on program 1 when the
// player has it, and the password stage when a target waits.
void open(core::GameState& state);

// The target whose name and address the window shows: the last active one, should a file
// from elsewhere hold more than one; none when no target waits.
const HackTarget* shownTarget(const core::GameState& state);

// --- Dial-up: one step every 100 ms ---

// What one step of the dial-up changes: one of the modem's lines (`Label1`, `Label2`, `Label3`
// or `Label10`) appears or reads a new text; at the prompt the script takes over.
struct DialStep {
  int label = 0;  // 0: nothing changes
  bool show = false;
  std::optional<std::string> text = {};
  bool prompt = false;
};

// The number the modem dials: three pairs of digits.
inline constexpr std::string_view kPhoneNumber = "33-71-98";
inline constexpr std::string_view kConnecting = "Соединение с Интернетом...";
inline constexpr std::string_view kDialCommand = "ATDT";

// Advances `Dial_Step` and tells what the new step shows. At the prompt the script takes
// over, and a program clicked during the dial-up is forgotten.
DialStep dialStep(core::GameState& state);

// --- Program browser over the owned programs, catalogue order ---

inline constexpr std::string_view kNoPrograms = "Нет программ";

void browseForward(core::GameState& state);
void browseBack(core::GameState& state);
void runProgram(core::GameState& state);
// What the program button reads for the program in the browser.
std::string_view programCaption(const core::GameState& state);
// The player has run program `number` and not browsed away since.
bool ran(const core::GameState& state, int number);

// What the password box says when it gets the focus.
std::string_view passwordBoxText(const core::GameState& state);

// --- Countdown ---

// `Label7`'s row of full stops at countdown tick `tick` of limit 40 or 20, or nothing when the
// row stays as it is.
std::optional<std::string_view> countdownDots(int limit, int tick);

// --- Leaving ---

// Professional tasks not won are forgotten; beginner tasks stay offered.
void forgetUnfinished(core::GameState& state);

// "Сисадмин", "Хакер" or "Агент ФБР".
bool seniorRank(const core::GameState& state);

// All five professional tasks done by somebody below "Сисадмин": leaving may promote.
bool promotionsOpen(const core::GameState& state);
inline constexpr std::string_view kSysadminMessage1 = "Вы достигли статуса";
inline constexpr std::string_view kSysadminMessage2 = "Сисадмина! Поздравляю !";
// The "Сисадмин" promotion, given once in a program run (`Sysadmin_Given`).
void promoteToSysadmin(core::GameState& state);
// A cool enough player on the top system goes on to "Хакер" at once.
bool hackerDue(const core::GameState& state);
void promoteToHacker(core::GameState& state);

// "Смыться", in the order the window shows it, a promotion's dialog coming between the two
// steps: first the unfinished tasks are forgotten and, once in a program run, all tasks done
// bring "Сисадмин" ...
struct Leaving {
  bool promotionsOpen = false;  // then `settleStanding` follows
  bool sysadmin = false;        // promoted to "Сисадмин" now
};
Leaving leave(core::GameState& state);
// ... then the hacker standing follows the coolness, and true when it made a "Хакер".
bool settleStanding(core::GameState& state);

}  // namespace hacking::attack

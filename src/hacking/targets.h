// The nine break-in targets as data, and the one script engine that plays any of them.
//
// A target is a row: the programs its stages want, the countdown of a stage, what its final
// stage asks (a money choice or a download), the lines each step writes, its reward and its
// penalty. `Attack_Stage` counts the program steps from 1, then the final stage if any, then
// the success; 5 is always the catch.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace hacking {

// One line of the attack screen: `Label1`..`Label9`, its new text, and the top it moves to
// (0: it stays where it is). A line written is also shown.
struct Line {
  int label = 0;
  std::string_view text = {};
  int top = 0;
};

// A program that ends a step, and what running it writes. A trap program gets the player
// caught instead.
struct Run {
  int program = 0;
  std::span<const Line> lines = {};
  bool trap = false;
};

// The key buttons a finished step puts up: captions of `Key1`..`Key3`, empty for a key that
// stays hidden. The download button is `Key3`, moved and widened.
struct Keys {
  std::array<std::string_view, 3> captions = {};
  bool download = false;
};

struct Step {
  std::span<const Run> runs = {};
  int limit = 0;  // countdown in 500-ms ticks; 0 for none
  const Keys* keys = nullptr;
};

enum class Finish { None, MoneyChoice, Download };

// The answer to a key of the money choice; a choice that pays ends it.
struct Answer {
  std::string_view text;  // `Label9`
  int money = 0;
};

struct Reward {
  int money = 0;
  int cool = 0;
  int bonus = 0;
  bool bonusNeedsRank = false;             // points only for a "Сисадмин" or better
  bool core::GameState::*grant = nullptr;  // a flag the success sets
  std::string_view antivirus = {};         // the antivirus the success installs
  std::span<const Line> lines = {};
};

struct Penalty {
  int fine = 0;
  int cool = 0;
  std::span<const Line> lines = {};
  bool eatsSoftware = false;  // the virus gnaws at the player's system and software
};

struct HackTarget {
  std::string_view name = {};     // `Panel2`
  std::string_view address = {};  // `Label2`
  int core::GameState::*state = {};
  int core::GameState::*done = {};  // professional tasks only
  std::span<const Step> steps = {};
  Finish finish = Finish::None;
  std::span<const Answer> answers = {};  // the money choice, `Key1`..`Key3`
  int downloadStep = 0;                  // gauge percent per tick
  Line downloaded = {};                  // written when the gauge is full
  Reward reward = {};
  Penalty penalty = {};
};

inline constexpr std::size_t kTargetCount = 9;
// The firm of beginner task 1: the address the attack window is designed with.
inline constexpr std::string_view kFirmAddress = "http://www.foolcorp.com";

// Beginner tasks 1..4, then professional tasks 1..5: the order scripts run in.
std::span<const HackTarget> targets();

// The first active target (state 1), or nullptr.
const HackTarget* activeTarget(const core::GameState& state);

// The stage of a target's success.
int successStage(const HackTarget& target);

// What `Soft` becomes when the network virus has eaten some of it.
int gnawedSoft(int soft);

// The download gauge: the window shows it, the script fills it.
struct Download {
  bool shown = false;
  int progress = 0;
};

enum class Outcome { Running, Won, Caught };

// What one script tick did, for the window to show.
struct ScriptTick {
  std::vector<Line> lines;  // in order: a later line may overwrite an earlier one
  bool click = false;       // the countdown ticked
  const Keys* keys = nullptr;
  bool downloadStarted = false;  // the gauge appears and the download button goes grey
  Outcome outcome = Outcome::Running;
  bool moneyChanged = false;
  bool hackerAntivirus = false;  // the hacker's antivirus is installed
  bool systemWiped = false;      // "Windows 3.11" is gone and may be installed again
  bool softChanged = false;
};

// One 500-ms tick of the script of every active target.
ScriptTick runScripts(core::GameState& state, Download& download);

}  // namespace hacking

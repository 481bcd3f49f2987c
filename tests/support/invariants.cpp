#include "support/invariants.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "computer/shop_rules.h"
#include "computer/software_rules.h"
#include "core/ladders.h"
#include "hacking/programs.h"
#include "save/save_format.h"

namespace testing_support {

namespace {

using core::GameState;
using IntField = std::int32_t GameState::*;

// --- Integer fields: a closed range each -------------------------------------------------

struct IntRange {
  const char* name;
  IntField field;
  std::int64_t lo;
  std::int64_t hi;
};

constexpr std::int64_t kUp = INT32_MAX;

// Only the fields the save file does not hold: the save table states the domains of the others.
constexpr IntRange kIntRanges[] = {
    {"Intro_Count", &GameState::Intro_Count, 0, 3},
    {"Dial_Count", &GameState::Dial_Count, 0, kUp},
    {"Dial_Target", &GameState::Dial_Target, 0, 139},
    {"Attack_Ticks", &GameState::Attack_Ticks, 0, kUp},
    {"Dial_Step", &GameState::Dial_Step, 0, kUp},
    {"Virus_Count", &GameState::Virus_Count, 0, 5},
    {"Paddle_Width", &GameState::Paddle_Width, 0, 46},
    {"Arcade_Tick", &GameState::Arcade_Tick, 0, 31},
};

// --- Integer fields: a set of values each -------------------------------------------------

struct IntSet {
  const char* name;
  IntField field;
  std::array<int, 6> values;
  int count;
};

constexpr IntSet kIntSets[] = {
    // Zero until the first arcade game.
    {"Ball_DX", &GameState::Ball_DX, {0, -2, 2}, 3},
    {"Ball_DY", &GameState::Ball_DY, {0, -2, 2}, 3},
    {"Ball_Speed", &GameState::Ball_Speed, {0, 2}, 2},
};

// --- Ladders, for what only goes forward ---------------------------------------------------

// Nothing, or a rung of the shop's ladder.
std::vector<std::string_view> shopLevels(computer::shop::Item item) {
  std::vector<std::string_view> levels = {core::kNone};
  for (const computer::shop::Step& step : computer::shop::ladder(item).steps)
    levels.push_back(step.to);
  return levels;
}

// Nothing, or one of the systems the software window installs.
std::vector<std::string_view> installable(bool system) {
  std::vector<std::string_view> values = {core::kNone};
  for (int button = 1; button <= 8; ++button) {
    const computer::InstallRow& row = computer::installRow(button);
    if (row.system == system) values.push_back(row.value);
  }
  return values;
}

// --- Rules between fields ----------------------------------------------------------------------

int ladderIndex(std::string_view value, const std::vector<std::string_view>& ladder) {
  auto it = std::find(ladder.begin(), ladder.end(), value);
  return it == ladder.end() ? -1 : static_cast<int>(it - ladder.begin());
}

// Every rung held was bought with the computer its step asks for, and the computer only
// ever gets better, so the shop would still sell each of those steps to the player now. The
// shop's own rule says so, asked on a copy; the answer is kept until the hardware changes.
bool hardwareFits(const GameState& s) {
  using computer::shop::Item;
  using Parts = std::array<std::string, computer::shop::kItemCount>;
  thread_local Parts lastParts;
  thread_local bool lastAnswer = true;
  thread_local bool asked = false;
  Parts parts;
  for (Item item : computer::shop::kItems)
    parts[static_cast<std::size_t>(item)] = computer::shop::level(s, item);
  if (asked && parts == lastParts) return lastAnswer;
  bool fits = true;
  for (Item item : computer::shop::kItems) {
    const computer::shop::Ladder& ladder = computer::shop::ladder(item);
    const std::string& level = s.*ladder.field;
    if (!core::owned(level) || item == Item::Computer) continue;
    for (const computer::shop::Step& step : ladder.steps) {
      GameState probe = s;
      probe.*ladder.field = std::string(step.from);
      probe.Money = INT32_MAX / 2;
      if (!computer::shop::buy(probe, item)) fits = false;
      if (step.to == level) break;
    }
  }
  lastParts = parts;
  lastAnswer = fits;
  asked = true;
  return fits;
}

int tasksActive(const GameState& s) {
  const int states[] = {s.Task1_State, s.Task2_State, s.Task3_State, s.Task4_State, s.Pro1_State,
                        s.Pro2_State,  s.Pro3_State,  s.Pro4_State,  s.Pro5_State};
  return static_cast<int>(std::count(std::begin(states), std::end(states), 1));
}

bool professionalOnlyAfterTask4(const GameState& s) {
  const int pro[] = {s.Pro1_State, s.Pro2_State, s.Pro3_State, s.Pro4_State, s.Pro5_State,
                     s.Pro1_Done,  s.Pro2_Done,  s.Pro3_Done,  s.Pro4_Done,  s.Pro5_Done};
  return s.Hack_Pro || std::all_of(std::begin(pro), std::end(pro), [](int v) { return v == 0; });
}

std::string_view bbsStandingFor(int up) {
  if (up > 10) return "Высокий";
  if (up >= 7) return "Средний";
  return "Низкий";
}

struct Rule {
  const char* what;
  std::function<bool(const GameState&)> holds;
};

const std::vector<Rule>& rules() {
  static const std::vector<Rule> table = {
      {"Paddle_Width is even", [](const GameState& s) { return s.Paddle_Width % 2 == 0; }},
      {"Mes_Time is not ahead of Total_Hours",
       [](const GameState& s) { return s.Mes_Time <= s.Total_Hours; }},
      {"Work_Pay is the nominal rate of Work",
       [](const GameState& s) {
         const core::Job* job = core::findJob(s.Work);
         return job && job->nominalRate == s.Work_Pay;
       }},
      {"every part fits the computer it was bought for", hardwareFits},
      {"the owned programs are the first of the catalogue",
       [](const GameState& s) { return hacking::ownedArePrefix(s); }},
      {"Program_Index is a program the attack window can show",
       [](const GameState& s) { return s.Program_Index <= s.Program_Count; }},
      {"beginner tasks are taken in order",
       [](const GameState& s) {
         return (s.Task2_State == 0 || s.Task1_State == 2) &&
                (s.Task3_State == 0 || s.Task2_State == 2) &&
                (s.Task4_State == 0 || s.Task3_State == 2);
       }},
      {"Hack_Pro comes with beginner task 4 done",
       [](const GameState& s) { return s.Hack_Pro == (s.Task4_State == 2); }},
      {"professional tasks only for a professional", professionalOnlyAfterTask4},
      {"at most one task is active", [](const GameState& s) { return tasksActive(s) <= 1; }},
      {"the masking program comes from beginner task 1",
       [](const GameState& s) { return !s.Has_Mask || s.Task1_State == 2; }},
      {"the hacker antivirus comes from beginner task 4",
       [](const GameState& s) { return s.Anti_Virus != "Хакерский" || s.Task4_State == 2; }},
      {"BBS_Status follows BBS_Up",
       [](const GameState& s) { return s.BBS_Status == bbsStandingFor(s.BBS_Up); }},
      {"the BBS standing points are paid only once earned",
       [](const GameState& s) {
         return (s.BBS_Mid_Due || s.BBS_Up >= 7) && (s.BBS_High_Due || s.BBS_Up > 10);
       }},
  };
  return table;
}

}  // namespace

namespace {

int plantedHour = 0;

// A saved field's line and what the loader would say of it. The record is looked at every game
// second and almost every line is as it was the last time, so each line's verdict is kept per
// thread with the value it was given for, and worked out again only when the value changes.
struct LineVerdict {
  bool known = false;
  std::int32_t value = 0;  // what a number or flag (as 0 or 1) line was judged for
  std::string text;        // the line; for a text line also what it was judged for
  std::string problem;
};

const LineVerdict& lineVerdict(std::size_t i, const GameState& state) {
  thread_local std::array<LineVerdict, save::kLineCount> verdicts;
  LineVerdict& v = verdicts[i];
  const auto judge = [&] {
    v.known = true;
    v.text = save::formatLine(i, state, core::MenuMarks{});
    v.problem = save::lineProblem(i, v.text);
  };
  const auto judgeValue = [&](std::int32_t value) {
    if (v.known && v.value == value) return;
    v.value = value;
    judge();
  };
  const save::Field& field = save::kSaveLines[i].field;
  if (const auto* number = std::get_if<std::int32_t GameState::*>(&field)) {
    judgeValue(state.**number);
  } else if (const auto* flag = std::get_if<bool GameState::*>(&field)) {
    judgeValue(state.**flag ? 1 : 0);
  } else if (const auto* text = std::get_if<std::string GameState::*>(&field)) {
    if (!v.known || v.text != state.**text) judge();
  }
  // The header, the check values and the menu's marks are not the game record's.
  return v;
}

}  // namespace

void plantFault(int hour) {
  plantedHour = hour;
}

void plantFaultFromEnvironment() {
  if (const char* hour = std::getenv("TYLVAREN_PLANTED_FAULT")) plantFault(std::atoi(hour));
}

std::vector<std::string> invariantViolations(const GameState& state) {
  std::vector<std::string> out;
  if (plantedHour > 0 && state.Total_Hours >= plantedHour) {
    out.push_back("planted fault: Total_Hours = " + std::to_string(state.Total_Hours) +
                  ", not below " + std::to_string(plantedHour));
  }
  for (const IntRange& r : kIntRanges) {
    const std::int64_t v = state.*r.field;
    if (v < r.lo || v > r.hi) {
      out.push_back(std::string(r.name) + " = " + std::to_string(v) + ", outside " +
                    std::to_string(r.lo) + ".." + std::to_string(r.hi));
    }
  }
  for (const IntSet& set : kIntSets) {
    const int v = state.*set.field;
    if (std::find(set.values.begin(), set.values.begin() + set.count, v) ==
        set.values.begin() + set.count) {
      out.push_back(std::string(set.name) + " = " + std::to_string(v) + ", not one of its values");
    }
  }
  // The saved fields are held to the very domains the loader holds a file to.
  for (std::size_t i = 0; i < save::kLineCount; ++i) {
    const LineVerdict& v = lineVerdict(i, state);
    if (!v.problem.empty()) {
      out.push_back(std::string(save::kSaveLines[i].name) + " = " + v.text + ", " +
                    save::lineTitle(static_cast<int>(i) + 1) + ": " + v.problem);
    }
  }
  for (const Rule& rule : rules()) {
    if (!rule.holds(state)) out.push_back(std::string("broken: ") + rule.what);
  }
  return out;
}

namespace {

struct Progress {
  const char* what;
  std::function<int(const GameState&)> measure;
};

const std::vector<Progress>& progressTable() {
  using computer::shop::Item;
  static const std::vector<Progress> table = [] {
    std::vector<Progress> t = {
        {"Total_Hours", [](const GameState& s) { return s.Total_Hours; }},
        {"Status", [](const GameState& s) { return core::rankIndex(s.Status); }},
        {"BBS_Up", [](const GameState& s) { return s.BBS_Up; }},
        {"BBS_Msg_Count", [](const GameState& s) { return s.BBS_Msg_Count; }},
        {"the programs owned", [](const GameState& s) { return hacking::ownedCount(s); }},
        {"Language", [](const GameState& s) {
           static const auto ladder = installable(false);
           return ladderIndex(s.Language, ladder);
         }}};
    constexpr std::array<const char*, computer::shop::kItemCount> kNames = {
        "Computer", "Memory", "HDD", "Modem", "CD_ROM", "SB"};
    for (Item item : computer::shop::kItems) {
      t.push_back({kNames[static_cast<std::size_t>(item)],
                   [item, levels = shopLevels(item)](const GameState& s) {
                     return ladderIndex(computer::shop::level(s, item), levels);
                   }});
    }
    return t;
  }();
  return table;
}

}  // namespace

std::vector<std::string> progressViolations(const GameState& before, const GameState& after) {
  std::vector<std::string> out;
  for (const Progress& p : progressTable()) {
    const int was = p.measure(before);
    const int is = p.measure(after);
    if (is < was) {
      out.push_back(std::string(p.what) + " went back from " + std::to_string(was) + " to " +
                    std::to_string(is));
    }
  }
  return out;
}

}  // namespace testing_support

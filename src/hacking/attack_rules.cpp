#include "hacking/attack_rules.h"

#include <algorithm>

#include "core/ladders.h"
#include "hacking/programs.h"
#include "hacking/targets.h"

namespace hacking::attack {

namespace {

// The fixed moments of the dial-up; steps 3 to 11 type the number in between.
struct DialMoment {
  int step;
  int label;
  bool connected;  // the connection line gets its "OK"; otherwise the line appears
};
constexpr DialMoment kDialTimeline[] = {
    {2, 10, false},  // "ATDT"
    {20, 1, false},  // "Соединение с Интернетом..."
    {27, 1, true},   // "...OK"
    {36, 2, false},  // the target's address
    {46, 3, false},  // "Введите пароль:", the prompt
};
constexpr int kPromptStep = 46;
constexpr int kFirstTyped = 3;  // "ATDT" alone, then one more character each step
constexpr int kLastTyped = kFirstTyped + static_cast<int>(kPhoneNumber.size());

constexpr std::string_view kDots = "...................";  // 19, the longest row

}  // namespace

void open(core::GameState& state) {
  state.Attack_Ticks = 0;
  state.Dial_Step = 0;
  state.Program_Run = false;
  state.Key1_Pressed = state.Key2_Pressed = state.Key3_Pressed = false;
  state.Program_Count = ownedCount(state);
  state.Program_Index = state.Has_Cracker ? 1 : 0;
  state.Attack_Stage = activeTarget(state) ? kPassword : kIdle;
}

DialStep dialStep(core::GameState& state) {
  const int step = ++state.Dial_Step;
  if (step >= kFirstTyped && step <= kLastTyped) {
    std::string line(kDialCommand);
    if (step > kFirstTyped) {
      line += ' ';
      line += kPhoneNumber.substr(0, static_cast<std::size_t>(step - kFirstTyped));
    }
    return {.label = 10, .text = line};
  }
  for (const DialMoment& m : kDialTimeline) {
    if (m.step != step) continue;
    if (m.connected) return {.label = m.label, .text = std::string(kConnecting) + "OK"};
    if (step == kPromptStep) state.Program_Run = false;
    return {.label = m.label, .show = true, .prompt = step == kPromptStep};
  }
  return {};
}

void browseForward(core::GameState& state) {
  state.Program_Index = std::min(state.Program_Index + 1, state.Program_Count);
  state.Program_Run = false;
}

void browseBack(core::GameState& state) {
  state.Program_Index = std::max(state.Program_Index - 1, 1);
  state.Program_Run = false;
}

void runProgram(core::GameState& state) {
  state.Program_Run = true;
}

std::string_view programCaption(const core::GameState& state) {
  if (state.Program_Index < 1 || state.Program_Index > static_cast<int>(kProgramCount)) {
    return kNoPrograms;
  }
  return program(state.Program_Index).buttonName;
}

bool ran(const core::GameState& state, int number) {
  return state.Program_Run && state.Program_Index == number;
}

std::string_view passwordBoxText(const core::GameState& state) {
  return state.Attack_Stage == kPassword ? "А пароль тебе бабушка скажет ? :)"
                                         : "Пароль успешно взломан !";
}

std::optional<std::string_view> countdownDots(int limit, int tick) {
  int count = -1;
  if (limit == 20) {
    if (tick >= 1 && tick <= 20) count = 20 - tick;
  } else if (tick == 1) {
    count = 19;
  } else if (tick >= 4 && tick <= 38 && tick % 2 == 0) {
    count = 20 - tick / 2;
  } else if (tick == limit) {
    count = 0;
  }
  if (count < 0) return std::nullopt;
  return kDots.substr(0, static_cast<std::size_t>(count));
}

void forgetUnfinished(core::GameState& state) {
  for (const HackTarget& t : targets()) {
    if (t.done && state.*t.state != 2) state.*t.state = 0;
  }
}

bool seniorRank(const core::GameState& state) {
  return core::rankIndex(state.Status) >= core::rankIndex("Сисадмин");
}

bool promotionsOpen(const core::GameState& state) {
  return !seniorRank(state) && std::ranges::all_of(targets(), [&](const HackTarget& t) {
    return !t.done || state.*t.done == 1;
  });
}

void promoteToSysadmin(core::GameState& state) {
  state.Status = "Сисадмин";
  state.Virus_Odds = 330;
  state.Hack_Cool += 20;
  state.Bonus += 15;
}

bool hackerDue(const core::GameState& state) {
  return state.Hack_Cool > 200 && state.Hack_Cool < 250 && state.Systema == "OS/2 5.0 Warp" &&
         state.Status != "Хакер" && state.Status != "Агент ФБР";
}

void promoteToHacker(core::GameState& state) {
  state.Status = "Хакер";
  state.Virus_Odds = 500;
}

const HackTarget* shownTarget(const core::GameState& state) {
  const HackTarget* shown = nullptr;
  for (const HackTarget& t : targets()) {
    if (state.*t.state == 1) shown = &t;
  }
  return shown;
}

Leaving leave(core::GameState& state) {
  forgetUnfinished(state);
  Leaving leaving;
  leaving.promotionsOpen = promotionsOpen(state);
  if (!leaving.promotionsOpen) return leaving;
  if (!state.Sysadmin_Given) {
    promoteToSysadmin(state);
    leaving.sysadmin = true;
  }
  state.Sysadmin_Given = true;
  return leaving;
}

bool settleStanding(core::GameState& state) {
  deriveStanding(state);
  if (!hackerDue(state)) return false;
  promoteToHacker(state);
  return true;
}

}  // namespace hacking::attack

/*
 * Applies each action of the BBS window to the shared GameState and hands back a description of
 * what happened. A call first passes through its refusal draws and then fixes Dial_Target;
 * dialTick afterwards counts Dial_Count up and picks the rows of the dialling scene that are due.
 * A transfer takes two steps: a start function stores the mode and the delay, and finishTransfer
 * later turns that mode into software, an antivirus or uploaded megabytes. Chance comes from the
 * Random passed in, so the order of draws is part of the behaviour.
 */
#include "work/bbs_rules.h"

#include <algorithm>
#include <limits>

#include "core/format.h"
#include "core/ladders.h"

namespace work::bbs {

using core::owned;

bool equipped(const core::GameState& s) {
  return owned(s.Computer) && owned(s.Memory) && owned(s.HDD) && owned(s.Modem);
}

std::array<std::string_view, 2> advice(const core::GameState& s) {
  if (equipped(s)) return {"Можно звонить на BBS", "или создать свою"};
  return {"Для работы вам нужен комп,", "память, винчестер и модем"};
}

OwnBbs toggleOwnBbs(core::GameState& s, std::string_view name) {
  if (!equipped(s)) return OwnBbs::Unchanged;
  if (owned(s.BBS)) {
    s.BBS = core::kNone;
    // Tearing down costs one point more than creating earns, so repeating the pair loses Bonus.
    s.Bonus -= 3;
    return OwnBbs::TornDown;
  }
  s.BBS = name;
  s.Bonus += 2;
  return OwnBbs::Created;
}

namespace {

struct BusyBand {
  int lastHour;
  int range;
};
// Lines are freest in the small hours and busiest in the evening.
constexpr BusyBand kBusyBands[] = {{2, 60}, {7, 10}, {15, 40}, {19, 50}, {23, 90}};

}  // namespace

// The first band whose lastHour is not below the hour wins, so the table must stay in ascending
// order. Hour 8 passes 2 and 7, stops at 15 and gives 40. Hours past the last band use its range.
int busyRange(int hour) {
  for (const BusyBand& band : kBusyBands) {
    if (hour <= band.lastHour) return band.range;
  }
  return kBusyBands[std::size(kBusyBands) - 1].range;
}

Call call(core::GameState& s, core::Random& random) {
  if (!equipped(s)) return {};
  Call result;
  for (const CallDraw& draw : kCallDraws) {
    if (random.below(draw.range) != draw.hit) continue;
    result.message = &draw;
    if (draw.end != CallEnd::GoesOn) return result;
  }
  // The target is at least 50, past the line test at tick 40, so a busy line always waits some
  // ticks before it connects. At hour 8 it lies between 50 and 89.
  s.Dial_Target = 50 + random.below(busyRange(s.Hour));
  result.dials = true;
  return result;
}

namespace {

bool applies(const SceneRow& row, const core::GameState& s, core::Random& random, Line line) {
  const int tick = s.Dial_Count;
  switch (row.cue) {
    case Cue::At:
      return tick == row.tick;
    case Cue::Typing:
      return tick >= row.tick && tick < row.tick + static_cast<int>(kPhoneNumber.size());
    case Cue::LineTest:
      // The draw is made only on the row's own tick; two results of three make the line busy.
      return tick == row.tick && random.below(3) != 2;
    case Cue::WhileBusy:
      return line.busy;
    case Cue::Connect:
      return line.busy ? tick == s.Dial_Target : tick == row.tick;
    case Cue::OnLine:
      return (tick == row.tick || tick == s.Dial_Target) && !line.busy;
  }
  return false;
}

}  // namespace

// Line is a copy: changes made here guide the later rows of this tick only, and the caller must
// carry them over to its own line before the next one. The returned pointers refer to the constant
// scene table.
std::vector<const SceneRow*> dialTick(core::GameState& s, core::Random& random, Line line) {
  ++s.Dial_Count;
  std::vector<const SceneRow*> rows;
  if (line.onLine) return rows;
  for (const SceneRow& row : kDialScene) {
    if (!applies(row, s, random, line)) continue;
    rows.push_back(&row);
    if (row.action == Action::LineBusy) line.busy = true;
    if (row.action == Action::Connect) line.busy = false;
    if (row.action == Action::GoOnLine) line.onLine = true;
  }
  return rows;
}

std::string dialCommand(int dialCount) {
  // The first character comes at tick 21: tick 23 gives "ATDT 37-", and from tick 28 on the number
  // is complete.
  const int typed = std::clamp(dialCount - 20, 0, static_cast<int>(kPhoneNumber.size()));
  if (typed == 0) return "ATDT";
  return "ATDT " + std::string(kPhoneNumber.substr(0, static_cast<std::size_t>(typed)));
}

Reading readBoard(core::GameState& s, core::Random& random) {
  s.Idle_Hours = 0;
  ++s.BBS_Msg_Count;
  int points = 0;
  for (const ReadingPoints& r : kReadingPoints) {
    if (r.reading == s.BBS_Msg_Count) points = r.points;
  }
  s.Bonus += points;
  const auto index = static_cast<std::size_t>(random.below(static_cast<int>(kBoard.size())));
  return {kBoard[index], points};
}

bool transferRunning(int progress) {
  return progress >= 1 && progress <= 99;
}

namespace {

const ModemSpeed* speed(std::string_view modem) {
  for (const ModemSpeed& m : kModemSpeeds) {
    if (m.modem == modem) return &m;
  }
  return nullptr;
}

// A number below n, where 0 counts as 1: one megabyte is twice as likely as any other amount.
int amountBelow(core::Random& random, int n) {
  return std::max(1, random.below(n));
}

void begin(core::GameState& s, core::Random& random, Transfer mode) {
  s.Transfer_Delay = 30 + random.below(40);
  s.Transfer_Mode = static_cast<int>(mode);
}

}  // namespace

Start startUpload(core::GameState& s, core::Random& random, int progress) {
  s.Idle_Hours = 0;
  // Tested before the running transfer, so having no software is refused even while the gauge
  // moves.
  if (s.Soft == 0) return Start::Refused;
  if (transferRunning(progress)) return Start::Ignored;
  begin(s, random, Transfer::Upload);
  return Start::Started;
}

Start startDownload(core::GameState& s, core::Random& random, int progress) {
  s.Idle_Hours = 0;
  if (transferRunning(progress)) return Start::Ignored;
  begin(s, random, Transfer::Download);
  return Start::Started;
}

namespace {

TransferEnd finishDownload(core::GameState& s, core::Random& random) {
  const ModemSpeed* m = speed(s.Modem);
  const int amount = amountBelow(random, m ? m->download : 0);
  // The amount is already drawn and is dropped when the antivirus comes. "Хакерский" is never
  // replaced by a dated one.
  if (random.below(4) == 1 && s.Anti_Virus != "Хакерский") {
    s.Anti_Virus = core::dateText(s);
    s.Bonus += 3;
    return {TransferEnd::Kind::Antivirus, 0, "Вы скачали свежий антивирус !", 46};
  }
  s.Soft += amount;
  s.BBS_Down = s.Soft;  // the whole collection, wherever it came from
  // Soft already includes this download: 118 plus 2 makes 120 and earns nothing.
  if (s.Soft < 120) s.Bonus += random.below(4);
  return {TransferEnd::Kind::Software, amount,
          "Вы скачали " + std::to_string(amount) + " мегабайт полезного софта", 11};
}

struct Standing {
  int lowest;  // BBS_Up from here on ...
  int highest;
  std::string_view status;  // ... gives this standing ...
  bool core::GameState::*due;
  int points;  // ... and these points, once
};
constexpr Standing kStandings[] = {
    {7, 10, kStandingNames[1], &core::GameState::BBS_Mid_Due, 5},
    {11, std::numeric_limits<int>::max(), kStandingNames[2], &core::GameState::BBS_High_Due, 10},
};

TransferEnd finishUpload(core::GameState& s, core::Random& random) {
  const ModemSpeed* m = speed(s.Modem);
  // An upload cannot exceed the software owned, and Soft itself is not reduced.
  const int amount = std::min(amountBelow(random, m ? m->upload : 0), s.Soft);
  s.BBS_Up += amount;
  TransferEnd end{TransferEnd::Kind::Upload, amount,
                  "Вы закачали " + std::to_string(amount) + " мегабайт софта на BBS", 16};
  for (const Standing& st : kStandings) {
    if (s.BBS_Up < st.lowest || s.BBS_Up > st.highest) continue;
    s.BBS_Status = st.status;
    // The flag makes the points a one-time reward, while the status is set again by every upload
    // that ends within the range.
    if (s.*st.due) s.Bonus += st.points;
    s.*st.due = false;
    end.standingChanged = true;
  }
  return end;
}

}  // namespace

std::optional<TransferEnd> finishTransfer(core::GameState& s, core::Random& random) {
  const auto mode = static_cast<Transfer>(s.Transfer_Mode);
  if (mode != Transfer::Upload && mode != Transfer::Download) return std::nullopt;
  // Cleared before the result is worked out, so a second call for the same transfer returns
  // nothing.
  s.Transfer_Mode = static_cast<int>(Transfer::None);
  return mode == Transfer::Download ? finishDownload(s, random) : finishUpload(s, random);
}

std::string uploadedText(const core::GameState& s) {
  return "Закачали: " + std::to_string(s.BBS_Up) + "Mb";
}

std::string downloadedText(const core::GameState& s) {
  return "Забрали: " + std::to_string(s.BBS_Down) + "Mb";
}

std::string standingText(const core::GameState& s) {
  return "Ваш статус: " + s.BBS_Status;
}

}  // namespace work::bbs

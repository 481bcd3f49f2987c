// The steps of one game hour that change only the game record. The main window's clock calls
// them in turn and brings its read-outs and dialogs in line with what they report.
#pragma once

#include <optional>

#include "core/game_state.h"
#include "core/random.h"

namespace core::clock {

struct HourResult {
  bool wagePaid = false;  // the money read-out must show the new Money
};

// Hour and total hours forward, idle hours when living, then midnight with the day's wage,
// and the month and year roll-overs.
HourResult advanceHour(GameState& state);

// Whether promotion check 1..4 applies now. Check 4 is the secret last step of a Хакер with
// 200 points; `finalFormShown` tells whether the promotion dialog already wears its final form.
bool promotionDue(const GameState& state, int check, bool finalFormShown);

// The rank and virus odds of checks 1..3; the dialog itself does the rest, and all of check 4.
void applyPromotion(GameState& state, int check);

// One draw every hour, whatever else holds; an attack starts only on a 50 with nothing in the
// way. On true, Virus_Attack is already set and the virus dialog must open.
bool virusAttackDue(GameState& state, Random& random, bool scanPanelShown);

// Debts beyond 100$ end the game.
bool bankrupt(const GameState& state);

// Being broke spoils the mood, unless it is already at the bottom.
void brokeMood(GameState& state);

// The mood sinks at certain idle hours; true when the depression ending must run.
bool moodDecay(GameState& state);

// Collected software now and then grows; true when the soft read-out must be rewritten.
bool growSoftware(GameState& state, Random& random);

// A Хакер or an Агент ФБР picks up points on the way.
void hackerPoints(GameState& state, Random& random);

// The hour that crossed into a new month: time to settle the budget.
bool monthStart(const GameState& state);

// --- The hour as the clock runs it ---

// Check 1..4 in turn, each on the state the one before it left: the first that is due now
// is applied and returned, so that its dialog can be shown before the next is tried.
// `finalFormShown` as in promotionDue.
std::optional<int> promotion(GameState& state, int fromCheck, bool finalFormShown);

// What the rest of an hour did, after its messages and a virus attack.
struct HourReport {
  bool bankrupt = false;    // the bankruptcy ending
  bool depression = false;  // the depression ending
  bool softGrew = false;    // the soft read-out must be rewritten
  bool monthStart = false;  // time to settle the budget
};

// The end of every hour, in this order: bankruptcy, a broke mood, the mood's decay, growing
// software, a hacker's points and the month start. The endings only show: the steps after
// them run all the same.
HourReport endOfHour(GameState& state, Random& random);

}  // namespace core::clock

// The hourly message-box and antivirus checks, and the two ways of losing the game.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/random.h"

namespace core::status {

struct Tip {
  std::string_view line1, line2;
};

// The advice written into the message box at certain total hours of a new player's game.
// It is written straight into the box, not posted, and only while nothing has been posted yet.
std::optional<Tip> startTip(int totalHours);
// The same, already silent once a message has been posted.
std::optional<Tip> startTip(const GameState& state);

// The record's half of posting a message; the window writes the two lines.
void postMessage(GameState& state);

// A message is cleared ten hours after its last post; true when the window must empty the box.
bool expireMessage(GameState& state);

inline constexpr std::string_view kAntivirusLost1 = "Внимание! Злобные вирусы";
inline constexpr std::string_view kAntivirusLost2 = "грохнули ваш антивирус !";
inline constexpr std::string_view kHackerAntivirus = "Хакерский";

struct AntivirusLoss {
  bool lost = false;
  bool wasHacker = false;  // the read-out goes back to its usual place
};

// Viruses may destroy the installed antivirus. On a loss the antivirus is gone and the best
// mood drops one step; the window posts the warning and rewrites the read-out.
AntivirusLoss antivirusLoss(GameState& state, Random& random, bool softwareWindowShown);

// The game-over lines Label2, Label3, Label20, Label21, Label22.
std::array<std::string, 5> bankruptcyLines(const GameState& state);
std::array<std::string, 5> depressionLines();

}  // namespace core::status

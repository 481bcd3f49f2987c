// The main window's own rules: the hidden key word, the activity menu's rank gate and the
// job read-out of a loaded game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace game::main_rules {

// The hidden key word "BAKS": its four letters in order (upper case), the last within four
// game hours of the first, give 50$. Returns true for the key that pays.
bool hiddenWordKey(core::GameState& state, char32_t upper);

// The six entries of the activity menu, top to bottom.
enum class Activity { ComputerDeals, Software, Hacking, BBS, JobSearch, Leisure };

// What the message box says when an activity is refused.
struct Refusal {
  std::string_view line1;
  std::string_view line2;
};

// Choosing an activity: the idle hours start again and a search is told what it looks for;
// a refusal comes back when the player's rank is too low for it.
std::optional<Refusal> chooseActivity(core::GameState& state, Activity activity);

// The two tunes as the tune item names them.
inline constexpr std::string_view kFirstTune = "Музон №1";
inline constexpr std::string_view kSecondTune = "Музон №2";

// The job read-out after a load ("Дворник /10$ в день"); nullopt for a text that is no job.
std::optional<std::string> workReadout(std::string_view work);

}  // namespace game::main_rules

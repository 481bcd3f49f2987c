// The offer search: a few seconds of searching, then an offer three times in four.
#pragma once

#include <string_view>

#include "core/game_state.h"
#include "core/random.h"

namespace work::search {

// What the search window says: its caption, its button and its two lines.
struct Texts {
  std::string_view caption;
  std::string_view button;
  std::string_view line1;
  std::string_view line2;
};
inline constexpr Texts kSearching = {"Поиск предложений...", "Отмена", "Идет поиск разли-",
                                     "чных предложений"};
inline constexpr Texts kNothingFound = {"Поиск предложений закончен", "Выход", "К сожалению пока",
                                        "ничего нет !"};

// Starts a search afresh: it will last 3 to 6 ticks, 3 with the odds of 4 in 7.
void start(core::GameState& state, core::Random& random);

enum class Outcome {
  Searching,     // not this tick (also every tick after the search has ended)
  NothingFound,  // the search ended empty-handed
  Found,         // the search ended with an offer
};

// One second of searching.
Outcome tick(core::GameState& state, core::Random& random);

// The window a successful search opens.
enum class Target { None, Shop, Jobs };
Target target(const core::GameState& state);

// After the found window has been closed, the search forgets what it was looking for.
void finish(core::GameState& state);

}  // namespace work::search

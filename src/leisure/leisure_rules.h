// The entertainment window's pastimes: a visit to friends and a sauna, each a row of a table
// (price, texts, the chance of a better mood and of a rare point).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/random.h"

namespace leisure {

// A chance of one in `odds`: a number drawn below `odds` comes out as `hit`.
struct Chance {
  int odds;
  int hit;
};

struct Pastime {
  int price;
  int left;                               // where both message lines move
  std::array<std::string_view, 2> texts;  // the message lines once paid
  Chance mood;                            // the mood steps up
  Chance point;                           // drawn only after a mood success: one point
  std::string_view unchanged;             // line 2 when the mood stays; empty: it keeps texts[1]
};

inline constexpr Pastime kVisit{
    .price = 5,
    .left = 8,
    .texts = {"Итак, вы сходили в гости и ваше", "настроение несколько улучшилось"},
    .mood = {7, 1},
    .point = {10, 2},
    .unchanged = "настроение осталось прежним",
};
inline constexpr Pastime kSauna{
    .price = 20,
    .left = 24,
    .texts = {"Вы хорошо отдохнули в сауне", "Это вам подняло настроение !"},
    .mood = {4, 2},
    .point = {7, 2},
    .unchanged = {},
};

// A pastime takes two game hours, but only the hour of the day moves, and never past 22.
inline constexpr int kPastimeHours = 2;
inline constexpr int kLatestHour = 22;

struct Spent {
  bool lucky;  // the mood draw came out: one step up, the best mood staying as it is
  bool point;  // one point more
  // The two message lines to show.
  std::array<std::string_view, 2> lines;
};

// One pastime: nothing at all (no draw either) when the money does not reach its price.
std::optional<Spent> spend(core::GameState& state, core::Random& random, const Pastime& pastime);

// The mood line of the window.
std::string moodLine(const core::GameState& state);

}  // namespace leisure

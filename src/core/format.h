// How numbers, dates and hours read on screen.
#pragma once

#include <string>

#include "core/game_state.h"

namespace core {

// "60$", "-15$".
std::string moneyText(int money);

// "3Mb"; nothing collected reads "Пока нет".
std::string softText(int megabytes);

// Day, month and year joined by "." without leading zeros: "1.1.1998".
std::string dateText(int day, int month, int year);
std::string dateText(const GameState& state);

// "0:00" .. "23:00".
std::string hourText(const GameState& state);

}  // namespace core

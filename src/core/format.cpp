/*
 * Builds the on-screen texts from plain numbers; nothing is padded, and a negative number keeps
 * its minus sign.
 */
#include "core/format.h"

#include "core/ladders.h"

namespace core {

std::string moneyText(int money) {
  return std::to_string(money) + "$";
}

std::string softText(int megabytes) {
  // Shares its text with unowned equipment; only zero is replaced, so a negative amount would
  // still print as a number.
  if (megabytes == 0) return std::string(kNone);
  return std::to_string(megabytes) + "Mb";
}

std::string dateText(int day, int month, int year) {
  return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

std::string dateText(const GameState& state) {
  return dateText(state.Day, state.Month, state.Year);
}

std::string hourText(const GameState& state) {
  return std::to_string(state.Hour) + ":00";
}

}  // namespace core

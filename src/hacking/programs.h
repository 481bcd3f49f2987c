// The seven hacker programs and the hacker standing that coolness earns. The hub lists the
// programs, the exchange sells and swaps them, the attack window runs them.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace hacking {

struct HackProgram {
  int number;                    // 1..7: also the index in the attack window's browser
  bool core::GameState::*owned;  // `Has_Cracker` .. `Has_Net_Antivirus`
  std::string_view listName;     // a row of the hub's program list
  std::string_view buttonName;   // the attack window's program button
  int coolGain;                  // `Hack_Cool` gained from the exchange; 0 for the task reward
};

inline constexpr std::size_t kProgramCount = 7;

// Catalogue order. The rules hand programs out only in this order, so what a player owns is
// always its first n entries; the attack window's browser relies on that.
inline constexpr std::array<HackProgram, kProgramCount> kPrograms = {{
    {1, &core::GameState::Has_Cracker, "Программа для взлома пароля", "Крякалка паролей", 1},
    {2, &core::GameState::Has_Access, "Программа для получения доступа к системе",
     "Получение доступа", 1},
    {3, &core::GameState::Has_Mask, "Программа для маскировки хакерских атак",
     "Маскировка хакерских атак", 0},
    {4, &core::GameState::Has_Cool_Mask, "Очень крутая маскировка хакерских атак",
     "Крутая маскировка атак", 2},
    {5, &core::GameState::Has_Bomb, "Файл-бомба", "Файл-бомба", 3},
    {6, &core::GameState::Has_Net_Virus, "Специальный сетевой вирус", "Сетевой вирус", 5},
    {7, &core::GameState::Has_Net_Antivirus, "Специальный сетевой антивирус", "Сетевой антивирус",
     10},
}};

// Catalogue numbers by name, for the rules that speak of one program.
inline constexpr int kCracker = 1;
inline constexpr int kAccess = 2;
inline constexpr int kMask = 3;
inline constexpr int kCoolMask = 4;
inline constexpr int kBomb = 5;
inline constexpr int kNetVirus = 6;
inline constexpr int kNetAntivirus = 7;

// The program of catalogue number 1..7.
const HackProgram& program(int number);

bool owns(const core::GameState& state, const HackProgram& program);
bool owns(const core::GameState& state, int number);
void give(core::GameState& state, int number);

// How many of the seven the player owns, and whether they are all of them.
int ownedCount(const core::GameState& state);
bool ownsAll(const core::GameState& state);

// The owned programs in catalogue order.
std::vector<const HackProgram*> owned(const core::GameState& state);

// Whether the owned programs are exactly the catalogue's first `ownedCount` entries.
bool ownedArePrefix(const core::GameState& state);

// Hacker standing: the last row whose `from` the coolness reaches.
struct Standing {
  int from;
  std::string_view name;
};

inline constexpr std::array<Standing, 6> kStandings = {{
    {INT_MIN, "Средний"},
    {50, "Высокий"},
    {70, "Крутой"},
    {101, "Офигенный"},
    {131, "Профи"},
    {181, "Гуру"},
}};

std::string_view standing(int hackCool);

// `Hack_Status` derived from `Hack_Cool`.
void deriveStanding(core::GameState& state);

}  // namespace hacking

// The program exchange: one random offer per visit from a pool that widens with the hacker
// career, bought for money or swapped for the program before it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/game_state.h"
#include "core/random.h"

namespace hacking::exchange {

using Lines = std::array<std::string_view, 2>;

struct Offer {
  int kind;                               // 1..6, what `Offer_Kind` holds
  std::array<std::string_view, 3> lines;  // `Label5`..`Label7`; empty lines are blanked
  std::string_view button;                // `Button6`
  int program;                            // catalogue number offered
  int price;                              // a purchase's price; 0 for a swap
  int asked;                              // a swap's program asked in exchange; 0 for a purchase
  Lines done;                             // the purchase or swap went through
  Lines refused;                          // too little money, or the program asked is missing
};

inline constexpr std::size_t kOfferCount = 6;

inline constexpr Lines kOwned = {"У вас уже есть есть эта программа", "Не жирно ли будет ? :)"};
inline constexpr Lines kAllBought = {"Все доступные программы", "уже вами куплены !"};
inline constexpr Lines kWelcome = {"Вы можете купить новые программы",
                                   "или совершить обмен старых на новые"};

// The offers by kind.
const Offer& offer(int kind);

// How many kinds the pool holds now: the first n kinds of the table.
int poolSize(const core::GameState& state);

// Opens the exchange or draws the next offer: re-seeds, draws from the pool and sets
// `Offer_Kind`. Nothing is drawn (nullptr) when all seven programs are owned.
const Offer* draw(core::GameState& state, core::Random& random);

struct Deal {
  Lines message;
  bool moneyChanged;  // `Money` paid: the main window's read-out follows
  bool coolChanged;   // `Hack_Cool` raised: the hub's read-out follows
};

// "Купить" / "Менять" on the offer in `Offer_Kind`; nothing with no offer drawn.
std::optional<Deal> deal(core::GameState& state);

}  // namespace hacking::exchange

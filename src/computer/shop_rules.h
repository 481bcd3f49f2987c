// The computer shop's rules: six ladders of hardware, each climbed one step per purchase.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace computer::shop {

// The six things the shop sells, in the order of their buttons.
enum class Item { Computer, Memory, HDD, Modem, CD_ROM, SB };
inline constexpr std::size_t kItemCount = 6;
inline constexpr std::array<Item, kItemCount> kItems = {Item::Computer, Item::Memory, Item::HDD,
                                                        Item::Modem,    Item::CD_ROM, Item::SB};

// What a step asks of the computer, on top of owning one where the ladder wants that.
enum class Needs {
  Nothing,
  Not386,            // anything but "386DX-40"
  Neither386Nor486,  // neither "386DX-40" nor "486DX-66"
  Pentium,           // exactly "Pentium"
};

struct Step {
  std::string_view from;
  std::string_view to;
  int price;
  Needs needs;
  int points;
  std::array<std::string_view, 3> message;  // the three lines after the purchase
  std::array<std::string_view, 2> offer;    // the two lines shown on hover while at `from`
};

struct Ladder {
  Item item;
  std::string core::GameState::*field;
  // Memory, disk, modem and CD-ROM are sold only to somebody who owns a computer.
  bool needsComputer;
  std::string_view buyCaption;      // the button while nothing of the kind is owned
  std::string_view upgradeCaption;  // afterwards; empty when the caption never changes
  std::span<const Step> steps;      // bottom first; the last one reaches the top
};

const Ladder& ladder(Item item);

// The level of the item that the state holds now.
const std::string& level(const core::GameState& state, Item item);

struct Purchase {
  const Step* step;
  bool first;  // bought from nothing: the button turns into an upgrade
  bool top;    // the ladder is done: the button goes grey
};

// One purchase attempt: at most one step up, or nothing at all when it is not possible.
std::optional<Purchase> buy(core::GameState& state, Item item);

// The step offered at the item's current level whatever the money and the computer; nullptr
// at the top or at a level the ladder does not know.
const Step* offer(const core::GameState& state, Item item);

// The button's caption for the item's current level.
std::string_view caption(const core::GameState& state, Item item);

bool atTop(const core::GameState& state, Item item);

}  // namespace computer::shop

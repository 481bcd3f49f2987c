// The game's counters are 32-bit integers that wrap around, as they always did: a loaded game
// may hold any 32-bit value, and play must go on from the largest one too.
#pragma once

#include <cstdint>

namespace core {

inline void wrappingAdd(std::int32_t& value, std::int32_t amount) {
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                    static_cast<std::uint32_t>(amount));
}

// later - earlier, wrapping as the counters do.
inline std::int32_t wrappingDifference(std::int32_t later, std::int32_t earlier) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) -
                                   static_cast<std::uint32_t>(earlier));
}

}  // namespace core

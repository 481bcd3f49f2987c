/*
 * Looks texts up in the fixed tables by exact match. The mood steps work on table positions, where
 * a smaller index is a better mood, and findJob hands out pointers into the constant table, which
 * callers do not free.
 */
#include "core/ladders.h"

#include <algorithm>

namespace core {

namespace {

template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& ladder, std::string_view text) {
  const auto it = std::find(ladder.begin(), ladder.end(), text);
  return it == ladder.end() ? -1 : static_cast<int>(it - ladder.begin());
}

}  // namespace

bool owned(std::string_view item) {
  return item != kNone;
}

int rankIndex(std::string_view status) {
  return indexOf(kRanks, status);
}

int moodIndex(std::string_view mood) {
  return indexOf(kMoods, mood);
}

std::string_view moodUp(std::string_view mood) {
  const int i = moodIndex(mood);
  // Catches both the best mood at index 0 and an unknown text at -1. The returned view is then the
  // caller's own, valid only as long as that text.
  if (i <= 0) return mood;
  return kMoods[static_cast<std::size_t>(i - 1)];
}

std::string_view moodDown(std::string_view mood) {
  const int i = moodIndex(mood);
  if (i < 0 || i + 1 == static_cast<int>(kMoods.size())) return mood;
  return kMoods[static_cast<std::size_t>(i + 1)];
}

const Job* findJob(std::string_view work) {
  const auto it =
      std::find_if(kJobs.begin(), kJobs.end(), [work](const Job& job) { return job.name == work; });
  return it == kJobs.end() ? nullptr : &*it;
}

}  // namespace core

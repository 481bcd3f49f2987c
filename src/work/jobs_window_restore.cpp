// The jobs window after a load.
#include <array>
#include <cstddef>
#include <string_view>

#include "work/jobs_rules.h"
#include "work/jobs_window.h"

namespace game {

namespace {

// How many of the job buttons, from the first, each rank opens after a load.
struct RankJobs {
  std::string_view status;
  std::size_t jobs;
};
constexpr std::array<RankJobs, 6> kRankJobs = {{{"Чайник", 1},
                                                {"Юзер", 2},
                                                {"Программист", 3},
                                                {"Сисадмин", 4},
                                                {"Хакер", 5},
                                                {"Агент ФБР", 5}}};

}  // namespace

void JobsWindow::restoreJobs() {
  std::size_t open = 0;
  for (const RankJobs& r : kRankJobs) {
    if (r.status == state_.Status) open = r.jobs;
  }
  for (std::size_t i = 0; i < work::jobs::kJobCount; ++i)
    jobButton(i).setEnabled(i < open);
}

}  // namespace game

/*
 * Answers the jobs window's questions from the fixed table of offers and the game state. Only hire
 * changes the state, writing the job's name and pay together; blinkCaption later finds the held
 * job again by that name.
 */
#include "work/jobs_rules.h"

#include <algorithm>

#include "core/ladders.h"

namespace work::jobs {

bool offeredTo(const JobOffer& job, std::string_view status) {
  if (!job.onlyRank.empty()) return status == job.onlyRank;
  // Only the refused ranks are searched, and reaching their end means the job is offered. With 2,
  // the first two ranks are turned away; with 0 the range is empty and nobody is.
  const auto refused = core::kRanks.begin() + job.lowestRanksRefused;
  return std::find(core::kRanks.begin(), refused, status) == refused;
}

std::array<bool, kJobCount> offered(const core::GameState& state) {
  std::array<bool, kJobCount> result{};
  for (std::size_t i = 0; i < kJobCount; ++i)
    result[i] = offeredTo(kOffers[i], state.Status);
  return result;
}

bool hiringOpen(const core::GameState& state) {
  return state.Day <= 15;
}

const JobOffer* hire(core::GameState& state, std::size_t index) {
  if (!hiringOpen(state) || index >= kJobCount) return nullptr;
  const JobOffer& job = kOffers[index];
  state.Work = job.work;
  state.Work_Pay = job.workPay;
  return &job;
}

std::string hiredCaption(const JobOffer& job) {
  return std::string(kCaption) + " - " + std::string(job.work);
}

std::string blinkCaption(std::string_view current, const core::GameState& state) {
  // Anything but the plain caption turns plain, so repeated calls alternate; without a job it
  // stays plain.
  if (current != kCaption || state.Work == "Безработный") return std::string(kCaption);
  for (const JobOffer& job : kOffers) {
    if (state.Work == job.work) return hiredCaption(job);
  }
  return std::string(kCaption);
}

std::array<std::string_view, 3> advice(const core::GameState& state) {
  if (state.Day < 16) return {"Выберите интересу-", "ющую вас работу или", "свалите отсюда"};
  return {"Сменить работу", "можно только до", "15 числа месяца"};
}

}  // namespace work::jobs

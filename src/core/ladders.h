// The game's fixed ladders: ranks, moods and jobs.
#pragma once

#include <array>
#include <string_view>

namespace core {

// What an equipment or software field holds while nothing of its kind is owned.
inline constexpr std::string_view kNone = "Пока нет";

// An item is owned whenever its field holds anything but kNone.
bool owned(std::string_view item);

// Ranks, lowest first. Promotions only ever climb.
inline constexpr std::array<std::string_view, 6> kRanks = {"Чайник",   "Юзер",  "Программист",
                                                           "Сисадмин", "Хакер", "Агент ФБР"};

// Moods, best first.
inline constexpr std::array<std::string_view, 5> kMoods = {"Отличное", "Хорошее", "Нормальное",
                                                           "Плохое", "Скверное"};

// Index into kRanks or kMoods, or -1 for a text that is not on the ladder.
int rankIndex(std::string_view status);
int moodIndex(std::string_view mood);

// One step better or worse on the mood ladder; the ends stay where they are, and a text that
// is not a mood comes back unchanged.
std::string_view moodUp(std::string_view mood);
std::string_view moodDown(std::string_view mood);

struct Job {
  std::string_view name;
  int dailyWage;    // what the clock pays at midnight
  int moodPenalty;  // taken back from the wage in a bad mood
  int nominalRate;  // what the month-end tax is reckoned on
};

inline constexpr std::array<Job, 6> kJobs = {{
    {"Безработный", 0, 0, 0},
    {"Дворник", 10, 5, 10},
    {"Слесарь", 20, 10, 20},
    {"Программист", 30, 15, 30},
    {"Сисадмин", 40, 20, 50},
    {"Крутой хакер", 70, 35, 100},
}};

// The job called `work`, or nullptr when there is none of that name.
const Job* findJob(std::string_view work);

}  // namespace core

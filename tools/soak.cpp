// tylvaren_soak HOURS [SEED [WORKERS [FIRST_GAME]]]: the random player plays games on the
// virtual host until HOURS game hours have passed in all, checking the whole game record after
// every event. WORKERS soaks (default 1) play side by side, each on a core of its own with a
// seed of its own; a fault names the worker's seed and the game, which
// `tylvaren_soak HOURS WORKER_SEED 1 GAME` plays again. Prints game hours per second; exits 1
// on any fault or when the hours were not played, 2 on bad arguments. A failing game's replay
// is kept and named in the fault; `tylvaren_soak --replay FILE` plays it again with the same
// checks after every event and prints the fault it meets. TYLVAREN_PLANTED_FAULT=HOUR plants a
// fault that breaks every game at that hour (to try the replay of a failure).
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/invariants.h"
#include "support/soak.h"

namespace {

// The CPUs this process may use, highest first: the soak takes the last ones.
std::vector<int> usableCpus() {
  std::vector<int> cpus;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return cpus;
  for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu) {
    if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
  }
  return cpus;
}

// Each worker's player and game take turns in one thread; a core of its own keeps its caches
// warm and the workers out of each other's way.
void pinTo(int cpu) {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  pthread_setaffinity_np(pthread_self(), sizeof(set), &set);
}

void add(testing_support::SoakReport& sum, const testing_support::SoakReport& r) {
  using R = testing_support::SoakReport;
  for (std::int64_t R::*count : {&R::hours, &R::actions, &R::refused, &R::checks})
    sum.*count += r.*count;
  for (int R::*count : {&R::games, &R::bankrupt, &R::depressed, &R::won, &R::ended, &R::givenUp,
                        &R::saves, &R::loads})
    sum.*count += r.*count;
  for (const auto& [window, count] : r.eventsByWindow)
    sum.eventsByWindow[window] += count;
  sum.faults.insert(sum.faults.end(), r.faults.begin(), r.faults.end());
}

}  // namespace

int main(int argc, char** argv) {
  testing_support::plantFaultFromEnvironment();
  if (argc == 3 && std::string_view(argv[1]) == "--replay") {
    const std::string fault = testing_support::replayWithChecks(argv[2]);
    if (fault.empty()) {
      std::printf("replay %s: played to its end without a fault\n", argv[2]);
      return 0;
    }
    std::printf("FAULT replay %s: %s\n", argv[2], fault.c_str());
    return 1;
  }
  if (argc < 2 || argc > 5) {
    std::fprintf(stderr,
                 "usage: tylvaren_soak HOURS [SEED [WORKERS [FIRST_GAME]]]\n"
                 "       tylvaren_soak --replay FILE\n");
    return 2;
  }
  const std::int64_t hours = std::strtoll(argv[1], nullptr, 10);
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const int workers = argc > 3 ? std::atoi(argv[3]) : 1;
  const int firstGame = argc > 4 ? std::atoi(argv[4]) : 0;
  if (hours <= 0 || workers <= 0) {
    std::fprintf(stderr, "tylvaren_soak: HOURS and WORKERS must be positive numbers\n");
    return 2;
  }
  // Saved games go to memory where there is a file system in it: every save syncs its file.
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();

  const auto start = std::chrono::steady_clock::now();
  auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::mutex mutex;
  std::vector<testing_support::SoakReport> progress(static_cast<std::size_t>(workers));
  double lastReport = 0;
  const std::vector<int> cpus = usableCpus();

  std::vector<testing_support::SoakReport> reports(static_cast<std::size_t>(workers));
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      if (static_cast<std::size_t>(w) < cpus.size()) pinTo(cpus[static_cast<std::size_t>(w)]);
      testing_support::SoakOptions options;
      // One worker plays the seed itself, so that a fault's seed and game replay as they are.
      options.seed = workers == 1 ? seed : testing_support::gameSeed(seed, -1 - w);
      options.hours = hours / workers + (w < hours % workers ? 1 : 0);
      options.firstGame = firstGame;
      const auto folder = base / ("tylvaren_soak_" + std::to_string(options.seed));
      options.saveFolder = folder.string();
      options.replayFile = (std::filesystem::temp_directory_path() /
                            ("tylvaren_soak_" + std::to_string(options.seed) + ".replay"))
                               .string();
      options.onGameEnd = [&, w](const testing_support::SoakReport& r) {
        std::lock_guard lock(mutex);
        progress[static_cast<std::size_t>(w)] = r;
        if (seconds() - lastReport < 10) return;
        lastReport = seconds();
        testing_support::SoakReport sum;
        for (const auto& p : progress)
          add(sum, p);
        std::fprintf(stderr, "soak: %.0f s, %d games, %" PRId64 " game hours, %" PRId64 " events\n",
                     seconds(), sum.games, sum.hours, sum.actions);
      };
      reports[static_cast<std::size_t>(w)] = testing_support::soak(options);
      std::filesystem::remove_all(folder);
    });
  }
  for (std::thread& t : threads)
    t.join();
  const double elapsed = seconds();

  testing_support::SoakReport r;
  for (const auto& one : reports)
    add(r, one);
  std::printf("soak seed %" PRIu64 ", %d worker%s: %" PRId64
              " game hours in %.1f s = %.0f game hours per second\n",
              seed, workers, workers == 1 ? "" : "s", r.hours, elapsed,
              static_cast<double>(r.hours) / elapsed);
  std::printf(
      "  %d games: %d bankrupt, %d depressed, %d won, %d closed by the player, %d given up\n",
      r.games, r.bankrupt, r.depressed, r.won, r.ended, r.givenUp);
  std::printf("  %" PRId64 " player events (%" PRId64 " turned down by the game), %" PRId64
              " checks of the record, %d saves and %d loads checked\n",
              r.actions, r.refused, r.checks, r.saves, r.loads);
  std::string windows;
  for (const auto& [name, count] : r.eventsByWindow)
    windows += " " + name + " " + std::to_string(count);
  std::printf("  events by window:%s\n", windows.c_str());
  for (const std::string& f : r.faults)
    std::printf("FAULT %s\n", f.c_str());
  if (!r.faults.empty()) return 1;
  // The soak checks that it did what it reports.
  if (r.hours < hours || r.checks < r.hours) {
    std::printf("FAULT the soak played %" PRId64 " of %" PRId64 " hours with %" PRId64 " checks\n",
                r.hours, hours, r.checks);
    return 1;
  }
  return 0;
}

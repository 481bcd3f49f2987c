// tylvaren_soak HOURS [SEED]: the random player plays games on the virtual host until HOURS game
// hours have passed, checking the whole game record after every event. Prints game hours per
// second; exits 1 on any fault (with the seed of the game that found it), 2 on bad arguments.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/soak.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: tylvaren_soak HOURS [SEED [FIRST_GAME]]\n");
    return 2;
  }
  testing_support::SoakOptions options;
  options.hours = std::strtoll(argv[1], nullptr, 10);
  if (argc > 2) options.seed = std::strtoull(argv[2], nullptr, 10);
  if (argc > 3) options.firstGame = std::atoi(argv[3]);
  if (options.hours <= 0) {
    std::fprintf(stderr, "tylvaren_soak: HOURS must be a positive number of game hours\n");
    return 2;
  }
  const auto folder =
      std::filesystem::temp_directory_path() / ("tylvaren_soak_" + std::to_string(options.seed));
  std::filesystem::create_directories(folder);
  options.saveFolder = folder.string();

  const auto start = std::chrono::steady_clock::now();
  auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double lastReport = 0;
  options.onGameEnd = [&](const testing_support::SoakReport& r) {
    if (seconds() - lastReport < 10) return;
    lastReport = seconds();
    std::fprintf(stderr, "soak: %.0f s, %d games, %" PRId64 " game hours, %" PRId64 " events\n",
                 seconds(), r.games, r.hours, r.actions);
  };

  const testing_support::SoakReport r = testing_support::soak(options);
  const double elapsed = seconds();
  std::filesystem::remove_all(folder);

  std::printf("soak seed %" PRIu64 ": %" PRId64
              " game hours in %.1f s = %.0f game hours per second\n",
              options.seed, r.hours, elapsed, static_cast<double>(r.hours) / elapsed);
  std::printf(
      "  %d games: %d bankrupt, %d depressed, %d won, %d closed by the player, %d given up\n",
      r.games, r.bankrupt, r.depressed, r.won, r.ended, r.givenUp);
  std::printf("  %" PRId64 " player events (%" PRId64 " refused), %" PRId64
              " checks of the record, %d saves, %d loads\n",
              r.actions, r.refused, r.checks, r.saves, r.loads);
  for (const std::string& f : r.faults)
    std::printf("FAULT %s\n", f.c_str());
  if (!r.faults.empty()) return 1;
  // The soak checks that it did what it reports.
  if (r.hours < options.hours || r.checks < r.hours) {
    std::printf("FAULT the soak played %" PRId64 " of %" PRId64 " hours with %" PRId64 " checks\n",
                r.hours, options.hours, r.checks);
    return 1;
  }
  return 0;
}

// Game hours per second of the clock with the whole main window attached, on the virtual host.
// The budget is automatic, so no month-end dialog stops the clock; the benchmark checks that
// every hour it counts really passed, and fails otherwise. The CPU counted is the whole
// process's (all its threads), so hours run anywhere in it are paid for.
#include <benchmark/benchmark.h>

#include <string>

#include "checked_main.h"
#include "process_stats.h"
#include "support/scenario.h"

namespace {

void BM_ClockHours(benchmark::State& bench) {
  testing_support::Scenario s;
  s.enterName("Вася");
  // Keep the game going for ever: no idle decay, money that never runs out, the budget paid
  // silently at each month start.
  s.host.run([&] {
    s.state().Live_Mode = false;
    s.state().Money = 1'000'000;
    s.state().Work = "Дворник";
  });
  if (!s.host.menu(s.main().N17) || !s.state().Auto_Budget)
    return bench::fail(bench, "the automatic budget did not switch on");
  const int hoursPerStep = static_cast<int>(bench.range(0));
  const long long start = s.state().Total_Hours;
  const double cpu0 = bench::cpuSeconds();
  for (auto _ : bench)
    s.hours(hoursPerStep);
  const double cpu = bench::cpuSeconds() - cpu0;
  const long long expected = start + static_cast<long long>(bench.iterations()) * hoursPerStep;
  if (s.state().Total_Hours != expected || s.topDialog() != nullptr) {
    return bench::fail(
        bench, "the clock stopped: " + std::to_string(s.state().Total_Hours - start) + " of " +
                   std::to_string(expected - start) + " hours passed" +
                   (s.topDialog() ? " under " + s.topDialog()->name() : ""));
  }
  if (cpu <= 0) return bench::fail(bench, "the process used no CPU for the hours it reports");
  // Reported as items per second: game hours per second of wall time; and per second of the
  // process's CPU.
  const auto hours = static_cast<double>(bench.iterations() * hoursPerStep);
  bench.SetItemsProcessed(bench.iterations() * hoursPerStep);
  bench.counters["hours_per_cpu_s"] = benchmark::Counter(hours / cpu);
  bench.counters["process_cpu_s"] = benchmark::Counter(cpu);
}
BENCHMARK(BM_ClockHours)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

TYLVAREN_CHECKED_BENCHMARK_MAIN();

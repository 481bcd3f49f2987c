// Game hours per second of the clock with the whole main window attached, on the virtual host.
#include <benchmark/benchmark.h>

#include "support/scenario.h"

namespace {

void BM_ClockHours(benchmark::State& bench) {
  testing_support::Scenario s;
  s.enterName("Вася");
  // Keep the game going for ever: no idle decay, money that never runs out.
  s.host.run([&] {
    s.state().Live_Mode = false;
    s.state().Money = 1'000'000;
    s.state().Work = "Дворник";
  });
  const int hoursPerStep = static_cast<int>(bench.range(0));
  for (auto _ : bench)
    s.hours(hoursPerStep);
  // Reported as items per second: game hours per second of wall time.
  bench.SetItemsProcessed(bench.iterations() * hoursPerStep);
}
BENCHMARK(BM_ClockHours)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// The main of a Google Benchmark program whose benchmarks check that they did their work: a
// benchmark that finds it did not calls fail(), which shows no figure for it (Google Benchmark
// prints the error instead) and makes the program exit with status 1.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

inline bool& anyFailed() {
  static bool failed = false;
  return failed;
}

inline void fail(benchmark::State& state, const std::string& why) {
  anyFailed() = true;
  state.SkipWithError(why.c_str());
}

}  // namespace bench

#define TYLVAREN_CHECKED_BENCHMARK_MAIN()                             \
  int main(int argc, char** argv) {                                   \
    benchmark::Initialize(&argc, argv);                               \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    benchmark::RunSpecifiedBenchmarks();                              \
    benchmark::Shutdown();                                            \
    return bench::anyFailed() ? 1 : 0;                                \
  }

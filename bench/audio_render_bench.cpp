// How many times faster than real time the engine mixes one playing tune with effects and clicks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "audio/engine/engine.h"

namespace {

void BM_TuneWithEffects(benchmark::State& state) {
  audio::EngineOptions options;
  options.open_device = false;
  options.media_dirs = {TYLVAREN_MEDIA_DIR};
  audio::Engine engine(options);
  if (!engine.waitUntilReady(std::chrono::seconds(30))) {
    state.SkipWithError("the engine did not load");
    return;
  }
  const char* effects[] = {"click.wav", "yes.wav", "ok_hack.wav", "intro.wav"};
  std::vector<float> buffer(2 * audio::Engine::kChunkFrames);
  long blocks = 0;
  for (auto _ : state) {
    // Play is a no-op while the tune plays and starts it again once it has ended.
    engine.play(audio::MediaPlayer::Music1);
    if (blocks % 22 == 0) engine.playEffect(effects[(blocks / 22) % 4]);
    if (blocks % 9 == 0) engine.play(audio::MediaPlayer::Click);
    engine.render(buffer.data(), audio::Engine::kChunkFrames);
    benchmark::DoNotOptimize(buffer.data());
    ++blocks;
  }
  const double audio_seconds =
      static_cast<double>(blocks) * audio::Engine::kChunkFrames / engine.sampleRate();
  // Seconds of sound per second of work: the multiple of real time.
  state.counters["x_realtime"] = benchmark::Counter(audio_seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TuneWithEffects)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();

// How many times faster than real time the engine mixes one playing tune with effects and clicks.
// It fails instead of reporting a figure when the media or the SoundFont are missing or the mix
// stayed silent.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "audio/engine/engine.h"
#include "checked_main.h"

namespace {

void BM_TuneWithEffects(benchmark::State& state) {
  audio::EngineOptions options;
  options.open_device = false;
  options.media_dirs = {TYLVAREN_MEDIA_DIR};
  audio::Engine engine(options);
  if (!engine.waitUntilReady(std::chrono::seconds(30)))
    return bench::fail(state, "the engine did not load");
  if (engine.report().soundfont.empty()) return bench::fail(state, "no SoundFont, so no music");
  if (!engine.report().missing.empty())
    return bench::fail(state, "media missing, first " + engine.report().missing.front());
  const char* effects[] = {"click.wav", "yes.wav", "ok_hack.wav", "intro.wav"};
  std::vector<float> buffer(2 * audio::Engine::kChunkFrames);
  long blocks = 0, sounding = 0;
  for (auto _ : state) {
    // Play is a no-op while the tune plays and starts it again once it has ended.
    engine.play(audio::MediaPlayer::Music1);
    if (blocks % 22 == 0) engine.playEffect(effects[(blocks / 22) % 4]);
    if (blocks % 9 == 0) engine.play(audio::MediaPlayer::Click);
    engine.render(buffer.data(), audio::Engine::kChunkFrames);
    benchmark::DoNotOptimize(buffer.data());
    if (std::abs(buffer[0]) + std::abs(buffer[buffer.size() / 2]) > 0) ++sounding;
    ++blocks;
  }
  // A tune plays throughout; a block whose two probes are both exactly zero is rare in music.
  if (sounding < blocks * 9 / 10)
    return bench::fail(state, "only " + std::to_string(sounding) + " of " + std::to_string(blocks) +
                                  " blocks sounded");
  const double audio_seconds =
      static_cast<double>(blocks) * audio::Engine::kChunkFrames / engine.sampleRate();
  // Seconds of sound per second of work: the multiple of real time.
  state.counters["x_realtime"] = benchmark::Counter(audio_seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TuneWithEffects)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

TYLVAREN_CHECKED_BENCHMARK_MAIN();

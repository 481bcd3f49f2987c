// Helpers of the sound tests: an engine without a device, offline rendering, levels, temp folders.
#pragma once

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/engine/engine.h"

namespace audio_test {

inline const std::filesystem::path kMediaDir = TYLVAREN_MEDIA_DIR;
inline constexpr int kRate = 44100;
// Frames by which the music plays late, as on the device.
inline const int kMusicLag = audio::EngineOptions{}.music_lag_frames;

// An engine that renders only when asked, loaded and ready.
inline std::unique_ptr<audio::Engine> offlineEngine(
    std::vector<std::filesystem::path> dirs = {kMediaDir}, std::vector<std::string> fonts = {},
    int music_lag = kMusicLag) {
  audio::EngineOptions options;
  options.open_device = false;
  options.sample_rate = kRate;
  options.media_dirs = std::move(dirs);
  options.soundfonts = std::move(fonts);
  options.music_lag_frames = music_lag;
  auto engine = std::make_unique<audio::Engine>(std::move(options));
  engine->waitUntilReady(std::chrono::seconds(60));
  return engine;
}

inline int framesOf(double seconds) {
  return static_cast<int>(seconds * kRate);
}

// The next frames as interleaved stereo, rendered in device-sized blocks.
inline std::vector<float> renderFrames(audio::Engine& engine, int frames) {
  std::vector<float> out(2 * static_cast<std::size_t>(frames));
  for (int done = 0; done < frames;) {
    const int n = std::min(frames - done, audio::Engine::kChunkFrames);
    engine.render(out.data() + 2 * done, n);
    done += n;
  }
  return out;
}

inline std::vector<float> renderSeconds(audio::Engine& engine, double seconds) {
  return renderFrames(engine, framesOf(seconds));
}

inline double rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  to = std::min(to, s.size());
  if (to <= from) return 0.0;
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i)
    sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

inline float peak(const std::vector<float>& s, std::size_t from = 0) {
  float p = 0.0f;
  for (std::size_t i = from; i < s.size(); ++i)
    p = std::max(p, std::abs(s[i]));
  return p;
}

// A fresh folder under the system's temp folder, removed with its contents at the end.
class TempDir {
 public:
  explicit TempDir(const std::string& tag);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  // Writes all the game's media, the named file with the given bytes instead of its own.
  void writeMediaWith(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace audio_test

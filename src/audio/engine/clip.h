// Clip: a WAV file decoded once into the device's format, and Voice: one playing of it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace audio {

struct Clip {
  std::vector<float> samples;  // interleaved stereo at the device's rate
  std::size_t frames() const { return samples.size() / 2; }
};

// Decodes with SDL's WAV loader and converts to stereo float at the rate. On failure, returns
// nothing and says why in error.
std::optional<Clip> loadClip(const std::filesystem::path& file, int sample_rate,
                             std::string& error);

struct Voice {
  // Frames over which a cut voice fades out, short enough to read as a cut, long enough
  // not to click.
  static constexpr int kCutFrames = 128;

  const Clip* clip = nullptr;
  std::size_t position = 0;  // frames
  bool playing = false;
  float level = 1.0f;      // the voice's place in the mix
  float gain = 1.0f;       // the cut's fade
  float fade_step = 0.0f;  // above zero: fading out

  bool atEnd() const { return clip == nullptr || position >= clip->frames(); }
  void start(const Clip* c, float at_level);
  void fadeOut() { fade_step = 1.0f / kCutFrames; }
  void mixInto(float* out, int frames);
};

}  // namespace audio

// The music's stretch to the device's rate gives, sample for sample, what the plain way gives:
// four frames slid along one at a time, the gain stepped every frame, Hermite between the
// middle two. Whatever way it is made faster, the tunes must not sound any different.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "audio/engine/stretch.h"

namespace audio_test {
namespace {

using audio::Stretch;

// A source of frames that never repeats, so a frame taken twice or skipped shows.
struct Source {
  std::uint32_t state = 12345;
  void operator()(float* block) {
    for (int i = 0; i < 2 * Stretch::kBlockFrames; ++i) {
      state = state * 1664525u + 1013904223u;
      block[i] = static_cast<float>(static_cast<std::int32_t>(state)) / 2147483648.0f;
    }
  }
};

// The plain way, one output frame at a time.
struct Plain {
  explicit Plain(double source_step) : step(source_step) {}
  double step;
  double phase = 0.0;
  std::array<std::array<float, 2>, 4> window{};
  std::vector<float> block = std::vector<float>(2 * Stretch::kBlockFrames);
  int used = Stretch::kBlockFrames;
  Source source;

  void mixInto(float* out, int frames, float& gain, bool rising, float gain_step) {
    for (int i = 0; i < frames; ++i) {
      gain = rising ? std::min(1.0f, gain + gain_step) : std::max(0.0f, gain - gain_step);
      const auto t = static_cast<float>(phase);
      for (std::size_t c = 0; c < 2; ++c) {
        const float x0 = window[0][c], x1 = window[1][c], x2 = window[2][c], x3 = window[3][c];
        const float c1 = 0.5f * (x2 - x0);
        const float c2 = x0 - 2.5f * x1 + 2.0f * x2 - 0.5f * x3;
        const float c3 = 0.5f * (x3 - x0) + 1.5f * (x1 - x2);
        if (out != nullptr) out[2 * i + c] += (((c3 * t + c2) * t + c1) * t + x1) * gain;
      }
      for (phase += step; phase >= 1.0; phase -= 1.0) {
        if (used == Stretch::kBlockFrames) {
          source(block.data());
          used = 0;
        }
        std::rotate(window.begin(), window.begin() + 1, window.end());
        window.back() = {block[2 * used], block[2 * used + 1]};
        ++used;
      }
    }
  }
  void clear() {
    window = {};
    phase = 0.0;
    used = Stretch::kBlockFrames;
  }
};

// One stretch of the play: frames in pieces of one size, the gain rising or falling, heard or
// only passing.
struct Piece {
  int frames;
  int chunk;
  bool rising;
  bool heard = true;
  bool clear_first = false;
};

struct StepCase {
  double step;
  const char* name;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class EveryRate : public testing::TestWithParam<StepCase> {};

TEST_P(EveryRate, GivesThePlainWaysSamplesExactly) {
  constexpr float kGainStep = 1.0f / 441;
  // A fade in, a long stretch at full level across many blocks in device-sized and odd pieces,
  // a fade out part way, a fade in from there, a fade out to silence, time passing unheard,
  // a new start from silence.
  const std::vector<Piece> play = {
      {300, 300, true},          {5000, 1024, true},         {3001, 7, true},
      {2000, 1, true},           {200, 64, false},           {600, 333, true},
      {1000, 1000, false},       {4000, 1024, false, false}, {2000, 512, true, true, true},
      {1500, 1024, true, false}, {3000, 1000, true}};
  const double step = GetParam().step;
  Stretch fast(step);
  Plain plain(step);
  Source source;
  float fast_gain = 0.0f, plain_gain = 0.0f;
  long at = 0;
  for (const Piece& piece : play) {
    if (piece.clear_first) {
      fast.clear();
      plain.clear();
    }
    std::vector<float> a(2 * static_cast<std::size_t>(piece.frames), 0.25f);
    std::vector<float> b = a;
    for (int done = 0; done < piece.frames; done += piece.chunk) {
      const int n = std::min(piece.chunk, piece.frames - done);
      fast.mixInto(piece.heard ? a.data() + 2 * done : nullptr, n, fast_gain, piece.rising,
                   kGainStep, source);
      plain.mixInto(piece.heard ? b.data() + 2 * done : nullptr, n, plain_gain, piece.rising,
                    kGainStep);
    }
    ASSERT_EQ(fast_gain, plain_gain) << "after frame " << at + piece.frames;
    for (std::size_t i = 0; i < a.size(); ++i)
      ASSERT_EQ(a[i], b[i]) << "frame " << at + static_cast<long>(i / 2) << ", channel " << i % 2;
    at += piece.frames;
  }
  EXPECT_EQ(fast_gain, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Steps, EveryRate,
                         testing::Values(StepCase{24000.0 / 32000, "Device32k"},
                                         StepCase{24000.0 / 44100, "Device44k"},
                                         StepCase{24000.0 / 48000, "Device48k"},
                                         StepCase{1.0, "SameRate"}),
                         [](const auto& rate) { return std::string(rate.param.name); });

}  // namespace
}  // namespace audio_test

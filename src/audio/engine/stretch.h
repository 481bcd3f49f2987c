// Stretch: a stereo stream stretched to another rate by cubic Hermite interpolation between the
// middle two of four neighbouring source frames: smooth, and it keeps the top octave clearer
// than a straight line between two. The source frames come in blocks, asked for when needed.
// It runs on the sound thread for every frame of music, so the frames stay in one array with
// the last three of the previous block before the new one, and a tune at full level skips its
// gain: the same sums in the same order, so the same samples, for a fraction of the work.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>

namespace audio {

class Stretch {
 public:
  static constexpr int kBlockFrames = 256;  // source frames asked for at a time

  // step: source frames per output frame (at most 1: the stream is only ever stretched).
  explicit Stretch(double step) : step_(step) { clear(); }

  // Forgets the frames so far: what follows starts from silence.
  void clear() {
    frames_.fill(0.0f);
    phase_ = 0.0;
    used_ = kBlockFrames;
  }

  // Adds the next `frames` output frames into interleaved stereo out, each times the gain, which
  // moves by gain_step a frame before it is applied, up to 1 (rising) or down to 0. Without out
  // the stream only moves on. fill(float* block) writes the next kBlockFrames source frames.
  template <typename Fill>
  void mixInto(float* out, int frames, float& gain, bool rising, float gain_step, Fill&& fill) {
    // The position in locals, which the compiler keeps in registers across the calls to fill.
    Position at{phase_, used_};
    int i = 0;
    for (; i < frames && !(rising && gain == 1.0f && out != nullptr); ++i) {
      gain = rising ? std::min(1.0f, gain + gain_step) : std::max(0.0f, gain - gain_step);
      if (out != nullptr) add(out + 2 * i, at, gain, true);
      advance(at, fill);
    }
    // At full level the gain, which would multiply by 1, is left out.
    for (; i < frames; ++i) {
      add(out + 2 * i, at, 1.0f, false);
      advance(at, fill);
    }
    phase_ = at.phase;
    used_ = at.used;
  }

 private:
  static constexpr int kHistory = 3;  // frames kept from the previous block

  struct Position {
    double phase;  // where the output frame lies between the window's middle two frames
    int used;      // source frames of the block taken; the window ends at the last
  };

  // Both channels at once, lane by lane the same sums as one channel at a time.
  using Pair = float __attribute__((vector_size(8)));

  static Pair load(const float* p) {
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }

  // The output frame between the window's middle two frames, at the phase.
  void add(float* out, const Position& at, float gain, bool scaled) const {
    const float t = static_cast<float>(at.phase);
    const float* w = &frames_[static_cast<std::size_t>(2 * (at.used - 1))];
    const Pair x0 = load(w), x1 = load(w + 2), x2 = load(w + 4), x3 = load(w + 6);
    const Pair c1 = 0.5f * (x2 - x0);
    const Pair c2 = x0 - 2.5f * x1 + 2.0f * x2 - 0.5f * x3;
    const Pair c3 = 0.5f * (x3 - x0) + 1.5f * (x1 - x2);
    const Pair v = ((c3 * t + c2) * t + c1) * t + x1;
    const Pair sum = load(out) + (scaled ? v * gain : v);
    std::memcpy(out, &sum, sizeof sum);
  }

  template <typename Fill>
  void advance(Position& at, Fill& fill) {
    for (at.phase += step_; at.phase >= 1.0; at.phase -= 1.0) {
      if (at.used == kBlockFrames) {
        std::copy_n(frames_.end() - 2 * kHistory, 2 * kHistory, frames_.begin());
        fill(frames_.data() + 2 * kHistory);
        at.used = 0;
      }
      ++at.used;
    }
  }

  double step_;
  double phase_ = 0.0;
  int used_ = kBlockFrames;
  std::array<float, 2 * (kHistory + kBlockFrames)> frames_{};
};

}  // namespace audio

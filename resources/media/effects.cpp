// Our sound effects, synthesised from sines, band-limited waves and noise with envelopes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "media.h"

namespace media {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The length is fixed here: the adders below mix into this buffer and never grow it, so a note
// that would run past the end is cut off.
std::vector<float> silence(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kEffectRate), 0.0f);
}

// Equal temperament around key 69 at 440 Hz: each 12 keys double the frequency, so key 81 gives
// 880 Hz.
double frequency(int key) {
  return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

// A struck bell: a few partials, the higher ones dying away sooner.
void addBell(std::vector<float>& out, double start, int key, double decay, double level) {
  // Pairs of frequency ratio and level. The last ratio is slightly off a whole number, which gives
  // the tone its metallic edge.
  static constexpr double kPartials[][2] = {{1.0, 1.0}, {2.0, 0.45}, {3.0, 0.18}, {4.07, 0.08}};
  const double f = frequency(key);
  const auto first = static_cast<std::size_t>(start * kEffectRate);
  for (std::size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kEffectRate;
    const double attack = std::min(1.0, t / 0.002);
    double v = 0.0;
    // The ratio also divides the decay time: with decay 0.35 the second partial falls to 1/e in
    // 0.175 s, the fundamental in 0.35 s.
    for (const auto& [ratio, amp] : kPartials)
      v += amp * std::exp(-t * ratio / decay) * std::sin(kTwoPi * f * ratio * t);
    out[i] += static_cast<float>(level * attack * v);
  }
}

// A brassy tone: a sawtooth built from its first harmonics, with a little vibrato.
void addBrass(std::vector<float>& out, double start, double length, int key, double level) {
  const double f = frequency(key);
  const auto first = static_cast<std::size_t>(start * kEffectRate);
  // The extra 0.08 s holds the release below; the minimum keeps the loop inside the buffer.
  const auto last =
      std::min(out.size(), static_cast<std::size_t>((start + length + 0.08) * kEffectRate));
  double phase = 0.0;
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kEffectRate;
    const double vibrato = t > 0.15 ? 0.004 * std::sin(kTwoPi * 5.5 * t) : 0.0;
    // The phase is summed sample by sample because the frequency changes; multiplying the wavering
    // frequency by t instead would make the pitch swings grow with time.
    phase += kTwoPi * f * (1.0 + vibrato) / kEffectRate;
    double v = 0.0;
    for (int h = 1; h <= 8; ++h)
      v += std::sin(phase * h) / h;
    const double attack = std::min(1.0, t / 0.012);
    // Falls linearly to zero after the held length: with length 0.62, the factor is 0.5 at t =
    // 0.66.
    const double release = t > length ? std::max(0.0, 1.0 - (t - length) / 0.08) : 1.0;
    const double swell = 0.85 + 0.15 * std::min(1.0, t / 0.2);
    out[i] += static_cast<float>(level * attack * release * swell * v);
  }
}

// Scales to a peak of 0.7 and ends with a short fade, so no effect clicks at its end.
std::vector<float> finish(std::vector<float> s) {
  float peak = 0.0f;
  for (float v : s)
    peak = std::max(peak, std::abs(v));
  // An all-zero buffer is left alone, as scaling it would divide by zero.
  if (peak > 0.0f)
    for (float& v : s)
      v *= 0.7f / peak;
  // A two-hundredth of a second, or the whole sound if that is shorter.
  const std::size_t fade = std::min<std::size_t>(s.size(), kEffectRate / 200);
  // Counts back from the end, so i = 0 sets the very last sample to zero.
  for (std::size_t i = 0; i < fade; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
  return s;
}

// Lowest byte first, as RIFF files need; bytes must not exceed 4, the width of v.
void putLittle(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<float> clickSound() {
  auto s = silence(0.020);
  // A fixed seed makes the click come out the same on every run.
  std::uint32_t noise = 0x1234567u;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    // Relies on unsigned arithmetic wrapping at 32 bits.
    noise = noise * 1664525u + 1013904223u;
    // The upper 24 bits are mapped to the range from -1 up to just below 1.
    const double white = static_cast<double>(noise >> 8) / (1u << 24) * 2.0 - 1.0;
    s[i] = static_cast<float>(0.6 * white * std::exp(-t / 0.0015) +
                              0.5 * std::sin(kTwoPi * 1900.0 * t) * std::exp(-t / 0.004));
  }
  return finish(std::move(s));
}

std::vector<float> introJingle() {
  auto s = silence(1.6);
  // C major rising, then the top note again with the chord under it.
  const int keys[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    addBell(s, 0.11 * i, keys[i], 0.35, 0.5);
  for (int key : {72, 76, 79, 84, 88})
    addBell(s, 0.5, key, 0.45, 0.3);
  return finish(std::move(s));
}

std::vector<float> yesChime() {
  auto s = silence(0.42);
  addBell(s, 0.0, 79, 0.12, 0.6);
  addBell(s, 0.08, 84, 0.14, 0.6);
  return finish(std::move(s));
}

std::vector<float> successFanfare() {
  auto s = silence(1.05);
  // Three quick pickups, then a held major chord.
  const int pickups[] = {67, 72, 76};
  // Notes start 0.1 s apart but last 0.16 s with their release, so each overlaps the next.
  for (int i = 0; i < 3; ++i)
    addBrass(s, 0.1 * i, 0.08, pickups[i], 0.4);
  for (int key : {72, 76, 79, 84})
    addBrass(s, 0.3, 0.62, key, 0.3);
  addBell(s, 0.3, 96, 0.2, 0.25);
  return finish(std::move(s));
}

std::vector<std::uint8_t> writeWav(const std::vector<float>& samples, int rate) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data chunk's header make 36.
  putLittle(out, 36 + data_bytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLittle(out, 16, 4);
  putLittle(out, 1, 2);  // PCM
  putLittle(out, 1, 2);  // mono
  putLittle(out, static_cast<std::uint32_t>(rate), 4);
  putLittle(out, static_cast<std::uint32_t>(rate * 2), 4);
  putLittle(out, 2, 2);
  putLittle(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  putLittle(out, data_bytes, 4);
  for (float v : samples) {
    // Clamping comes first so that a sample beyond full scale cannot overflow 16 bits; -1 becomes
    // -32767.
    const auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    putLittle(out, static_cast<std::uint16_t>(q), 2);
  }
  return out;
}

std::vector<MediaFile> allMediaFiles() {
  // Encoded once for two entries whose names differ only in case, so both hold the same bytes.
  const auto click = writeWav(clickSound(), kEffectRate);
  return {
      {"Music.mid", writeMidi(tuneOne())},
      {"Music2.mid", writeMidi(tuneTwo())},
      {"Intro.mid", writeMidi(tuneIntro())},
      {"Click.wav", click},
      {"click.wav", click},
      {"intro.wav", writeWav(introJingle(), kEffectRate)},
      {"yes.wav", writeWav(yesChime(), kEffectRate)},
      {"ok_hack.wav", writeWav(successFanfare(), kEffectRate)},
  };
}

}  // namespace media

/*
 * Walks the chunks of a MIDI file in memory and gathers each channel's program changes and whether
 * it ever sounds a note. All tracks add to the same two arrays, so a program set in one track
 * counts for notes in another; the pairs are built only after the last track.
 */
#include "audio/engine/midi_programs.h"

#include <algorithm>
#include <array>

namespace audio {
namespace {

constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;

// Nothing is checked here: the caller makes sure that at + n stays within b.
std::uint32_t bigEndian(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i)
    v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

// Reads one track's events from pos to end: each channel's program changes and whether it plays.
void scanTrack(const std::vector<std::uint8_t>& b, std::size_t pos, std::size_t end,
               std::array<std::vector<int>, 16>& programs, std::array<bool, 16>& plays) {
  std::uint8_t running = 0;
  // Seven bits a byte, with the high bit set on all but the last: 0x81 0x48 gives 1 * 128 + 72 =
  // 200. False if the track ends first or a fourth byte still has the high bit.
  auto varLen = [&](std::uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4 && pos < end; ++i) {
      const std::uint8_t c = b[pos++];
      v = (v << 7) | (c & 0x7F);
      if ((c & 0x80) == 0) return true;
    }
    return false;
  };
  while (pos < end) {
    std::uint32_t skip = 0;
    if (!varLen(skip) || pos >= end) return;  // the delta time
    std::uint8_t status = b[pos];
    if (status & 0x80) {
      ++pos;
    } else if (running != 0) {
      // Running status: the last channel event's status holds again, and pos stays on what is
      // already its first data byte.
      status = running;
    } else {
      return;
    }
    if (status == 0xFF) {  // meta: type, length, data
      if (++pos >= end || !varLen(skip)) return;
      pos += skip;
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {  // system exclusive: length, data
      if (!varLen(skip)) return;
      pos += skip;
      continue;
    }
    running = status;
    const int channel = status & 0x0F;
    const int kind = status & 0xF0;
    const std::size_t data = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (pos + data > end) return;
    if (kind == 0xC0) programs[static_cast<std::size_t>(channel)].push_back(b[pos] & 0x7F);
    // A note-on with velocity 0 is a note-off.
    if (kind == 0x90 && b[pos + 1] != 0) plays[static_cast<std::size_t>(channel)] = true;
    pos += data;
  }
}

}  // namespace

std::vector<std::pair<int, int>> midiPrograms(const std::vector<std::uint8_t>& file) {
  std::vector<std::pair<int, int>> out;
  if (file.size() < 14 || bigEndian(file, 0, 4) != 0x4D546864) return out;  // "MThd"
  std::array<std::vector<int>, 16> programs;
  std::array<bool, 16> plays{};
  for (std::size_t pos = 8 + bigEndian(file, 4, 4); pos + 8 <= file.size();) {
    const std::uint32_t id = bigEndian(file, pos, 4);
    const std::size_t length = bigEndian(file, pos + 4, 4);
    // A length past the end of the file is cut to it, so a truncated last track is still scanned.
    const std::size_t end = std::min(file.size(), pos + 8 + length);
    if (id == 0x4D54726B) scanTrack(file, pos + 8, end, programs, plays);  // "MTrk"
    pos = end;
  }
  for (int ch = 0; ch < 16; ++ch) {
    const auto i = static_cast<std::size_t>(ch);
    if (!plays[i]) continue;
    if (programs[i].empty()) programs[i].push_back(0);
    for (int p : programs[i])
      out.emplace_back(ch == kDrumChannel ? kDrumBank : 0, p);
  }
  std::sort(out.begin(), out.end());
  // unique drops only equal neighbours, hence the sort before it.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace audio

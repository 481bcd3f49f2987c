/*
 * Walks a MIDI file's bytes to check its structure and sum up its tracks, note-ons, channels and
 * length. An outer Cursor steps from chunk to chunk, and an inner one, bounded by the chunk's
 * length, reads a track's events. Tempo changes from all tracks go into one map by tick, so
 * seconds are worked out only after the last track.
 */
#include "audio/midi_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace audio_test {
namespace {

// A read past end gives 0 and clears ok for good, so callers can read several values and test ok
// once.
struct Cursor {
  const std::vector<std::uint8_t>& b;
  std::size_t pos = 0;
  std::size_t end = 0;
  bool ok = true;

  std::uint8_t u8() {
    if (pos >= end) {
      ok = false;
      return 0;
    }
    return b[pos++];
  }
  std::uint32_t big(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
      v = (v << 8) | u8();
    return v;
  }
  // Seven bits a byte, high bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 = 200. A
  // fourth byte that still asks for more is an error.
  std::uint32_t varLen() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t c = u8();
      v = (v << 7) | (c & 0x7F);
      if ((c & 0x80) == 0) return v;
    }
    ok = false;
    return v;
  }
};

}  // namespace

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<MidiSummary> readMidi(const std::vector<std::uint8_t>& bytes, std::string& error) {
  Cursor c{bytes, 0, bytes.size()};
  MidiSummary s;
  if (c.big(4) != 0x4D546864 || c.big(4) != 6) {
    error = "no MThd header of length 6";
    return std::nullopt;
  }
  s.format = static_cast<int>(c.big(2));
  s.declared_tracks = static_cast<int>(c.big(2));
  s.division = static_cast<int>(c.big(2));
  // A set top bit means SMPTE time, not ticks per quarter, and 0 would divide by zero below.
  if (s.division <= 0 || s.division >= 0x8000) {
    error = "bad division";
    return std::nullopt;
  }
  std::map<std::uint32_t, std::uint32_t> tempo_at = {{0, 500000}};  // tick -> microseconds/quarter
  std::uint32_t last_tick = 0;
  std::vector<bool> used(16, false);
  while (c.pos < bytes.size()) {
    const std::uint32_t id = c.big(4);
    const std::uint32_t length = c.big(4);
    if (!c.ok || c.pos + length > bytes.size()) {
      error = "chunk runs past the end";
      return std::nullopt;
    }
    if (id != 0x4D54726B) {
      c.pos += length;
      continue;
    }
    Cursor t{bytes, c.pos, c.pos + length};
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    bool ended = false;
    while (t.ok && t.pos < t.end && !ended) {
      tick += t.varLen();
      std::uint8_t status = t.u8();
      // Running status: a byte below 0x80 is already data, so it is put back and the last channel
      // status used again.
      if (status < 0x80) {
        --t.pos;
        status = running;
      }
      if (status == 0xFF) {
        const std::uint8_t type = t.u8();
        const std::uint32_t len = t.varLen();
        if (type == 0x51 && len == 3)
          tempo_at[tick] = t.big(3);
        else
          t.pos += len;
        ended = type == 0x2F;
      } else if (status == 0xF0 || status == 0xF7) {
        // The length is read before t.pos is loaded for the addition, as C++17 orders it, so its
        // own bytes count too.
        t.pos += t.varLen();
      } else if (status >= 0x80) {
        running = status;
        const int kind = status >> 4;
        const std::uint8_t a = t.u8();
        const std::uint8_t v = (kind == 0xC || kind == 0xD) ? 0 : t.u8();
        // A note-on with velocity 0 is a note-off.
        if (kind == 0x9 && v > 0) {
          used[status & 0x0F] = true;
          ++s.note_ons;
        }
        (void)a;
      } else {
        error = "event without status";
        return std::nullopt;
      }
    }
    if (!t.ok || !ended || t.pos != t.end) {
      error = "track " + std::to_string(s.tracks) + " does not close with End of Track";
      return std::nullopt;
    }
    last_tick = std::max(last_tick, tick);
    ++s.tracks;
    c.pos += length;
  }
  // Seconds through the tempo map.
  double seconds = 0.0;
  std::uint32_t from = 0;
  std::uint32_t tempo = 500000;
  // At division 480, 960 ticks at 500000 and then 480 at 250000 give 1 + 0.25 seconds.
  for (const auto& [at, value] : tempo_at) {
    if (at >= last_tick) break;
    seconds += static_cast<double>(at - from) * tempo / 1e6 / s.division;
    from = at;
    tempo = value;
  }
  seconds += static_cast<double>(last_tick - from) * tempo / 1e6 / s.division;
  s.seconds = seconds;
  for (int ch = 0; ch < 16; ++ch)
    if (used[static_cast<std::size_t>(ch)]) s.channels_used.push_back(ch);
  return s;
}

}  // namespace audio_test

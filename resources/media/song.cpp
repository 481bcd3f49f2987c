/*
 * Writes a Song as the bytes of a Standard MIDI File and works out its playing time. writeMidi
 * checks the song, writes the header, then gathers each track as events at absolute ticks, in no
 * particular order. putTrack sorts them, turns the ticks into distances from the previous event
 * and adds the chunk's length. Numbers go out with the high byte first.
 */
#include "song.h"

#include <algorithm>
#include <stdexcept>

namespace media {
namespace {

struct Event {
  int tick;
  int order;  // at equal ticks: note-offs before note-ons, so repeated keys retrigger
  std::vector<std::uint8_t> bytes;
};

// Seven bits per byte, highest group first, with the top bit set on all but the last: 480 becomes
// 0x83 0x60. The do loop still gives one byte for 0, and five groups are enough for 32 bits.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (n > 1)
    out.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80));
  out.push_back(groups[0]);
}

void putBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Data bytes must stay below 128, since a set top bit marks a status byte.
std::uint8_t byte(int v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0, 127));
}

void putTrack(std::vector<std::uint8_t>& file, std::vector<Event> events, int end) {
  // Stable, so events with equal tick and order keep the sequence they were added in. Sorting also
  // keeps the differences below from going negative.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  // Built apart from the file because the chunk's length has to be written before its content.
  std::vector<std::uint8_t> data;
  int now = 0;
  for (const Event& e : events) {
    putVarLen(data, static_cast<std::uint32_t>(e.tick - now));
    data.insert(data.end(), e.bytes.begin(), e.bytes.end());
    now = e.tick;
  }
  putVarLen(data, static_cast<std::uint32_t>(std::max(0, end - now)));
  data.insert(data.end(), {0xFF, 0x2F, 0x00});
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  putBig32(file, static_cast<std::uint32_t>(data.size()));
  file.insert(file.end(), data.begin(), data.end());
}

Event meta(int tick, std::uint8_t type, const std::string& text) {
  Event e{tick, 0, {0xFF, type}};
  putVarLen(e.bytes, static_cast<std::uint32_t>(text.size()));
  e.bytes.insert(e.bytes.end(), text.begin(), text.end());
  return e;
}

}  // namespace

std::vector<std::uint8_t> writeMidi(const Song& song) {
  if (song.parts.size() > 15) throw std::invalid_argument("too many parts");
  int last = 0;
  for (const Part& p : song.parts)
    for (const Note& n : p.notes)
      last = std::max(last, n.start + n.length);
  if (song.length < last) throw std::invalid_argument(song.title + ": notes run past the end");

  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  const auto tracks = static_cast<std::uint16_t>(song.parts.size() + 1);
  file.push_back(static_cast<std::uint8_t>(tracks >> 8));
  file.push_back(static_cast<std::uint8_t>(tracks & 0xFF));
  file.push_back(static_cast<std::uint8_t>(kTicksPerQuarter >> 8));
  file.push_back(static_cast<std::uint8_t>(kTicksPerQuarter & 0xFF));

  // Microseconds per quarter note, so bpm must not be zero: 132 bpm gives 454545, stored in three
  // bytes.
  const auto tempo = static_cast<std::uint32_t>(60'000'000 / song.bpm);
  const std::vector<Event> conductor = {
      meta(0, 0x03, song.title),
      {0,
       1,
       {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(tempo >> 16),
        static_cast<std::uint8_t>((tempo >> 8) & 0xFF), static_cast<std::uint8_t>(tempo & 0xFF)}},
      {0, 2, {0xFF, 0x58, 0x04, byte(song.beats_per_bar), 2, 24, 8}},
  };
  putTrack(file, conductor, song.length);

  for (const Part& p : song.parts) {
    const auto ch = static_cast<std::uint8_t>(p.channel & 0x0F);
    std::vector<Event> events = {meta(0, 0x03, p.name)};
    if (p.channel != kDrumChannel)
      events.push_back({0, 1, {static_cast<std::uint8_t>(0xC0 | ch), byte(p.program)}});
    events.push_back({0, 1, {static_cast<std::uint8_t>(0xB0 | ch), 7, byte(p.volume)}});
    events.push_back({0, 1, {static_cast<std::uint8_t>(0xB0 | ch), 10, byte(p.pan)}});
    events.push_back({0, 1, {static_cast<std::uint8_t>(0xB0 | ch), 91, byte(p.reverb)}});
    for (const Note& n : p.notes) {
      // A velocity of 0 in a note-on means note-off, hence the minimum of 1.
      events.push_back(
          {n.start,
           3,
           {static_cast<std::uint8_t>(0x90 | ch), byte(n.key), byte(std::max(1, n.velocity))}});
      // Order 2 sorts ahead of the note-ons at the same tick, so a note's length must be above
      // zero or its end would come before its start.
      events.push_back(
          {n.start + n.length, 2, {static_cast<std::uint8_t>(0x80 | ch), byte(n.key), 0}});
    }
    putTrack(file, std::move(events), song.length);
  }
  return file;
}

double songSeconds(const Song& song) {
  // The cast comes first to keep fractions of a beat: 960 ticks at 120 bpm are 2 beats, or 1
  // second.
  return static_cast<double>(song.length) / kTicksPerQuarter * 60.0 / song.bpm;
}

}  // namespace media

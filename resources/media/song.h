// Song: a General MIDI arrangement as plain notes, and its Standard MIDI File form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace media {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kDrumChannel = 9;  // channel 10 as musicians count

struct Note {
  int start = 0;   // ticks from the beginning
  int length = 0;  // ticks
  int key = 60;    // MIDI key, middle C is 60
  int velocity = 90;
};

struct Part {
  std::string name;
  int channel = 0;
  int program = 0;  // General MIDI program, 0-based; ignored on the drum channel
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  std::vector<Note> notes;
};

struct Song {
  std::string title;
  int bpm = 120;
  int beats_per_bar = 4;
  int length = 0;  // ticks; the end of every track, a little after the last note ends
  std::vector<Part> parts;
};

// A format 1 file: a tempo track, then one track per part.
std::vector<std::uint8_t> writeMidi(const Song& song);

// Seconds from the start to the end of the song at its tempo.
double songSeconds(const Song& song);

}  // namespace media

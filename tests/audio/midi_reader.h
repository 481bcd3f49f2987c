// A small Standard MIDI File reader for the tests: checks the chunks and computes the length.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace audio_test {

struct MidiSummary {
  int format = -1;
  int declared_tracks = 0;
  int division = 0;
  int tracks = 0;                  // MTrk chunks found, each ending with End of Track
  double seconds = 0.0;            // to the last End of Track, through the tempo changes
  std::vector<int> channels_used;  // channels with note-ons, 0-based
  int note_ons = 0;
};

// Nothing when the bytes are not a well-formed file; error says where.
std::optional<MidiSummary> readMidi(const std::vector<std::uint8_t>& bytes, std::string& error);

std::vector<std::uint8_t> readBytes(const std::string& path);

}  // namespace audio_test

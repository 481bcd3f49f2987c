// The instruments a Standard MIDI File asks for, so that their samples can be loaded before the
// tune plays rather than on the sound thread when it reaches them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace audio {

// (bank, program) pairs, sorted and unique: bank 128 for the drum channel, 0 otherwise. A channel
// that plays notes without a program change counts with program 0, as a synthesizer starts.
// Nothing for bytes that are not a MIDI file; a damaged track yields what it held before the
// damage.
std::vector<std::pair<int, int>> midiPrograms(const std::vector<std::uint8_t>& file);

}  // namespace audio

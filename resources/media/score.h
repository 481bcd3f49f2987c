// Score: a small shorthand for writing our tunes as data, turned into the notes of a Song.
// Time is counted in sixteenth-note steps, sixteen to a 4/4 bar.
#pragma once

#include <string_view>
#include <vector>

#include "song.h"

namespace media {

inline constexpr int kStepsPerBar = 16;

// Where a step falls in ticks: straight, or with swung eighths (long-short, two to one).
struct Grid {
  bool swing = false;
  int tick(int step) const;
};

// "c4" is middle C (60); sharps and flats: "f#5", "bb3".
int parsePitch(std::string_view name);

struct Chord {
  int root = 0;            // pitch class, C = 0
  std::vector<int> tones;  // semitones above the root, the root first
  int start = 0;           // step
  int steps = kStepsPerBar;
};

// Bars separated by '|', e.g. "C | Am | D7 G7": the chords of a bar share it equally.
// Qualities: major, m, 7, m7, maj7, 6, dim (diminished seventh), sus4.
std::vector<Chord> parseChords(std::string_view bars, int first_step);

// A melody "e5:2 g5:2 c6:4 r:4": pitch or r (rest), then its length in steps.
// Returns the step after the last note.
int addMelody(Part& part, std::string_view notes, int first_step, const Grid& grid, int velocity);

// Quarter notes that walk from each chord's root through its tones to a note a half step
// from the next chord's root. The last chord of the list only sounds its root.
void addWalkingBass(Part& part, const std::vector<Chord>& chords, const Grid& grid, int velocity);

// Bass from a 16-step pattern per bar: R root, 5 fifth, O octave, - hold, . rest.
void addPatternBass(Part& part, const std::vector<Chord>& chords, std::string_view pattern,
                    const Grid& grid, int velocity, int low_key);

// Chords struck on a 16-step pattern per bar (x strike, - hold, . rest), voiced close within
// the octave above low_key.
void addComping(Part& part, const std::vector<Chord>& chords, std::string_view pattern,
                const Grid& grid, int velocity, int low_key);

// Sixteenth-note broken chords, up and down the chord above low_key.
void addArpeggio(Part& part, const std::vector<Chord>& chords, const Grid& grid, int velocity,
                 int low_key);

// One drum sound on a 16-step pattern repeated every bar: X accent, x normal, o soft, . none.
struct DrumLine {
  int key;
  std::string_view pattern;
};
void addDrums(Part& part, const std::vector<DrumLine>& lines, int first_step, int bars,
              const Grid& grid);

}  // namespace media

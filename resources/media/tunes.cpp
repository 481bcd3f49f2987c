// Our three tunes, written for this game: the notes below are the whole composition.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "media.h"
#include "score.h"

namespace media {
namespace {

// General MIDI programs (0-based) and drum keys used below.
enum Program {
  kGrandPiano = 0,
  kGlockenspiel = 9,
  kVibraphone = 11,
  kAcousticBass = 32,
  kSynthBass = 38,
  kPizzicato = 45,
  kStrings = 48,
  kClarinet = 71,
  kFlute = 73,
  kSquareLead = 80,
};
enum Drum {
  kKick = 36,
  kSideStick = 37,
  kSnare = 38,
  kClosedHat = 42,
  kPedalHat = 44,
  kOpenHat = 46,
  kCrash = 49,
  kRide = 51,
  kTambourine = 54,
  kShaker = 70,
};

// One stretch of a tune. Both strings must cover the same number of bars, which layOut checks by
// comparing step counts.
struct Section {
  std::string_view chords;
  std::string_view melody;
};

// Bars covered by the chords of a section that starts at a step.
int barsSpanned(const std::vector<Chord>& chords, int start) {
  // Needs at least one chord. The division drops a partial bar, so the last bar's chords must fill
  // all 16 steps.
  return (chords.back().start + chords.back().steps - start) / kStepsPerBar;
}

// Lays out the sections one after another: melody into the tune part, chords into the list.
// Returns the first bar of every section and the bar after the last.
std::vector<int> layOut(std::initializer_list<Section> form, Part& tune, const Grid& grid,
                        int velocity, std::vector<Chord>& chords) {
  std::vector<int> starts;
  int bar = 0;
  for (const Section& s : form) {
    const int start = bar * kStepsPerBar;
    const auto section = parseChords(s.chords, start);
    const int n = barsSpanned(section, start);
    // addMelody returns the step where the melody ends, so one missing or overlong note anywhere
    // in the section shows up here instead of shifting all that follows.
    if (addMelody(tune, s.melody, start, grid, velocity) != start + n * kStepsPerBar)
      throw std::invalid_argument("melody and chords differ in length: " + std::string(s.chords));
    chords.insert(chords.end(), section.begin(), section.end());
    starts.push_back(bar);
    bar += n;
  }
  // The extra entry makes the result one longer than the form: its last value is the total number
  // of bars, not the start of a section.
  starts.push_back(bar);
  return starts;
}

// Song length: the last bar, then one beat for the final notes to ring out.
int endTick(const Grid& grid, int total_bars) {
  return grid.tick(total_bars * kStepsPerBar) + kTicksPerQuarter;
}

// Works in ticks, not steps, so the cymbal rings for a full beat while the kick lasts a quarter of
// one. Both are added on top of whatever pattern plays in that bar.
void crash(Part& drums, const Grid& grid, int bar) {
  drums.notes.push_back({grid.tick(bar * kStepsPerBar), kTicksPerQuarter, kCrash, 100});
  drums.notes.push_back({grid.tick(bar * kStepsPerBar), kTicksPerQuarter / 4, kKick, 110});
}

// Tune 1: a bouncy major-key swing with a walking bass, vibraphone on the tune.
Song bouncyTune() {
  static constexpr Section kIntro = {"Dm7 | G7", "r:16 r:8 g4:2 a4:2 b4:2 d5:2"};
  static constexpr Section kA = {
      "C | Am | Dm | G7 | C | C7 | F | G7",
      "e5:2 g5:2 c6:4 b5:2 a5:2 g5:4 | a5:2 c6:2 e6:4 d6:2 c6:2 a5:4 |"
      "f5:2 a5:2 d6:4 c6:2 a5:2 f5:2 d5:2 | g5:4 b5:2 d6:2 f6:4 r:4 |"
      "e6:2 d6:2 c6:2 g5:2 e5:4 g5:4 | bb5:4 a5:2 g5:2 e5:2 g5:2 bb5:4 |"
      "a5:2 c6:2 f6:4 e6:2 d6:2 c6:2 a5:2 | g5:2 b5:2 d6:2 f6:2 g6:4 r:4"};
  static constexpr Section kA2 = {"C | Am | Dm | G7 | E7 | Am | D7 G7 | C",
                                  "e5:2 g5:2 c6:4 b5:2 a5:2 g5:4 | a5:2 c6:2 e6:4 d6:2 c6:2 a5:4 |"
                                  "f5:2 a5:2 d6:4 f6:2 e6:2 d6:4 | b5:2 d6:2 g6:4 f6:2 d6:2 b5:4 |"
                                  "g#5:2 b5:2 e6:4 d6:2 b5:2 g#5:4 | a5:4 c6:2 e6:2 a6:4 r:4 |"
                                  "f#6:2 e6:2 d6:2 c6:2 b5:2 a5:2 g5:2 f5:2 | e5:4 c5:4 c6:4 r:4"};
  static constexpr Section kB = {
      "F | F#dim | C | A7 | D7 | D7 | G | G7",
      "a5:6 g5:2 a5:2 c6:2 f6:4 | c6:6 a5:2 f#5:2 a5:2 eb6:4 |"
      "e6:4 d6:2 c6:2 g5:8 | c#6:2 e6:2 g6:4 e6:2 c#6:2 a5:4 |"
      "d6:6 c6:2 a5:2 f#5:2 d5:4 | f#5:2 a5:2 c6:2 d6:2 f#6:4 e6:4 |"
      "d6:4 b5:2 g5:2 a5:2 b5:2 d6:4 | f6:4 e6:2 d6:2 b5:2 g5:2 f5:2 d5:2"};
  static constexpr Section kTag = {"C | C6", "e6:2 d6:2 c6:2 a5:2 g5:2 e5:2 d5:2 e5:2 | c5:12 r:4"};
  // Every part must be written with this same grid; a straight one would put off-beat eighths at
  // 240 ticks into the beat while the others play them at 320.
  const Grid grid{true};
  // The channels within a song must differ, because program, volume, pan and reverb are sent per
  // channel and a second part would override the first.
  Part tune{"Vibraphone", 0, kVibraphone, 108, 76, 50, {}};
  Part bass{"Walking bass", 1, kAcousticBass, 116, 60, 20, {}};
  Part piano{"Piano", 2, kGrandPiano, 78, 44, 40, {}};
  Part clarinet{"Clarinet", 3, kClarinet, 70, 90, 45, {}};
  Part drums{"Drums", kDrumChannel, 0, 92, 64, 30, {}};

  std::vector<Chord> all;
  // Gives bars 0, 2, 10, 18, 26, 34 and the end, 36. The fixed indexes into starts below depend on
  // this order and number of sections.
  const auto starts = layOut({kIntro, kA, kA2, kB, kA2, kTag}, tune, grid, 92, all);
  const int total_bars = starts[6];

  // The clarinet joins an octave below the tune for the last chorus.
  const int last_chorus = starts[4];
  {
    // A scratch part: addMelody only appends at written pitch, so the notes are collected here and
    // lowered by 12 keys on the way to the clarinet, e5 going from 76 to 64.
    Part doubled;
    addMelody(doubled, kA2.melody, last_chorus * kStepsPerBar, grid, 70);
    for (Note n : doubled.notes) {
      n.key -= 12;
      clarinet.notes.push_back(n);
    }
  }

  // Takes the chords of all sections as one list, so the line also walks across section borders
  // and only the very last chord is held.
  addWalkingBass(bass, all, grid, 96);

  // Charleston comping, the chord held on the last bar.
  std::vector<Chord> comped(all.begin(), all.end() - 1);
  // Strikes on steps 0, 6 and 12. In a bar with two chords, such as "D7 G7", the first two strikes
  // fall on D7 and the third on G7.
  addComping(piano, comped, "x-....x-....x...", grid, 66, 55);
  const Chord& final_chord = all.back();
  // Passed as a list of its own, so the pattern is counted from this chord. It holds for 12 steps,
  // as long as the melody's last note.
  addComping(piano, {final_chord}, "x-----------....", grid, 74, 55);

  // Ride and hi-hat swing; the intro has no kick or stick yet.
  addDrums(drums, {{kRide, "x...X.x.x...X.x."}, {kPedalHat, "....x.......x..."}}, 0, 2, grid);
  // Starts at bar 2 and runs for 33 bars, up to bar 34; the final bar is left to the crash alone.
  addDrums(drums,
           {{kRide, "x...X.x.x...X.x."},
            {kPedalHat, "....x.......x..."},
            {kKick, "o.......o.....o."},
            {kSideStick, "....x.......x..."}},
           2 * kStepsPerBar, total_bars - 3, grid);
  // Marks the start of each section after the intro. starts[6] is left out, as it lies past the
  // last bar.
  for (int i = 1; i <= 5; ++i)
    crash(drums, grid, starts[static_cast<std::size_t>(i)]);
  crash(drums, grid, total_bars - 1);

  Song song;
  song.title = "Baytolov: Bouncy Morning";
  song.bpm = 132;
  // 36 bars are 144 beats; with the extra one, 145 beats at 132 bpm last about 65.9 seconds.
  song.length = endTick(grid, total_bars);
  song.parts = {tune, bass, piano, clarinet, drums};
  return song;
}

// Tune 2: a chiptune-like piece, square-wave lead over fast broken chords and a bouncing bass.
Song chipTune() {
  static constexpr Section kIntro = {"G | Em | C | D", "r:16 r:16 r:16 r:16"};
  static constexpr Section kA = {
      "G | Em | C | D | G | Em | C D | G",
      "g5:2 b5:2 d6:2 b5:2 g5:2 d5:2 g5:4 | e5:2 g5:2 b5:2 e6:2 d6:4 b5:4 |"
      "c6:3 b5:1 a5:2 g5:2 e5:4 g5:4 | f#5:2 a5:2 d6:4 c6:2 a5:2 f#5:4 |"
      "g5:2 b5:2 d6:2 g6:2 f#6:2 d6:2 b5:4 | e6:2 d6:2 b5:2 g5:2 e5:4 b5:4 |"
      "c6:2 e6:2 g6:4 f#6:2 e6:2 d6:2 a5:2 | g6:4 d6:2 b5:2 g5:4 r:4"};
  static constexpr Section kA2 = {
      "G | Em | C | D | G | Em | C D | G",
      "g5:1 a5:1 b5:1 d6:1 g6:4 f#6:2 d6:2 b5:4 | e6:2 b5:2 g5:2 b5:2 e6:2 g6:2 f#6:2 e6:2 |"
      "e6:1 d6:1 c6:1 b5:1 c6:4 g5:2 e5:2 g5:4 | a5:2 d6:2 f#6:2 a6:2 f#6:4 d6:4 |"
      "g5:2 b5:2 d6:2 g6:2 f#6:2 d6:2 b5:4 | e6:2 d6:2 b5:2 g5:2 e5:4 b5:4 |"
      "c6:2 e6:2 g6:4 f#6:2 e6:2 d6:2 a5:2 | g6:4 d6:2 b5:2 g5:4 r:4"};
  static constexpr Section kB = {
      "C | D | Bm | Em | Am | D | C | D",
      "e6:6 d6:2 c6:4 g5:4 | f#6:6 e6:2 d6:4 a5:4 |"
      "b5:2 d6:2 f#6:2 d6:2 b5:2 f#5:2 b5:4 | g5:2 b5:2 e6:2 g6:2 e6:8 |"
      "c6:4 e6:4 a6:4 g6:2 e6:2 | f#6:4 d6:4 a5:4 c6:2 d6:2 |"
      "e6:2 g6:2 e6:2 c6:2 g5:4 c6:4 | d6:2 e6:2 f#6:2 a6:2 d6:1 e6:1 f#6:1 a6:1 d7:4"};
  static constexpr Section kOutro = {
      "C | D | G | G", "e6:4 d6:4 c6:4 b5:4 | a5:4 d6:4 f#6:4 a6:4 | g6:8 d6:4 b5:4 | g5:12 r:4"};
  const Grid grid{false};
  Part lead{"Square lead", 0, kSquareLead, 96, 70, 35, {}};
  // Same program as the lead but its own channel, so that it can be quieter and sit elsewhere in
  // the stereo picture.
  Part arp{"Broken chords", 1, kSquareLead, 58, 36, 25, {}};
  Part bass{"Synth bass", 2, kSynthBass, 112, 64, 10, {}};
  Part drums{"Drums", kDrumChannel, 0, 96, 64, 20, {}};

  std::vector<Chord> all;
  const auto section_bars = layOut({kIntro, kA, kA2, kB, kA, kOutro}, lead, grid, 96, all);
  const int total_bars = section_bars.back();

  // The last chord is left out here and written separately below, so that the motion stops and a
  // held chord ends the piece.
  std::vector<Chord> body(all.begin(), all.end() - 1);
  // Above 55 a G chord runs 55, 59, 62, 67, 62, 59. In the bar "C D" the run starts again on D at
  // step 8.
  addArpeggio(arp, body, grid, 62, 55);
  addPatternBass(bass, body, "R.O.R.O5.O.R.O.O", grid, 92, 36);
  addPatternBass(bass, {all.back()}, "R-----------....", grid, 100, 36);
  addComping(arp, {all.back()}, "x-----------....", grid, 70, 55);

  // Index 3 is kB, which starts at bar 20 after 4 + 8 + 8 bars. A change to the order of sections
  // must be followed here.
  const int b_bar = section_bars[3];
  addDrums(drums, {{kKick, "X.......X......."}, {kClosedHat, "x.x.x.x.x.x.x.x."}}, 0, 4, grid);
  const std::vector<DrumLine> groove = {{kKick, "X.....x.X......."},
                                        {kSnare, "....X.......X..."},
                                        {kClosedHat, "x.x.x.x.x.x.x.o."},
                                        {kOpenHat, "..............x."}};
  const std::vector<DrumLine> busy = {
      {kKick, "X.....x.X.x....."}, {kSnare, "....X.......X..o"}, {kClosedHat, "xoxoxoxoxoxoxoxo"}};
  addDrums(drums, groove, 4 * kStepsPerBar, b_bar - 4, grid);
  // The 8 is the length of kB in bars; if that section grows or shrinks, this number and the two
  // in the next call must change with it.
  addDrums(drums, busy, b_bar * kStepsPerBar, 8, grid);
  // From bar 28 for 40 - 1 - 28 = 11 bars, which leaves bar 39, the last, free for the closing
  // crash.
  addDrums(drums, groove, (b_bar + 8) * kStepsPerBar, total_bars - 1 - (b_bar + 8), grid);
  // Skips the intro at index 0 and the final entry, which is the bar after the end.
  for (std::size_t i = 1; i + 1 < section_bars.size(); ++i)
    crash(drums, grid, section_bars[i]);
  crash(drums, grid, total_bars - 1);

  Song song;
  song.title = "Baytolov: Pixel Picnic";
  song.bpm = 150;
  song.length = endTick(grid, total_bars);
  song.parts = {lead, arp, bass, drums};
  return song;
}

// The start screen's tune: a short, friendly welcome in F major.
Song introTune() {
  static constexpr Section kTheme = {
      "F | Dm | Bb | C | F | Dm | Gm | C7 | F",
      "c5:4 f5:4 a5:4 g5:2 f5:2 | d5:4 f5:4 a5:6 g5:2 | bb5:4 a5:2 g5:2 f5:4 d5:4 |"
      "e5:4 g5:4 c6:8 | a5:4 c6:4 f6:4 e6:2 d6:2 | d6:4 a5:4 f5:4 a5:4 |"
      "bb5:4 g5:4 d5:4 g5:4 | e5:2 g5:2 bb5:2 c6:2 e6:4 g6:4 | f6:12 r:4"};
  const Grid grid{false};
  Part flute{"Flute", 0, kFlute, 104, 70, 60, {}};
  Part bells{"Glockenspiel", 3, kGlockenspiel, 60, 84, 70, {}};
  Part bass{"Pizzicato", 1, kPizzicato, 104, 56, 40, {}};
  Part strings{"Strings", 2, kStrings, 76, 48, 70, {}};
  Part drums{"Drums", kDrumChannel, 0, 80, 64, 40, {}};

  const auto chords = parseChords(kTheme.chords, 0);
  // Counts chords as bars, which holds only while each bar of kTheme has a single chord.
  const int total_bars = static_cast<int>(chords.size());
  // There is just one section, so layOut isn't used and the returned step isn't compared: chords
  // and melody have to be kept at nine bars each by hand.
  addMelody(flute, kTheme.melody, 0, grid, 88);
  // The bells sparkle on the second half.
  {
    Part all_bells;
    // The whole melody is laid out from step 0 and then filtered, so the notes kept stay exactly
    // with the flute. They begin at bar 4, tick 7680.
    addMelody(all_bells, kTheme.melody, 0, grid, 70);
    for (const Note& n : all_bells.notes)
      if (n.start >= grid.tick(4 * kStepsPerBar)) bells.notes.push_back(n);
  }
  std::vector<Chord> body(chords.begin(), chords.end() - 1);
  // Each chord sounds for its full bar. Voicing above 53 keeps the changes small: F is 53, 57, 60
  // and Dm is 53, 57, 62, so a single note moves.
  addComping(strings, body, "x---------------", grid, 64, 53);
  addComping(strings, {chords.back()}, "x-----------....", grid, 72, 53);
  // Two plucks a bar, root on the first beat and fifth on the third, each one step long; for F
  // these are keys 41 and 48.
  addPatternBass(bass, body, "R.......5.......", grid, 84, 41);
  addPatternBass(bass, {chords.back()}, "R...............", grid, 90, 41);

  addDrums(drums,
           {{kKick, "x.......x......."},
            {kShaker, "o.o.o.o.o.o.o.o."},
            {kTambourine, "....x.......x..."}},
           0, total_bars - 1, grid);
  // Added directly instead of through crash(), which would be louder and put a kick under the
  // cymbal.
  drums.notes.push_back({grid.tick((total_bars - 1) * kStepsPerBar), kTicksPerQuarter, kCrash, 84});

  Song song;
  song.title = "Baytolov: Welcome";
  song.bpm = 100;
  song.length = endTick(grid, total_bars);
  song.parts = {flute, bass, strings, bells, drums};
  return song;
}

}  // namespace

// Builds the whole song anew on each call, so a caller may change the result freely.
Song tuneOne() {
  return bouncyTune();
}
Song tuneTwo() {
  return chipTune();
}
Song tuneIntro() {
  return introTune();
}

}  // namespace media

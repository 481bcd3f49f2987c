/*
 * Turns short text patterns into timed notes appended to a Part. Chord text goes through
 * parseChords first, and the resulting list, still counted in steps, feeds the bass, comping and
 * arpeggio writers; melodies and drum patterns become notes directly. Every writer places its
 * notes through addNote, which asks Grid::tick for both ends, so swing is applied in one place.
 * Nothing is kept between calls: the caller owns the Part and the chord list, and a name that
 * can't be read as a pitch or chord ends in an exception.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace media {
namespace {

// Keeps empty pieces: the <= in the loop lets a separator at the very end yield one more, so "C|"
// gives "C" and "". parseChords relies on this to notice an empty bar. The views point into the
// caller's text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find(separator, pos);
    if (end == std::string_view::npos) end = text.size();
    out.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return out;
}

// Words between blanks; a bar line '|' counts as a blank.
bool blank(char c) {
  return c == '|' || std::isspace(static_cast<unsigned char>(c));
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && blank(text[pos]))
      ++pos;
    std::size_t end = pos;
    while (end < text.size() && !blank(text[end]))
      ++end;
    // Trailing blanks leave end equal to pos, so an empty word is never returned and parseChords
    // can read name[0] unchecked.
    if (end > pos) out.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return out;
}

int pitchClass(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'c':
      return 0;
    case 'd':
      return 2;
    case 'e':
      return 4;
    case 'f':
      return 5;
    case 'g':
      return 7;
    case 'a':
      return 9;
    case 'b':
      return 11;
    default:
      throw std::invalid_argument(std::string("not a note letter: ") + letter);
  }
}

// Length of the accidental after a note letter, and its shift in semitones.
std::pair<std::size_t, int> accidental(std::string_view rest) {
  if (!rest.empty() && rest[0] == '#') return {1, 1};
  if (!rest.empty() && rest[0] == 'b') return {1, -1};
  return {0, 0};
}

// Each list holds at least three tones in a fixed order: root, third (or fourth), fifth, then an
// optional sixth or seventh. The bass writers index tones 1 and 2 directly, so a new quality must
// keep that order.
std::vector<int> quality(std::string_view q) {
  if (q.empty()) return {0, 4, 7};
  if (q == "m") return {0, 3, 7};
  if (q == "7") return {0, 4, 7, 10};
  if (q == "m7") return {0, 3, 7, 10};
  if (q == "maj7") return {0, 4, 7, 11};
  if (q == "6") return {0, 4, 7, 9};
  if (q == "dim") return {0, 3, 6, 9};
  if (q == "sus4") return {0, 5, 7};
  throw std::invalid_argument("unknown chord quality: " + std::string(q));
}

// The key of a pitch class at or above low, within an octave.
int keyAbove(int pitch_class, int low) {
  // C++ % takes the sign of its left side, hence the + 12 and the second %. For C (0) above 55,
  // -55 % 12 is -7, which becomes 5 and gives key 60. Values past 11, such as a root plus a tone,
  // fold the same way.
  return low + ((pitch_class - low) % 12 + 12) % 12;
}

void addNote(Part& part, const Grid& grid, int step, int steps, int key, int velocity) {
  // The length is the distance between two grid positions, not steps times a constant: with swing,
  // two steps from step 0 last 320 ticks, but two steps from step 2 last 160.
  const int start = grid.tick(step);
  part.notes.push_back({start, grid.tick(step + steps) - start, key, velocity});
}

// Chord sounding at a step.
const Chord* chordAt(const std::vector<Chord>& chords, int step) {
  // The end step is exclusive, so neighbouring chords never both match. The pointer leads into the
  // caller's vector; a step no chord covers gives null, which callers skip.
  for (const Chord& c : chords)
    if (step >= c.start && step < c.start + c.steps) return &c;
  return nullptr;
}

int velocityOf(char c) {
  switch (c) {
    case 'X':
      return 112;
    case 'x':
      return 88;
    case 'o':
      return 58;
    default:
      return 0;
  }
}

}  // namespace

int Grid::tick(int step) const {
  // Rounds down for negative steps too, where plain division would round towards zero: step -1
  // gives beat -1 and within 3, so within stays in 0..3 and can index kSwung.
  const int beat = step >= 0 ? step / 4 : (step - 3) / 4;
  const int within = step - beat * 4;
  // Swung: the second eighth of a beat starts two thirds into it.
  static constexpr int kSwung[4] = {0, kTicksPerQuarter / 3, kTicksPerQuarter * 2 / 3,
                                    kTicksPerQuarter * 5 / 6};
  // Step 6 is beat 1, within 2: 480 + 240 = 720 straight, 480 + 320 = 800 swung.
  const int offset = swing ? kSwung[within] : within * kTicksPerQuarter / 4;
  return beat * kTicksPerQuarter + offset;
}

int parsePitch(std::string_view name) {
  if (name.size() < 2) throw std::invalid_argument("bad pitch: " + std::string(name));
  const auto [skip, shift] = accidental(name.substr(1));
  const std::string_view octave = name.substr(1 + skip);
  if (octave.empty() || !std::isdigit(static_cast<unsigned char>(octave[0])))
    throw std::invalid_argument("bad pitch: " + std::string(name));
  // The + 1 puts c4 at (4 + 1) * 12 = 60; "bb3" is 4 * 12 + 11 - 1 = 58.
  return (std::stoi(std::string(octave)) + 1) * 12 + pitchClass(name[0]) + shift;
}

std::vector<Chord> parseChords(std::string_view bars, int first_step) {
  std::vector<Chord> out;
  int bar_start = first_step;
  for (std::string_view bar : split(bars, '|')) {
    const auto names = words(bar);
    if (names.empty()) throw std::invalid_argument("empty bar in: " + std::string(bars));
    // Whole steps only: two chords get 8 each, three get 5 each and leave the bar's last step
    // without a chord. The next bar still starts on time, because bar_start moves by a full bar.
    const int each = kStepsPerBar / static_cast<int>(names.size());
    int step = bar_start;
    for (std::string_view name : names) {
      const auto [skip, shift] = accidental(name.substr(1));
      Chord c;
      // Adding 12 keeps a flattened C from going negative: 0 - 1 + 12 is 11.
      c.root = (pitchClass(name[0]) + shift + 12) % 12;
      c.tones = quality(name.substr(1 + skip));
      c.start = step;
      c.steps = each;
      out.push_back(c);
      step += each;
    }
    bar_start += kStepsPerBar;
  }
  return out;
}

int addMelody(Part& part, std::string_view notes, int first_step, const Grid& grid, int velocity) {
  int step = first_step;
  // words() drops bar lines, so those in a melody are only for the reader and are not checked
  // against the lengths.
  for (std::string_view token : words(notes)) {
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos)
      throw std::invalid_argument("no length: " + std::string(token));
    const int steps = std::stoi(std::string(token.substr(colon + 1)));
    const std::string_view pitch = token.substr(0, colon);
    if (pitch != "r") {
      // Notes on the beat lean a little harder, as a player would.
      const int accent = (step % 4 == 0) ? 8 : 0;
      addNote(part, grid, step, steps, parsePitch(pitch), velocity + accent);
    }
    step += steps;
  }
  return step;
}

void addWalkingBass(Part& part, const std::vector<Chord>& chords, const Grid& grid, int velocity) {
  constexpr int kLowest = 31;   // G1
  constexpr int kHighest = 52;  // E3
  if (chords.empty()) return;
  // From here on root is a real key, not a pitch class: it starts in 36..47, and each later one is
  // picked by the chord before it.
  int root = keyAbove(chords.front().root, 36);
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const Chord& c = chords[i];
    // The last chord has no successor to walk to; leaving here also keeps chords[i + 1] below in
    // range.
    if (i + 1 == chords.size()) {
      addNote(part, grid, c.start, c.steps, root, velocity + 6);
      break;
    }
    const int beats = c.steps / 4;
    const int third = c.tones[1];
    const int fifth = c.tones[2];
    const bool minor = third == 3;
    const int seventh_or_sixth = c.tones.size() > 3 ? c.tones[3] : (minor ? 10 : 9);
    std::vector<int> line = {root};
    if (beats >= 3) {
      // High roots walk down, low ones up, so the line stays in the bass's register.
      if (root >= 45) {
        line.push_back(root - 12 + seventh_or_sixth);
        line.push_back(root - 12 + fifth);
      } else if ((c.start / kStepsPerBar) % 2 == 0) {
        line.push_back(root + third);
        line.push_back(root + fifth);
      } else {
        line.push_back(root + fifth);
        line.push_back(root + seventh_or_sixth);
      }
      // Leaves beats - 1 notes, so that the approach note added below fills the last beat and line
      // holds one key per beat.
      while (static_cast<int>(line.size()) > beats - 1)
        line.pop_back();
      while (static_cast<int>(line.size()) < beats - 1)
        line.push_back(root + fifth);
    }
    // The next root in the octave nearest to where the line has got to, reached by a half step.
    int next = keyAbove(chords[i + 1].root, kLowest);
    for (int k = next + 12; k <= kHighest; k += 12)
      if (std::abs(k - line.back()) < std::abs(next - line.back())) next = k;
    // Approaches from the side the line is on: 43 lies below 45, so the bar ends on 44.
    if (beats >= 2) line.push_back(line.back() > next ? next + 1 : next - 1);
    for (int b = 0; b < beats; ++b) {
      const int accent = (b % 2 == 0) ? 6 : 0;
      addNote(part, grid, c.start + b * 4, 4, line[static_cast<std::size_t>(b)], velocity + accent);
    }
    root = next;
  }
}

void addPatternBass(Part& part, const std::vector<Chord>& chords, std::string_view pattern,
                    const Grid& grid, int velocity, int low_key) {
  if (chords.empty()) return;
  const int first = chords.front().start;
  const int last = chords.back().start + chords.back().steps;
  for (int step = first; step < last; ++step) {
    // The pattern is counted from the first chord's start, not from step 0, and must have 16
    // characters because the index runs to 15.
    const char mark = pattern[static_cast<std::size_t>((step - first) % kStepsPerBar)];
    if (mark == '-' || mark == '.') continue;
    const Chord* c = chordAt(chords, step);
    if (c == nullptr) continue;
    // A hold may run over a bar line or a chord change; the note keeps the key of the chord it was
    // struck on and stops at the end of the list at the latest.
    int length = 1;
    while (step + length < last &&
           pattern[static_cast<std::size_t>((step + length - first) % kStepsPerBar)] == '-')
      ++length;
    const int root = keyAbove(c->root, low_key);
    const int key = mark == 'O' ? root + 12 : mark == '5' ? root + c->tones[2] : root;
    addNote(part, grid, step, length, key, velocity + (step % 8 == 0 ? 8 : 0));
  }
}

void addComping(Part& part, const std::vector<Chord>& chords, std::string_view pattern,
                const Grid& grid, int velocity, int low_key) {
  if (chords.empty()) return;
  const int first = chords.front().start;
  const int last = chords.back().start + chords.back().steps;
  for (int step = first; step < last; ++step) {
    if (pattern[static_cast<std::size_t>((step - first) % kStepsPerBar)] != 'x') continue;
    const Chord* c = chordAt(chords, step);
    if (c == nullptr) continue;
    int length = 1;
    while (step + length < last &&
           pattern[static_cast<std::size_t>((step + length - first) % kStepsPerBar)] == '-')
      ++length;
    // Folding each tone into the octave above low_key gives inversions: C major above 55 becomes
    // 60, 64 and 55.
    for (int tone : c->tones)
      addNote(part, grid, step, length, keyAbove(c->root + tone, low_key), velocity);
  }
}

void addArpeggio(Part& part, const std::vector<Chord>& chords, const Grid& grid, int velocity,
                 int low_key) {
  for (const Chord& c : chords) {
    std::vector<int> keys;
    for (int tone : c.tones)
      keys.push_back(keyAbove(c.root + tone, low_key));
    // Folding can leave the tones out of order, so they are sorted before the octave goes on top:
    // 60, 64, 55 becomes 55, 60, 64, 67.
    std::sort(keys.begin(), keys.end());
    keys.push_back(keys.front() + 12);
    // Up to the octave and back down, without repeating the turning notes.
    std::vector<int> cycle = keys;
    // Runs from the note below the top down to index 1, giving 55, 60, 64, 67, 64, 60. The
    // unsigned index never passes zero, as there are at least four keys.
    for (std::size_t i = keys.size() - 2; i >= 1; --i)
      cycle.push_back(keys[i]);
    // The cycle starts afresh on each chord, while the accent follows the beat and so falls on
    // different notes of the cycle.
    for (int s = 0; s < c.steps; ++s) {
      const int key = cycle[static_cast<std::size_t>(s) % cycle.size()];
      addNote(part, grid, c.start + s, 1, key, velocity + (s % 4 == 0 ? 10 : 0));
    }
  }
}

void addDrums(Part& part, const std::vector<DrumLine>& lines, int first_step, int bars,
              const Grid& grid) {
  for (const DrumLine& line : lines) {
    // Checked up front because the loop below reads 16 characters.
    if (line.pattern.size() != kStepsPerBar) throw std::invalid_argument("drum pattern length");
    for (int bar = 0; bar < bars; ++bar)
      for (int s = 0; s < kStepsPerBar; ++s) {
        const int v = velocityOf(line.pattern[static_cast<std::size_t>(s)]);
        if (v > 0) addNote(part, grid, first_step + bar * kStepsPerBar + s, 1, line.key, v);
      }
  }
}

}  // namespace media

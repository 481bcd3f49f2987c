// The instruments the engine loads before a tune plays: read from the file, the drum kit apart.
#include <gtest/gtest.h>

#include <set>

#include "audio/engine/midi_programs.h"
#include "media.h"

namespace {

using Instruments = std::vector<std::pair<int, int>>;

// What a song's parts ask for: the drum channel's kit in bank 128, the others' programs in bank 0.
Instruments expected(const media::Song& song) {
  std::set<std::pair<int, int>> out;
  for (const auto& part : song.parts)
    if (!part.notes.empty())
      out.emplace(part.channel == media::kDrumChannel ? 128 : 0,
                  part.channel == media::kDrumChannel ? 0 : part.program);
  return {out.begin(), out.end()};
}

struct SongCase {
  const char* name;
  media::Song (*song)();
  friend void PrintTo(const SongCase& c, std::ostream* os) { *os << c.name; }
};

class OurTune : public testing::TestWithParam<SongCase> {};

TEST_P(OurTune, NamesEveryInstrumentItPlaysAndNoOther) {
  const media::Song song = GetParam().song();
  EXPECT_EQ(audio::midiPrograms(media::writeMidi(song)), expected(song));
}

INSTANTIATE_TEST_SUITE_P(Tunes, OurTune,
                         testing::Values(SongCase{"One", media::tuneOne},
                                         SongCase{"Two", media::tuneTwo},
                                         SongCase{"Intro", media::tuneIntro}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MidiPrograms, ChangesOfProgramOnOneChannelAllCountAndSilentChannelsNot) {
  // One track: program 40 then 41 on channel 2 with a note each; program 7 on channel 5, no note.
  const std::vector<std::uint8_t> file = {
      'M',  'T',  'h', 'd',  0,    0,    0,   6,    0,  0, 0, 1, 0x01, 0xE0,  //
      'M',  'T',  'r', 'k',  0,    0,    0,   24,                             //
      0x00, 0xC2, 40,  0x00, 0x92, 60,   100, 0x60, 60, 0,  // running status: a note-off
      0x00, 0xC2, 41,  0x00, 0x92, 62,   100,               //
      0x00, 0xC5, 7,   0x00, 0xFF, 0x2F, 0x00};
  EXPECT_EQ(audio::midiPrograms(file), (Instruments{{0, 40}, {0, 41}}));
}

TEST(MidiPrograms, NotAMidiFileNamesNothing) {
  EXPECT_TRUE(audio::midiPrograms({}).empty());
  EXPECT_TRUE(audio::midiPrograms({'R', 'I', 'F', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).empty());
}

}  // namespace

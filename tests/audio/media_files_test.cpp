// The files the build writes beside the program: well-formed, long enough, all present.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "audio/midi_reader.h"
#include "media.h"

namespace {

const std::string kDir = TYLVAREN_MEDIA_DIR;

struct TuneCase {
  const char* file;
  double min_seconds;
  double max_seconds;
  friend void PrintTo(const TuneCase& c, std::ostream* os) { *os << c.file; }
};

class GeneratedTune : public testing::TestWithParam<TuneCase> {};

TEST_P(GeneratedTune, IsAWellFormedGeneralMidiArrangementOfTheRightLength) {
  const TuneCase& c = GetParam();
  std::string error;
  // A file that cannot be opened reads as no bytes, which readMidi refuses, so a missing tune
  // stops the test here.
  const auto midi = audio_test::readMidi(audio_test::readBytes(kDir + "/" + c.file), error);
  ASSERT_TRUE(midi) << c.file << ": " << error;
  EXPECT_EQ(midi->format, 1);
  // readMidi counts the track chunks it walks but does not hold them against the header's number;
  // that check is made here.
  EXPECT_EQ(midi->tracks, midi->declared_tracks);
  EXPECT_GE(midi->tracks, 5) << "a tempo track, then melody, bass, harmony and drums";
  EXPECT_GE(midi->seconds, c.min_seconds);
  EXPECT_LE(midi->seconds, c.max_seconds);
  const auto& ch = midi->channels_used;
  EXPECT_GE(ch.size(), 4u);
  // channels_used counts from 0, so MIDI's channel 10 is 9.
  EXPECT_NE(std::find(ch.begin(), ch.end(), 9), ch.end()) << "drums on channel 10";
}

INSTANTIATE_TEST_SUITE_P(Tunes, GeneratedTune,
                         testing::Values(TuneCase{"Music.mid", 60, 120},
                                         TuneCase{"Music2.mid", 60, 120},
                                         TuneCase{"Intro.mid", 10, 30}),
                         [](const auto& test) {
                           // GoogleTest takes no dots in these names, so the extension goes:
                           // Music.mid becomes Music.
                           std::string name = test.param.file;
                           return name.substr(0, name.find('.'));
                         });

TEST(GeneratedTunes, DifferInTempoAndSound) {
  const auto one = media::tuneOne();
  const auto two = media::tuneTwo();
  EXPECT_NE(one.bpm, two.bpm);
  EXPECT_NE(one.parts.front().program, two.parts.front().program);
  EXPECT_NE(audio_test::readBytes(kDir + "/Music.mid"),
            audio_test::readBytes(kDir + "/Music2.mid"));
}

struct Wav {
  int channels = 0, rate = 0, bits = 0;
  double seconds = 0;
};

// Accepts just the plain layout of a 44-byte header with the samples filling the rest. Anything
// else gives a default Wav, whose bits of 0 the caller can test for.
Wav readWav(const std::vector<std::uint8_t>& b) {
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
  };
  auto u16 = [&](std::size_t at) { return static_cast<int>(b[at] | b[at + 1] << 8); };
  Wav w;
  // The size test comes first so that the reads at fixed offsets stay inside the vector. The 1 at
  // offset 20 is the tag for PCM, and the data length plus the header must equal the file's size,
  // so a cut or padded file is refused.
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0 || std::memcmp(b.data() + 12, "fmt ", 4) != 0 ||
      std::memcmp(b.data() + 36, "data", 4) != 0 || u16(20) != 1 || u32(40) + 44 != b.size())
    return w;
  w.channels = u16(22);
  w.rate = static_cast<int>(u32(24));
  w.bits = u16(34);
  // Channels times bits over 8 is the bytes in a frame: mono 16-bit has 2, so 44100 data bytes at
  // 44100 Hz last 0.5 seconds.
  w.seconds = static_cast<double>(u32(40)) / (w.channels * w.bits / 8) / w.rate;
  return w;
}

struct EffectCase {
  const char* file;
  double min_seconds;
  double max_seconds;
  friend void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.file; }
};

class GeneratedEffect : public testing::TestWithParam<EffectCase> {};

TEST_P(GeneratedEffect, IsPcmWavOfItsLength) {
  const EffectCase& c = GetParam();
  const Wav w = readWav(audio_test::readBytes(kDir + "/" + c.file));
  // Also catches a file that readWav refused, and ends the test before the zeros left in the other
  // fields are checked.
  ASSERT_EQ(w.bits, 16) << c.file << " is not 16-bit PCM WAV";
  EXPECT_EQ(w.rate, 44100);
  EXPECT_GE(w.seconds, c.min_seconds);
  EXPECT_LE(w.seconds, c.max_seconds);
}

INSTANTIATE_TEST_SUITE_P(Effects, GeneratedEffect,
                         testing::Values(EffectCase{"Click.wav", 0.010, 0.040},
                                         EffectCase{"click.wav", 0.010, 0.040},
                                         EffectCase{"intro.wav", 1.0, 2.0},
                                         EffectCase{"yes.wav", 0.15, 0.8},
                                         EffectCase{"ok_hack.wav", 0.8, 1.3}),
                         [](const auto& test) {
                           std::string name = test.param.file;
                           name = name.substr(0, name.find('.'));
                           // GoogleTest advises against underscores in names: ok_hack becomes
                           // okXhack.
                           std::replace(name.begin(), name.end(), '_', 'X');
                           // Click.wav and click.wav would otherwise get names that differ in case
                           // alone.
                           return name == "Click" ? std::string("ClickPlayer") : name;
                         });

TEST(GeneratedEffects, BothSpellingsOfTheClickHoldTheSameSound) {
  EXPECT_EQ(audio_test::readBytes(kDir + "/Click.wav"), audio_test::readBytes(kDir + "/click.wav"));
}

TEST(GeneratedMedia, BuildOutputMatchesTheGenerator) {
  // Compares whole contents, so a changed generator fails here until the files are written again.
  for (const auto& f : media::allMediaFiles())
    EXPECT_EQ(audio_test::readBytes(kDir + "/" + f.name), f.bytes) << f.name << " is stale";
}

}  // namespace

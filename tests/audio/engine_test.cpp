// The engine rendered offline: tunes that keep their position, effects that cut each other,
// and the click player beside them.
#include <gtest/gtest.h>

#include "audio/engine/clip.h"
#include "audio/engine/tune_player.h"
#include "audio/support.h"
#include "media.h"

namespace audio_test {
namespace {

using audio::Engine;
using audio::MediaPlayer;

// Music1 at 132 beats a minute of 480 ticks.
constexpr double kTune1TicksPerSecond = 132.0 * 480 / 60;
// Frames after a Stop by which the fade is over.
constexpr int kAfterFade = audio::TunePlayer::kFadeFrames + 64;

// Loads at the rate the tests render at, so the samples can be compared one to one. A failed load
// marks the test as failed but lets it run on with an empty clip, which clipSpan turns into
// silence.
audio::Clip clipOf(const std::string& file) {
  std::string error;
  auto clip = audio::loadClip(kMediaDir / file, kRate, error);
  EXPECT_TRUE(clip) << file << ": " << error;
  return clip ? *clip : audio::Clip{};
}

// Expected samples are scaled with the engine's own levels, so changing a level there needs no
// change here.
constexpr float kEffect = Engine::kEffectLevel;
constexpr float kClick = Engine::kClickLevel;

// Samples [from, from + count) of a clip at a level of the mix, zero past its end.
std::vector<float> clipSpan(const audio::Clip& clip, int from, int count, float level) {
  // Samples are interleaved stereo: frame i sits at 2i and 2i + 1. The zeros put in here are what
  // remains past the clip's end.
  std::vector<float> out(2 * static_cast<std::size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    const auto src = static_cast<std::size_t>(from + i);
    if (src >= clip.frames()) break;
    out[2 * static_cast<std::size_t>(i)] = clip.samples[2 * src] * level;
    out[2 * static_cast<std::size_t>(i) + 1] = clip.samples[2 * src + 1] * level;
  }
  return out;
}

// Largest difference between two renders from frame `from` on.
float maxDifference(const std::vector<float>& a, const std::vector<float>& b, int from = 0) {
  float d = 0.0f;
  // `from` counts frames and is doubled into samples. Only the length both renders share is
  // compared, and if nothing is left the result is 0.
  for (std::size_t i = 2 * static_cast<std::size_t>(from); i < std::min(a.size(), b.size()); ++i)
    d = std::max(d, std::abs(a[i] - b[i]));
  return d;
}

struct TuneCase {
  MediaPlayer player;
  const char* name;
  // GoogleTest finds this by its name and prints the case as its label instead of raw bytes.
  friend void PrintTo(const TuneCase& c, std::ostream* os) { *os << c.name; }
};

class EveryTune : public testing::TestWithParam<TuneCase> {};

TEST_P(EveryTune, PlaysAudiblyAndOnlyWhenAsked) {
  auto engine = offlineEngine();
  // Without a SoundFont the music is silent, so the level checks below would fail for a reason
  // that has nothing to do with the tune.
  ASSERT_FALSE(engine->report().soundfont.empty()) << "no SoundFont on this machine";
  EXPECT_EQ(peak(renderSeconds(*engine, 0.5)), 0.0f) << "nothing plays by itself";
  engine->play(GetParam().player);
  const auto out = renderSeconds(*engine, 3.0);
  // The first second is left out of the level, so a quiet start and the music's lag do not pull it
  // down.
  EXPECT_GT(rms(out, 2 * framesOf(1.0)), 0.02);
  EXPECT_LT(peak(out), 1.0f) << "no clipping";
  EXPECT_TRUE(engine->tunePlaying(GetParam().player));
}

TEST_P(EveryTune, StaysInsideFullScaleWithEffectsAndClicksOverIt) {
  auto engine = offlineEngine();
  engine->play(GetParam().player);
  const char* effects[] = {"ok_hack.wav", "yes.wav", "intro.wav", "click.wav"};
  float loudest = 0.0f;
  // Twelve seconds of busy play: a new effect every half second, the click every second and a half.
  for (int step = 0; step < 24; ++step) {
    // Four effects against a click on every third step make the click meet each effect: steps 0,
    // 3, 6 and 9 play effects 0, 3, 2 and 1.
    engine->playEffect(effects[step % 4]);
    if (step % 3 == 0) engine->play(MediaPlayer::Click);
    loudest = std::max(loudest, peak(renderSeconds(*engine, 0.5)));
  }
  // The limiter holds anything over full scale at exactly 1, so below 1 nothing was clipped.
  EXPECT_LT(loudest, 1.0f);
  EXPECT_GT(loudest, 0.3f) << "and the mix is not timid";
}

// The last argument turns the label into the end of the test's name, so labels must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tunes, EveryTune,
                         testing::Values(TuneCase{MediaPlayer::Music1, "Music1"},
                                         TuneCase{MediaPlayer::Music2, "Music2"},
                                         TuneCase{MediaPlayer::Intro, "Intro"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Tune, StopFadesToSilenceAndHoldsThePosition) {
  auto engine = offlineEngine();
  engine->play(MediaPlayer::Music1);
  renderSeconds(*engine, 1.0);
  engine->stop(MediaPlayer::Music1);
  // The music plays a buffer late: the stop is heard after the lag.
  renderFrames(*engine, kMusicLag);
  const auto fade = renderFrames(*engine, kAfterFade);
  EXPECT_GT(peak(fade), 0.0f) << "the stop fades rather than cuts";
  // Read only once the lag and the fade are over, because the same number must still stand after
  // two more seconds of rendering.
  const int held = engine->tuneTick(MediaPlayer::Music1);
  // Music1 runs at 132 * 480 / 60 = 1056 ticks a second, so after one second a position between
  // about 1024 and 1088 passes.
  EXPECT_NEAR(held, kTune1TicksPerSecond, 0.03 * kTune1TicksPerSecond);
  const auto after = renderSeconds(*engine, 2.0);
  EXPECT_EQ(peak(after), 0.0f);
  EXPECT_EQ(engine->tuneTick(MediaPlayer::Music1), held);
  EXPECT_FALSE(engine->tunePlaying(MediaPlayer::Music1));
}

TEST(Tune, PlayGoesOnFromWhereItStopped) {
  auto engine = offlineEngine();
  engine->play(MediaPlayer::Music1);
  renderSeconds(*engine, 2.0);
  engine->stop(MediaPlayer::Music1);
  // Lets the lag and the fade run out, so that the position read next is the one the tune really
  // rests at.
  renderSeconds(*engine, 1.0);
  const int held = engine->tuneTick(MediaPlayer::Music1);
  engine->play(MediaPlayer::Music1);
  const auto out = renderSeconds(*engine, 0.5);
  EXPECT_GT(rms(out), 0.01);
  // Half a second is 528 ticks, give or take 53. A tune that began again would stand near 528
  // itself, far below the held position of about 2112, and the difference would be negative.
  EXPECT_NEAR(engine->tuneTick(MediaPlayer::Music1) - held, 0.5 * kTune1TicksPerSecond,
              0.05 * kTune1TicksPerSecond);
}

TEST(Tune, PlayWhilePlayingChangesNothing) {
  auto engine = offlineEngine();
  engine->play(MediaPlayer::Music2);
  renderSeconds(*engine, 1.0);
  const int before = engine->tuneTick(MediaPlayer::Music2);
  engine->play(MediaPlayer::Music2);
  renderSeconds(*engine, 0.1);
  // Music2 makes 1200 ticks a second. Had the second play restarted it, the position would have
  // dropped from about 1200 to about 120; had it paused the tune, the position would not have
  // grown.
  EXPECT_GT(engine->tuneTick(MediaPlayer::Music2), before);
}

TEST(Tune, TunesKeepTheirOwnPositions) {
  auto engine = offlineEngine();
  engine->play(MediaPlayer::Music1);
  renderSeconds(*engine, 1.0);
  engine->stop(MediaPlayer::Music1);
  // Nothing is rendered between the stop and this play, so Music1 fades out while Music2 is
  // already starting, and neither may move the other's position.
  engine->play(MediaPlayer::Music2);
  renderSeconds(*engine, 2.0);
  EXPECT_NEAR(engine->tuneTick(MediaPlayer::Music1), kTune1TicksPerSecond,
              0.03 * kTune1TicksPerSecond);
  // Two seconds at 150 beats a minute of 480 ticks are 2400 ticks, with 72 allowed either way.
  EXPECT_NEAR(engine->tuneTick(MediaPlayer::Music2), 2.0 * 150 * 480 / 60, 0.03 * 2400);
}

// A tune of four quarter notes at 120 a minute, 2.5 s to its end.
std::vector<std::uint8_t> shortTune() {
  media::Song song;
  song.title = "short";
  song.bpm = 120;
  media::Part piano{"Piano", 0, 0, 110, 64, 0, {}};
  // The notes start on ticks 0, 480, 960 and 1440 and last 400 ticks, leaving a gap of 80 before
  // the next beat.
  for (int i = 0; i < 4; ++i)
    piano.notes.push_back({i * 480, 400, 60 + 2 * i, 110});
  song.parts = {piano};
  // The last note is over at tick 1840, but the song runs on to 2400, which at 960 ticks a second
  // is 2.5 s.
  song.length = 5 * 480;
  return media::writeMidi(song);
}

TEST(Tune, AtItsEndItStopsAndPlayStartsItAgainFromTheBeginning) {
  TempDir dir("end");
  dir.writeMediaWith("Music.mid", shortTune());
  auto engine = offlineEngine({dir.path()});
  engine->play(MediaPlayer::Music1);
  // Half a second more than the tune lasts, which leaves room for the music's lag.
  renderSeconds(*engine, 3.0);
  EXPECT_FALSE(engine->tunePlaying(MediaPlayer::Music1));
  EXPECT_GE(engine->tuneTick(MediaPlayer::Music1), 5 * 480);
  EXPECT_EQ(peak(renderSeconds(*engine, 2.0)), 0.0f) << "nothing repeats by itself";

  engine->play(MediaPlayer::Music1);
  const auto again = renderSeconds(*engine, 0.25);
  EXPECT_TRUE(engine->tunePlaying(MediaPlayer::Music1));
  EXPECT_GT(engine->tuneTick(MediaPlayer::Music1), 0);
  // A quarter of a second is 240 ticks and the limit is 288, while a tune going on from its end
  // would stand at 2400 or more.
  EXPECT_LT(engine->tuneTick(MediaPlayer::Music1), 0.3 * 960);
  EXPECT_GT(rms(again), 0.01) << "the first note sounds again";
}

// A glockenspiel note of an eighth, and a second one a quarter later on the given key, at 120 a
// minute.
std::vector<std::uint8_t> twoStrokes(bool first, int second_key) {
  media::Song song;
  song.title = "strokes";
  song.bpm = 120;
  media::Part bells{"Glockenspiel", 0, 9, 110, 64, 0, {}};
  // Leaving out the first note does not move the second, so the two versions can be subtracted
  // sample by sample.
  if (first) bells.notes.push_back({0, 240, 72, 110});
  bells.notes.push_back({480, 240, second_key, 110});
  song.parts = {bells};
  song.length = 3 * 480;
  return media::writeMidi(song);
}

// Music1 replaced by the given file, played from its start for a second.
std::vector<float> playedForASecond(const std::vector<std::uint8_t>& tune) {
  // Declared before the engine, so the directory is still there when the engine is destroyed.
  TempDir dir("strokes");
  dir.writeMediaWith("Music.mid", tune);
  auto engine = offlineEngine({dir.path()});
  engine->play(MediaPlayer::Music1);
  return renderSeconds(*engine, 1.0);
}

// What the first stroke adds from 0.2 s after the second (past the old tail's quick fade) on,
// against the second stroke alone.
double firstStrokeLeft(int second_key) {
  const auto alone = playedForASecond(twoStrokes(false, second_key));
  const auto both = playedForASecond(twoStrokes(true, second_key));
  // The second stroke falls on tick 480, half a second in. Adding 0.2 s gives 0.7 s, the lag is
  // added since the music comes out late, and doubling turns frames into samples.
  const auto after = 2 * static_cast<std::size_t>(framesOf(0.7) + kMusicLag);
  EXPECT_GT(rms(alone, after), 0.001) << "the second stroke sounds";
  std::vector<float> added(both.size());
  for (std::size_t i = 0; i < added.size(); ++i)
    added[i] = both[i] - alone[i];
  // Given as a share of the second stroke's own level, so the limits in the test do not depend on
  // how loud the instrument is.
  return rms(added, after) / rms(alone, after);
}

TEST(Tune, AKeyStruckAgainEndsTheTailOfItsEarlierStroke) {
  EXPECT_LT(firstStrokeLeft(72), 0.01) << "the same key: the new stroke sounds alone";
  // This half proves that the first note still rings at that time; without it the check above
  // could pass simply because the note had died away.
  EXPECT_GT(firstStrokeLeft(79), 0.05) << "another key: the first note rings on under it";
}

TEST(Effect, RetriggeredStartsAgain) {
  auto engine = offlineEngine();
  const auto fanfare = clipOf("ok_hack.wav");
  engine->playEffect("ok_hack.wav");
  renderSeconds(*engine, 0.2);
  engine->playEffect("ok_hack.wav");
  // No lag is allowed for, unlike with the music: an effect begins in the first frame rendered
  // after its command.
  const auto out = renderFrames(*engine, framesOf(0.3));
  // Past the short fade of the cut one, the output is the effect from its start.
  EXPECT_LT(
      maxDifference(out, clipSpan(fanfare, 0, framesOf(0.3), kEffect), audio::Voice::kCutFrames),
      1e-6f);
}

TEST(Effect, ANewEffectCutsTheOneStillPlaying) {
  auto engine = offlineEngine();
  const auto click = clipOf("click.wav");
  engine->playEffect("intro.wav");
  renderSeconds(*engine, 0.2);
  engine->playEffect("click.wav");
  const auto out = renderFrames(*engine, framesOf(0.5));
  EXPECT_LT(
      maxDifference(out, clipSpan(click, 0, framesOf(0.5), kEffect), audio::Voice::kCutFrames),
      1e-6f);
  // The offset is in samples, hence twice the click's frames. Silence from there on shows that the
  // jingle was ended and not merely covered.
  EXPECT_EQ(peak(out, 2 * click.frames()), 0.0f) << "the jingle does not come back";
}

TEST(Effect, AnUnknownFileCutsTheOneStillPlaying) {
  auto engine = offlineEngine();
  engine->playEffect("intro.wav");
  renderSeconds(*engine, 0.2);
  engine->playEffect("nothing.wav");
  // The unknown name has no sound of its own, so once the cut fade is over the output must be
  // exactly zero.
  EXPECT_EQ(peak(renderSeconds(*engine, 0.2), 2 * audio::Voice::kCutFrames), 0.0f);
}

TEST(Effect, PlaysToItsEndAndNoFurther) {
  auto engine = offlineEngine();
  const auto yes = clipOf("yes.wav");
  engine->playEffect("yes.wav");
  // Renders half a second past the end. The expected span is zero there, so one comparison checks
  // both the effect and the silence after it.
  const auto out = renderFrames(*engine, static_cast<int>(yes.frames()) + framesOf(0.5));
  EXPECT_LT(
      maxDifference(out, clipSpan(yes, 0, static_cast<int>(yes.frames()) + framesOf(0.5), kEffect)),
      1e-6f);
}

struct BesideCase {
  bool click_first;
  const char* name;
  friend void PrintTo(const BesideCase& c, std::ostream* os) { *os << c.name; }
};

class ClickBesideEffect : public testing::TestWithParam<BesideCase> {};

TEST_P(ClickBesideEffect, BothSound) {
  auto engine = offlineEngine();
  const auto jingle = clipOf("intro.wav");
  // Click.wav belongs to the click player and click.wav is an effect; the names differ only in
  // case and are not interchangeable.
  const auto click = clipOf("Click.wav");
  const int lead = framesOf(0.1);
  if (GetParam().click_first) {
    engine->play(MediaPlayer::Click);
    engine->playEffect("intro.wav");
  } else {
    engine->playEffect("intro.wav");
    renderFrames(*engine, lead);
    engine->play(MediaPlayer::Click);
  }
  const int n = framesOf(0.1);
  const auto out = renderFrames(*engine, n);
  // With the click first, both start on the same frame and the jingle is expected from 0.
  // Otherwise the jingle has already played for 0.1 s, so its expected part starts at `lead`.
  auto expected = clipSpan(jingle, GetParam().click_first ? 0 : lead, n, kEffect);
  const auto clicked = clipSpan(click, 0, n, kClick);
  for (std::size_t i = 0; i < expected.size(); ++i)
    expected[i] = std::clamp(expected[i] + clicked[i], -1.0f, 1.0f);
  EXPECT_LT(maxDifference(out, expected), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Orders, ClickBesideEffect,
                         testing::Values(BesideCase{true, "ClickThenEffect"},
                                         BesideCase{false, "EffectThenClick"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ClickPlayer, StopKeepsThePositionAndPlayAtTheEndStartsAgain) {
  auto engine = offlineEngine();
  const auto click = clipOf("Click.wav");
  const int part = 300;
  engine->play(MediaPlayer::Click);
  const auto first = renderFrames(*engine, part);
  engine->stop(MediaPlayer::Click);
  // The click player stops without a fade, unlike a tune, so the very next frame is already
  // silent.
  EXPECT_EQ(peak(renderFrames(*engine, 500)), 0.0f);
  engine->play(MediaPlayer::Click);
  // The rest of the click and 200 frames beyond it, so that the player has reached its end before
  // the last play, which must then start from frame 0.
  const int rest = static_cast<int>(click.frames()) - part + 200;
  const auto resumed = renderFrames(*engine, rest);
  EXPECT_LT(maxDifference(first, clipSpan(click, 0, part, kClick)), 1e-6f);
  EXPECT_LT(maxDifference(resumed, clipSpan(click, part, rest, kClick)), 1e-6f);

  engine->play(MediaPlayer::Click);
  EXPECT_LT(maxDifference(renderFrames(*engine, part), clipSpan(click, 0, part, kClick)), 1e-6f);
}

TEST(Engine, CommandsGivenBeforeTheLoadIsDoneAreAppliedOnceItIs) {
  audio::EngineOptions options;
  options.open_device = false;
  options.media_dirs = {kMediaDir};
  Engine engine(options);
  // Both commands are given before the wait on purpose; with the wait first, this would only test
  // ordinary playing.
  engine.play(MediaPlayer::Intro);
  engine.playEffect("yes.wav");
  ASSERT_TRUE(engine.waitUntilReady(std::chrono::seconds(60)));
  const auto out = renderSeconds(engine, 0.3);
  EXPECT_TRUE(engine.tunePlaying(MediaPlayer::Intro));
  EXPECT_GT(rms(out, 0, 2 * clipOf("yes.wav").frames()), 0.02);
}

TEST(Engine, WithoutASoundFontTheMusicIsSilentAndTheEffectsPlay) {
  testing::internal::CaptureStderr();
  // The first path does not exist and the second is a plain text file, so a missing SoundFont and
  // an unusable one are both met, yet only one line may be printed.
  auto engine = offlineEngine({kMediaDir}, {"/nonexistent/none.sf2", "/etc/hostname"});
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(engine->report().soundfont.empty());
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("TYLVAREN_SOUNDFONT"), std::string::npos) << said;
  engine->play(MediaPlayer::Music1);
  EXPECT_EQ(peak(renderSeconds(*engine, 1.0)), 0.0f);
  engine->playEffect("yes.wav");
  EXPECT_GT(rms(renderSeconds(*engine, 0.2)), 0.02);
}

TEST(Engine, MissingMediaAreNamedOnOneLineAndNothingBreaks) {
  TempDir empty("empty");
  testing::internal::CaptureStderr();
  auto engine = offlineEngine({empty.path()});
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // Three tunes, the click player's file and four effects make the eight names expected in the
  // report. The search minds case, so Click.wav and click.wav must both appear.
  for (const char* name : {"Music.mid", "Music2.mid", "Intro.mid", "Click.wav", "intro.wav",
                           "click.wav", "yes.wav", "ok_hack.wav"})
    EXPECT_NE(said.find(name), std::string::npos) << name;
  EXPECT_EQ(engine->report().missing.size(), 8u);
  engine->play(MediaPlayer::Music1);
  engine->play(MediaPlayer::Click);
  engine->playEffect("yes.wav");
  EXPECT_EQ(peak(renderSeconds(*engine, 0.5)), 0.0f);
}

}  // namespace
}  // namespace audio_test

// The music a device buffer late, mixed two calls at a time: the very samples it would have
// been mixed call by call, only later, through plays, stops, fades, a tune's end and calls of
// any size; and a device that keeps going while music is still due.
#include <gtest/gtest.h>

#include <array>
#include <future>

#include "audio/support.h"
#include "media.h"

namespace audio_test {
namespace {

using audio::MediaPlayer;

// A tune of two short notes, so that its end comes within the play below.
std::vector<std::uint8_t> twoNotes() {
  media::Song song;
  song.title = "two notes";
  song.bpm = 120;
  media::Part piano{"Piano", 0, 0, 110, 64, 0, {}};
  piano.notes = {{0, 240, 60, 110}, {480, 240, 64, 110}};
  song.parts = {piano};
  song.length = 2 * 480;
  return media::writeMidi(song);
}

// The same play for both engines: commands before given calls, calls of changing sizes.
std::vector<float> play(audio::Engine& engine) {
  struct Step {
    int call;
    void (*command)(audio::Engine&);
  };
  static const std::array<Step, 9> kSteps = {{
      {0, [](audio::Engine& e) { e.play(MediaPlayer::Music1); }},
      {40, [](audio::Engine& e) { e.stop(MediaPlayer::Music1); }},
      {41, [](audio::Engine& e) { e.play(MediaPlayer::Music1); }},
      {70, [](audio::Engine& e) { e.stop(MediaPlayer::Music1); }},
      {120, [](audio::Engine& e) { e.play(MediaPlayer::Music1); }},
      {121, [](audio::Engine& e) { e.play(MediaPlayer::Music2); }},
      {150, [](audio::Engine& e) { e.stop(MediaPlayer::Music2); }},
      {151, [](audio::Engine& e) { e.play(MediaPlayer::Music2); }},
      {200, [](audio::Engine& e) { e.stop(MediaPlayer::Music1); }},
  }};
  std::vector<float> out;
  std::vector<float> buffer(2 * 3000);
  for (int call = 0; call < 320; ++call) {
    for (const Step& step : kSteps)
      if (step.call == call) step.command(engine);
    // Mostly the device's size; now and then a smaller or a larger call.
    const int frames = call % 7 == 3 ? 1 + call * 13 % 2900 : audio::Engine::kChunkFrames;
    engine.render(buffer.data(), frames);
    out.insert(out.end(), buffer.begin(), buffer.begin() + 2 * frames);
  }
  return out;
}

TEST(MusicLag, IsTheSameMusicOneBufferLate) {
  TempDir dir("lag");
  dir.writeMediaWith("Music2.mid", twoNotes());
  auto now = offlineEngine({dir.path()}, {}, 0);
  auto late = offlineEngine({dir.path()}, {}, kMusicLag);
  ASSERT_FALSE(now->report().soundfont.empty()) << "no SoundFont on this machine";
  ASSERT_GT(kMusicLag, 0);
  const auto expected = play(*now);
  const auto heard = play(*late);
  ASSERT_EQ(heard.size(), expected.size());
  EXPECT_GT(rms(expected), 0.01) << "the play is not silence";
  const auto lag = 2 * static_cast<std::size_t>(kMusicLag);
  EXPECT_EQ(peak(std::vector<float>(heard.begin(), heard.begin() + lag)), 0.0f);
  for (std::size_t i = 0; i + lag < heard.size(); ++i)
    ASSERT_EQ(heard[i + lag], expected[i]) << "frame " << i / 2 << ", channel " << i % 2;
}

TEST(MusicLag, TheDeviceGoesOnWhileMusicIsDue) {
  auto engine = offlineEngine();
  std::vector<float> buffer(2 * audio::Engine::kChunkFrames);
  const auto device = [&] {
    engine->renderForDevice(buffer.data(), audio::Engine::kChunkFrames);
    return peak(buffer);
  };
  engine->play(MediaPlayer::Music1);
  EXPECT_EQ(device(), 0.0f) << "the music comes a buffer late";
  // No command comes now: a device at rest here would never play the tune.
  auto next = std::async(std::launch::async, device);
  if (next.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    engine->playEffect("none.wav");  // wakes it, so that the test can end
    FAIL() << "the device rested with the music due";
  }
  EXPECT_GT(next.get(), 0.0f);
}

}  // namespace
}  // namespace audio_test

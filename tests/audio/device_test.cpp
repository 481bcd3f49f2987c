// The engine with SDL's device: the driver asked for by SDL_AUDIODRIVER, the fallback to the
// dummy driver, a whole run through the disk driver whose file must hold the sound, and the
// device's rest while nothing sounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "audio/engine/clip.h"

#include "audio/support.h"

namespace audio_test {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Waits until done() holds, at most timeout: a busy machine only waits longer.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::unique_ptr<audio::Engine> deviceEngine() {
  audio::EngineOptions options;
  options.media_dirs = {kMediaDir};
  auto engine = std::make_unique<audio::Engine>(options);
  EXPECT_TRUE(engine->waitUntilReady(std::chrono::seconds(60)));
  return engine;
}

struct DriverCase {
  const char* asked;
  const char* used;
  int lines_on_stderr;
  friend void PrintTo(const DriverCase& c, std::ostream* os) { *os << c.asked; }
};

class Driver : public testing::TestWithParam<DriverCase> {};

TEST_P(Driver, IsTheOneAskedForOrTheDummyWhenThatFails) {
  ScopedEnv driver("SDL_AUDIODRIVER", GetParam().asked);
  testing::internal::CaptureStderr();
  auto engine = deviceEngine();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(engine->report().driver, GetParam().used);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), GetParam().lines_on_stderr) << said;
  // The game goes on the same: commands are taken and nothing blocks.
  engine->play(audio::MediaPlayer::Intro);
  engine->playEffect("click.wav");
  EXPECT_TRUE(waitFor([&] { return engine->tunePlaying(audio::MediaPlayer::Intro); },
                      std::chrono::seconds(5)));
}

INSTANTIATE_TEST_SUITE_P(Drivers, Driver,
                         testing::Values(DriverCase{"dummy", "dummy", 0},
                                         DriverCase{"no_such_driver", "dummy", 1}),
                         [](const auto& test) { return std::string(test.param.asked); });

std::vector<float> readFloats(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);)
    samples.push_back(v);
  return samples;
}

// Context switches of SDL's playback thread so far: each time it woke up, or was made to yield.
long deviceThreadSwitches() {
  long total = -1;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name.rfind("SDLAudioP", 0) != 0) continue;
    std::ifstream status(task.path() / "status");
    total = 0;
    for (std::string line; std::getline(status, line);) {
      if (line.find("ctxt_switches:") == std::string::npos) continue;
      std::istringstream(line.substr(line.find(':') + 1)) >> line;
      total += std::stol(line);
    }
  }
  return total;
}

struct RestCase {
  const char* name;
  std::function<void(audio::Engine&)> sound;  // something that sounds and then ends by itself
  friend void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }
};

class DeviceRest : public testing::TestWithParam<RestCase> {};

TEST_P(DeviceRest, NothingSoundingTheDeviceSleepsAndTheNextSoundComesInTheVeryNextBuffer) {
  TempDir dir("rest");
  const auto file = dir.path() / "output.raw";
  std::uint64_t rested_at = 0;
  std::uint64_t rendered = 0;
  int buffer = 0;
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    auto engine = deviceEngine();
    ASSERT_EQ(engine->report().driver, "disk");
    buffer = engine->report().device_frames;
    GetParam().sound(*engine);
    ASSERT_TRUE(
        waitFor([&] { return engine->stats().audible_blocks > 0; }, std::chrono::seconds(5)));
    ASSERT_TRUE(waitFor([&] { return engine->stats().resting; }, std::chrono::seconds(10)))
        << "the device goes on after the sound has ended";

    // At rest the device's thread neither renders nor wakes up.
    const auto before = engine->stats();
    const long switches = deviceThreadSwitches();
    ASSERT_GE(switches, 0) << "no SDL playback thread found";
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(engine->stats().device_blocks, before.device_blocks);
    EXPECT_EQ(deviceThreadSwitches(), switches);

    rested_at = before.device_blocks;
    engine->playEffect("yes.wav");
    ASSERT_TRUE(waitFor([&] { return engine->stats().device_blocks > rested_at; },
                        std::chrono::seconds(2)));
    // The effect plays out and the device rests again: every block it rendered is in the file.
    ASSERT_TRUE(waitFor(
        [&] {
          const auto now = engine->stats();
          return now.resting && now.device_blocks > rested_at + 1;
        },
        std::chrono::seconds(10)));
    rendered = engine->stats().device_blocks;
  }
  // SDL writes silence of its own while the device waits to be started, before the engine's
  // first buffer (on a busy machine), and the device's closing ends its rest with one buffer
  // more: the buffers counted are the file's last ones but one.
  const auto samples = readFloats(file);
  const std::size_t block = 2 * static_cast<std::size_t>(buffer);
  ASSERT_GE(samples.size() / block, rendered + 1);
  const std::size_t lead = samples.size() / block - rendered - 1;
  EXPECT_EQ(
      rms(std::vector<float>(samples.begin(), samples.begin() + static_cast<long>(lead * block))),
      0.0);
  // The buffer after the rest begins with the effect from its first sample; the one before the
  // rest ended in silence, so the stall between them is not heard.
  const auto at = block * (lead + rested_at);
  ASSERT_GT(samples.size(), at + block);
  EXPECT_EQ(samples[at - 1], 0.0f);
  EXPECT_EQ(samples[at - 2], 0.0f);
  std::string error;
  const auto yes =
      audio::loadClip(kMediaDir / "yes.wav", audio::EngineOptions{}.sample_rate, error);
  ASSERT_TRUE(yes) << error;
  float difference = 0.0f;
  for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(buffer); ++i)
    difference = std::max(
        difference, std::abs(samples[at + i] - yes->samples[i] * audio::Engine::kEffectLevel));
  EXPECT_LT(difference, 1e-6f);
  EXPECT_GT(rms(std::vector<float>(samples.begin() + static_cast<long>(at),
                                   samples.begin() + static_cast<long>(at) + 2 * buffer)),
            0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, DeviceRest,
    testing::Values(RestCase{"AfterAnEffect", [](audio::Engine& e) { e.playEffect("click.wav"); }},
                    RestCase{"AfterAStoppedTune",
                             [](audio::Engine& e) {
                               e.play(audio::MediaPlayer::Intro);
                               waitFor([&] { return e.stats().audible_blocks > 5; },
                                       std::chrono::seconds(5));
                               e.stop(audio::MediaPlayer::Intro);
                             }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DiskDriver, TheFileItWritesHoldsTheMusicAndTheEffect) {
  TempDir dir("disk");
  const auto file = dir.path() / "output.raw";
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    auto engine = deviceEngine();
    ASSERT_EQ(engine->report().driver, "disk");
    engine->play(audio::MediaPlayer::Music1);
    engine->playEffect("ok_hack.wav");
    // Half a second of sound and more, written at the device's pace.
    const auto blocks = static_cast<std::uint64_t>(framesOf(0.5)) /
                            static_cast<std::uint64_t>(engine->report().device_frames) +
                        2;
    ASSERT_TRUE(waitFor([&] { return engine->stats().audible_blocks >= blocks; },
                        std::chrono::seconds(10)));
  }
  // The device's own format: interleaved stereo 32-bit float.
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);)
    samples.push_back(v);
  EXPECT_GE(samples.size(), 2u * framesOf(0.5)) << "the disk driver writes what was rendered";
  EXPECT_GT(rms(samples), 0.02);
  EXPECT_LE(peak(samples), 1.0f);
}

}  // namespace
}  // namespace audio_test

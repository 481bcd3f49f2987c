// The engine with SDL's device: the driver asked for by SDL_AUDIODRIVER, the fallback to the
// dummy driver, and a whole run through the disk driver whose file must hold the sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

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
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(engine->tunePlaying(audio::MediaPlayer::Intro));
}

INSTANTIATE_TEST_SUITE_P(Drivers, Driver,
                         testing::Values(DriverCase{"dummy", "dummy", 0},
                                         DriverCase{"no_such_driver", "dummy", 1}),
                         [](const auto& test) { return std::string(test.param.asked); });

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
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  }
  // The device's own format: interleaved stereo 32-bit float.
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);)
    samples.push_back(v);
  EXPECT_GE(samples.size(), 2u * framesOf(0.5)) << "the disk driver writes at the real pace";
  EXPECT_GT(rms(samples), 0.02);
  EXPECT_LE(peak(samples), 1.0f);
}

}  // namespace
}  // namespace audio_test

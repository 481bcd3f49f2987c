// Where the engine finds its media files and SoundFont.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "audio/engine/media_lookup.h"
#include "audio/support.h"

namespace audio_test {
namespace {

struct LookupCase {
  const char* asked;
  std::vector<std::pair<int, const char*>> files;  // folder index, file name
  // Folder and spelling as they are on disk, which may differ from asked: Click.wav finds folder
  // 0's click.wav. With nullopt the lookup must come back empty.
  std::optional<std::pair<int, const char*>> found;
  friend void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.asked << " among";
    for (const auto& [index, name] : c.files)
      *os << " " << index << ":" << name;
  }
};

class MediaLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(MediaLookup, TakesTheFirstFolderThatHoldsTheFile) {
  TempDir a("look_a"), b("look_b"), c("look_c");
  const std::vector<std::filesystem::path> dirs = {a.path(), b.path(), c.path()};
  // Same order as dirs: a case's index picks the folder to write in here and the expected path
  // there.
  const TempDir* const folders[] = {&a, &b, &c};
  for (const auto& [index, name] : GetParam().files)
    folders[index]->write(name, {1, 2, 3});
  const auto found = audio::findMedia(GetParam().asked, dirs);
  if (!GetParam().found) {
    EXPECT_FALSE(found);
    return;
  }
  ASSERT_TRUE(found);
  const auto& [index, name] = *GetParam().found;
  EXPECT_EQ(*found, dirs[static_cast<std::size_t>(index)] / name);
}

// The fifth case fixes which rule wins: folder 1 has the exact spelling Click.wav, yet folder 0's
// click.wav is expected, so folder order outranks matching case.
INSTANTIATE_TEST_SUITE_P(
    Cases, MediaLookup,
    testing::Values(
        LookupCase{"yes.wav", {{0, "yes.wav"}, {1, "yes.wav"}, {2, "yes.wav"}}, {{0, "yes.wav"}}},
        LookupCase{"yes.wav", {{1, "yes.wav"}, {2, "yes.wav"}}, {{1, "yes.wav"}}},
        LookupCase{"yes.wav", {{2, "yes.wav"}}, {{2, "yes.wav"}}},
        LookupCase{"Click.wav", {{0, "click.wav"}}, {{0, "click.wav"}}},
        LookupCase{"Click.wav", {{0, "click.wav"}, {1, "Click.wav"}}, {{0, "click.wav"}}},
        LookupCase{"yes.wav", {{0, "no.wav"}}, std::nullopt}));

TEST(MediaLookup, DefaultFoldersAreTheWorkingDirectoryThenBesideTheProgramThenItsShare) {
  const auto dirs = audio::defaultMediaDirs();
  ASSERT_EQ(dirs.size(), 3u);
  EXPECT_EQ(dirs[0], std::filesystem::current_path());
  const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(dirs[1], exe);
  // Paths compare by their elements, not by what they lead to, so any .. in the joined path must
  // be folded away before the comparison.
  EXPECT_EQ(dirs[2], (exe / TYLVAREN_DATA_FROM_BIN).lexically_normal());
}

TEST(SoundFontSearch, TheEnvironmentComesFirstThenTheSmallSetThenFluidSynthsDefaultThenDebians) {
  ::setenv("TYLVAREN_SOUNDFONT", "/my/own.sf2", 1);
  const auto with = audio::defaultSoundFonts();
  ::unsetenv("TYLVAREN_SOUNDFONT");
  const auto without = audio::defaultSoundFonts();
  // Must stop here on a mismatch: the std::equal below walks with from its second entry for
  // without.size() entries.
  ASSERT_EQ(with.size(), without.size() + 1);
  EXPECT_EQ(with.front(), "/my/own.sf2");
  EXPECT_TRUE(std::equal(without.begin(), without.end(), with.begin() + 1));
  EXPECT_EQ(without.front(), "/usr/share/sounds/sf2/TimGM6mb.sf2");
  const std::vector<std::string> debian = {"/usr/share/sounds/sf3/default-GM.sf3",
                                           "/usr/share/sounds/sf2/default-GM.sf2",
                                           "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
  // Guards end() - 3 and asks for a fourth entry, so the front checked above cannot be one of
  // these three.
  ASSERT_GE(without.size(), debian.size() + 1);
  EXPECT_TRUE(std::equal(debian.begin(), debian.end(), without.end() - 3));
}

TEST(SoundFontSearch, TheEngineTakesTheFirstThatLoads) {
  const std::string small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  if (!std::filesystem::exists(small)) GTEST_SKIP() << small << " is not installed";
  // Two failures come first: a path that does not exist and a text file that exists but is no
  // SoundFont. The report must name the third.
  auto engine = offlineEngine({kMediaDir}, {"/nonexistent/none.sf2", "/etc/hostname", small});
  EXPECT_EQ(engine->report().soundfont, small);
}

}  // namespace
}  // namespace audio_test

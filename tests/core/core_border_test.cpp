// The game core stays free of the toolkit and of hidden sources of chance and time, so that
// every rule can be replayed from a seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(CoreBorder, NoToolkitNoClockNoStrayRandomness) {
  const fs::path coreDir = fs::path(TYLVAREN_TESTS_DIR).parent_path() / "src" / "core";
  if (!fs::is_directory(coreDir)) GTEST_SKIP() << "sources not found at " << coreDir;

  struct Rule {
    const char* what;
    std::regex pattern;
    // Spares the files named random from this rule, whatever their extension, so header and source
    // are both covered.
    bool randomMayUse;
  };
  // The patterns run over the raw text, so a match inside a comment or a string counts too.
  const Rule rules[] = {
      {"Qt include", std::regex(R"(#\s*include\s*<Q)"), false},
      {"std::rand", std::regex(R"(\b(std::)?s?rand\s*\()"), false},
      {"time()", std::regex(R"(\btime\s*\()"), false},
      {"<ctime>", std::regex(R"(#\s*include\s*<ctime>|#\s*include\s*<time\.h>)"), false},
      {"clock", std::regex(R"(std::chrono|#\s*include\s*<chrono>)"), true},
      {"random_device", std::regex(R"(random_device)"), false},
  };
  int files = 0;
  // Looks only at the files directly in this folder and does not go down into subfolders.
  for (const auto& entry : fs::directory_iterator(coreDir)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const bool isRandom = entry.path().stem() == "random";
    for (const Rule& rule : rules) {
      if (rule.randomMayUse && isRandom) continue;
      EXPECT_FALSE(std::regex_search(source, rule.pattern))
          << rule.what << " in " << entry.path().filename();
    }
  }
  // Without this an empty folder would pass, as no rule would have been tried.
  EXPECT_GT(files, 0);
}

}  // namespace

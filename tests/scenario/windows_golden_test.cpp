// Every window as text, against the reviewed file tests/golden/windows.txt. A failure prints
// only the lines that differ. After a deliberate change of look, rewrite the file with
//   TYLVAREN_UPDATE_GOLDEN=1 build/dev/tests/tylvaren_tests --gtest_filter='WindowsGolden.*'
// and review its diff like code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/scenario.h"
#include "support/window_dump.h"

namespace {

using testing_support::Scenario;

const std::string kGoldenFile = std::string(TYLVAREN_TESTS_DIR) + "/golden/windows.txt";

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::trunc);
  for (const std::string& line : lines)
    out << line << '\n';
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines,
            const std::string& prefix = {}) {
  for (const std::string& line : lines)
    to.push_back(prefix + line);
}

// Every window of a new game as it is made, then the main window in play.
std::vector<std::string> allWindows() {
  Scenario s;
  std::vector<std::string> lines;
  for (const ui::Form* form : s.app.forms())
    append(lines, testing_support::dumpWindow(*form));
  s.enterName("Вася");
  append(lines, testing_support::dumpWindow(s.main()), "in play: ");
  return lines;
}

TEST(WindowsGolden, EveryWindowLooksAsReviewed) {
  const std::vector<std::string> actual = allWindows();
  if (std::getenv("TYLVAREN_UPDATE_GOLDEN")) {
    writeLines(kGoldenFile, actual);
    GTEST_SKIP() << "rewrote " << kGoldenFile;
  }
  const std::vector<std::string> expected = readLines(kGoldenFile);
  ASSERT_FALSE(expected.empty()) << "no reviewed dump in " << kGoldenFile;
  std::string report;
  for (const std::string& line : testing_support::differingLines(expected, actual))
    report += line + "\n";
  EXPECT_TRUE(report.empty()) << "windows differ from " << kGoldenFile << " (+ now, - reviewed):\n"
                              << report;
}

TEST(WindowsGolden, DifferingLinesShowsOnlyTheChange) {
  const std::vector<std::string> before = {"Form2 a", "Form2.Label1 b", "Form2.Label2 c"};
  const std::vector<std::string> after = {"Form2 a", "Form2.Label1 B", "Form2.Label2 c"};
  EXPECT_EQ(testing_support::differingLines(before, after),
            (std::vector<std::string>{"+ Form2.Label1 B", "- Form2.Label1 b"}));
  EXPECT_TRUE(testing_support::differingLines(before, before).empty());
}

}  // namespace

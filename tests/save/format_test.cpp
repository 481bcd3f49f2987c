#include "save/save_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "save/save_codec.h"
#include "save_support.h"

namespace {

using save::Decoded;
using save::Refusal;
using save_testing::joinLines;
using save_testing::splitLines;

std::string fixture(const std::string& name) {
  return (std::filesystem::path(TYLVAREN_TESTS_DIR) / "save" / name).string();
}

// Compares a file with its reviewed copy and names every line that differs. With
// TYLVAREN_WRITE_GOLDEN=1 the copy is written afresh instead (review it before committing).
void expectGolden(const std::string& bytes, const std::string& name) {
  const std::string path = fixture(name);
  if (std::getenv("TYLVAREN_WRITE_GOLDEN")) save_testing::writeBytes(path, bytes);
  const std::string golden = save_testing::readBytes(path);
  ASSERT_FALSE(golden.empty()) << "missing " << path;
  const auto want = splitLines(golden);
  const auto got = splitLines(bytes);
  std::ostringstream diff;
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "<none>";
    const std::string g = i < got.size() ? got[i] : "<none>";
    if (w != g) diff << "line " << i + 1 << ": want \"" << w << "\", got \"" << g << "\"\n";
  }
  EXPECT_EQ(diff.str(), "") << name;
  EXPECT_EQ(bytes, golden) << name << " differs byte for byte";
}

TEST(SaveFormat, TheTableHas101LinesWithTheHeaderAndChecksInPlace) {
  EXPECT_EQ(std::get<save::Special>(save::kSaveLines[0].field), save::Special::Header);
  EXPECT_EQ(std::get<save::Special>(save::kSaveLines[48].field), save::Special::Check1);
  EXPECT_EQ(std::get<save::Special>(save::kSaveLines[100].field), save::Special::Check2);
  // Lines 2 and 28 hold the money, 30 the points: the checks are taken from what they hold.
  EXPECT_EQ(save::kSaveLines[1].name, "Money");
  EXPECT_EQ(save::kSaveLines[27].name, "Money");
  EXPECT_EQ(save::kSaveLines[29].name, "Bonus");
}

TEST(SaveFormat, ANewGameMatchesItsReviewedFile) {
  expectGolden(save::encodeFile(core::GameState{}, save::MenuMarks{}).bytes, "new_game.sav");
}

TEST(SaveFormat, ALateGameMatchesItsReviewedFile) {
  expectGolden(save::encodeFile(save_testing::lateGame(), save_testing::lateMarks()).bytes,
               "late_game.sav");
}

TEST(SaveFormat, IntegersAndFlagsAreWrittenPlainly) {
  core::GameState s;
  s.Money = -15;
  const auto lines = save::formatLines(s, save::MenuMarks{});
  EXPECT_EQ(lines[1], "-15");
  EXPECT_EQ(lines[22], "1998");  // Year
  EXPECT_EQ(lines[3], "TRUE");   // Music_On
  EXPECT_EQ(lines[8], "FALSE");  // Auto_Budget
  EXPECT_EQ(lines[15], "Музон №1");
}

TEST(SaveFormat, TheChecksAreDifferentOneToOneFunctionsOfTheSum) {
  std::set<std::int32_t> seen1, seen2;
  for (int sum = -5000; sum <= 5000; ++sum) {
    const std::int32_t c1 = save::checkValue1(sum, 0);
    const std::int32_t c2 = save::checkValue2(sum, 0);
    EXPECT_NE(c1, c2) << sum;
    seen1.insert(c1);
    seen2.insert(c2);
    // Only the sum counts.
    EXPECT_EQ(save::checkValue1(sum - 77, 77), c1);
    EXPECT_EQ(save::checkValue2(sum - 77, 77), c2);
  }
  EXPECT_EQ(seen1.size(), 10001u);
  EXPECT_EQ(seen2.size(), 10001u);
  // Extreme sums do not overflow.
  EXPECT_NE(save::checkValue1(INT32_MAX, INT32_MAX), save::checkValue1(INT32_MAX, INT32_MAX - 1));
}

// Random values in every field the file holds, from a seeded generator.
void randomise(core::GameState& s, save::MenuMarks& m, std::mt19937& rng) {
  const char* texts[] = {"", "Пока нет", "Вася", "Ёжик №5", "a b  c", "Хакер", "-12", "TRUE"};
  // Every value a game can hold: up to a billion either way.
  std::uniform_int_distribution<std::int32_t> any(-1'000'000'000, 1'000'000'000);
  auto text = [&] { return std::string(texts[rng() % std::size(texts)]); };
  struct Fill {
    core::GameState& s;
    save::MenuMarks& m;
    std::mt19937& rng;
    decltype(any)& anyInt;
    decltype(text)& anyText;
    void operator()(save::Special) const {}
    void operator()(std::int32_t core::GameState::*f) const { s.*f = anyInt(rng); }
    void operator()(bool core::GameState::*f) const { s.*f = rng() % 2; }
    void operator()(std::string core::GameState::*f) const { s.*f = anyText(); }
    void operator()(bool save::MenuMarks::*f) const { m.*f = rng() % 2; }
    void operator()(std::string save::MenuMarks::*f) const { m.*f = anyText(); }
  };
  for (const save::Line& l : save::kSaveLines)
    std::visit(Fill{s, m, rng, any, text}, l.field);
}

TEST(SaveFormat, RandomGamesComeBackWholeAndFieldsOutsideTheFileStay) {
  std::mt19937 rng(16);
  for (int round = 0; round < 200; ++round) {
    core::GameState saved;
    save::MenuMarks marks;
    randomise(saved, marks, rng);
    const save::Encoded file = save::encodeFile(saved, marks);
    ASSERT_EQ(file.refusedLine, 0) << file.problem;

    core::GameState current;
    current.Cheat_Time = 77;
    current.Cheat_Step2 = true;
    current.Intro_Count = 3;
    current.Ball_DX = -4;
    current.Dial_Count = 9;
    current.Info_Width = 12.5;
    const Decoded d = save::decodeFile(file.bytes, current);
    ASSERT_EQ(d.refusal, Refusal::None) << d.problem;
    EXPECT_TRUE(d.checksMatch);
    EXPECT_EQ(save::formatLines(d.state, d.marks), save::formatLines(saved, marks));
    EXPECT_EQ(save::encodeFile(d.state, d.marks).bytes, file.bytes);  // save, load, save
    EXPECT_EQ(d.state.Cheat_Time, 77);
    EXPECT_TRUE(d.state.Cheat_Step2);
    EXPECT_EQ(d.state.Intro_Count, 3);
    EXPECT_EQ(d.state.Ball_DX, -4);
    EXPECT_EQ(d.state.Dial_Count, 9);
    EXPECT_EQ(d.state.Info_Width, 12.5);
  }
}

std::string lateFile() {
  return save::encodeFile(save_testing::lateGame(), save_testing::lateMarks()).bytes;
}

std::string withLine(int line, const std::string& text) {
  auto lines = splitLines(lateFile());
  lines[static_cast<std::size_t>(line - 1)] = text;
  return joinLines(lines);
}

TEST(SaveFormat, EveryKindOfBadFileIsRefusedWhole) {
  const std::string good = lateFile();
  auto lines = splitLines(good);
  const struct {
    const char* what;
    std::string bytes;
    Refusal refusal;
    int line;
  } cases[] = {
      {"empty file", "", Refusal::Foreign, 1},
      {"foreign file", "PK\x03\x04 some archive", Refusal::Foreign, 1},
      {"header in other case", withLine(1, "tylvaren ver1.3"), Refusal::Foreign, 1},
      {"old version", withLine(1, "Tylvaren Ver1.0"), Refusal::OldVersion, 1},
      {"truncated in a line", good.substr(0, good.size() - 5), Refusal::Damaged, 101},
      {"truncated at a line end", joinLines({lines.begin(), lines.begin() + 60}), Refusal::Damaged,
       61},
      {"extra line", good + "42\r\n", Refusal::Damaged, 102},
      {"no final line end", good.substr(0, good.size() - 2), Refusal::Damaged, 101},
      {"bare line feeds", withLine(7, "37\n38"), Refusal::Damaged, 7},
      {"letters for a number", withLine(7, "abc"), Refusal::Damaged, 7},
      {"empty number", withLine(21, ""), Refusal::Damaged, 21},
      {"blank in a number", withLine(21, " 14"), Refusal::Damaged, 21},
      {"plus sign", withLine(21, "+14"), Refusal::Damaged, 21},
      {"number beyond 32 bits", withLine(25, "2147483648"), Refusal::Damaged, 25},
      {"negative beyond 32 bits", withLine(2, "-2147483649"), Refusal::Damaged, 2},
      {"bad check value", withLine(101, "x"), Refusal::Damaged, 101},
      {"line too long", withLine(3, std::string(save::kMaxLineBytes + 1, 'a')), Refusal::Damaged,
       3},
      {"control character", withLine(3, "Вася\tПупкин"), Refusal::Damaged, 3},
      {"absurd size", good + std::string(save::kMaxFileBytes, 'x'), Refusal::Damaged, 0},
      {"absurd foreign file", std::string(save::kMaxFileBytes * 2, 'x'), Refusal::Foreign, 1},
      {"undefined byte", withLine(3, "ab\x98"), Refusal::WrongEncoding, 3},
  };
  core::GameState current;
  current.Money = 123;
  for (const auto& c : cases) {
    const Decoded d = save::decodeFile(c.bytes, current);
    EXPECT_EQ(d.refusal, c.refusal) << c.what;
    EXPECT_EQ(d.line, c.line) << c.what << ": " << d.problem;
    EXPECT_FALSE(d.problem.empty()) << c.what;
  }
}

TEST(SaveFormat, AFileRewrittenInUtf8IsRefused) {
  std::string utf8;
  for (const std::string& line : splitLines(lateFile()))
    utf8 += *save::fromCp1251(line) + "\r\n";
  EXPECT_EQ(save::decodeFile(utf8, {}).refusal, Refusal::WrongEncoding);
}

TEST(SaveFormat, TheLongestLineTheGameWritesStillReads) {
  core::GameState s;
  s.Your_Name = std::string(save::kMaxLineBytes, 'N');
  const save::Encoded ok = save::encodeFile(s, {});
  ASSERT_EQ(ok.refusedLine, 0);
  EXPECT_EQ(save::decodeFile(ok.bytes, {}).refusal, Refusal::None);
  s.Your_Name += "N";
  EXPECT_EQ(save::encodeFile(s, {}).refusedLine, 3);
}

TEST(SaveFormat, ANameTheCodePageCannotHoldIsRefusedBeforeWriting) {
  core::GameState s;
  s.BBS = "Ёжик 😀 BBS";
  const save::Encoded e = save::encodeFile(s, {});
  EXPECT_EQ(e.refusedLine, 44);
  EXPECT_NE(e.problem.find("😀"), std::string::npos);
  EXPECT_TRUE(e.bytes.empty());
}

TEST(SaveFormat, EditedMoneyOrPointsFailTheChecksButTheFirstMoneyLineIsOverwritten) {
  const struct {
    int line;
    const char* text;
    bool checksMatch;
    std::int32_t money;
  } cases[] = {{2, "100000", true, -15},
               {28, "100000", false, 100000},
               {30, "999", false, -15},
               {49, "1", false, -15},
               {101, "1", false, -15}};
  for (const auto& c : cases) {
    const Decoded d = save::decodeFile(withLine(c.line, c.text), {});
    ASSERT_EQ(d.refusal, Refusal::None) << c.line;
    EXPECT_EQ(d.checksMatch, c.checksMatch) << c.line;
    EXPECT_EQ(d.state.Money, c.money) << c.line;
  }
}

TEST(SaveFormat, OnlyUpperCaseTrueIsTrue) {
  for (const auto& [text, value] : {std::pair{"TRUE", true},
                                    {"true", false},
                                    {"True", false},
                                    {"1", false},
                                    {"", false},
                                    {"FALSE", false}}) {
    const Decoded d = save::decodeFile(withLine(52, text), {});  // BBS_Mid_Due
    ASSERT_EQ(d.refusal, Refusal::None) << text;
    EXPECT_EQ(d.state.BBS_Mid_Due, value) << text;
  }
}

TEST(SaveFormat, EveryByteChangeAndEveryTruncationLoadsOrIsRefusedCleanly) {
  const std::string good = lateFile();
  const core::GameState current = save_testing::lateGame();
  const unsigned char replacements[] = {'0', '-', 'T', ' ', '\r', '\n', 0x00, 0x98, 0xFF};
  int refused = 0;
  for (std::size_t i = 0; i < good.size(); ++i) {
    for (unsigned char r : replacements) {
      std::string bytes = good;
      if (static_cast<unsigned char>(bytes[i]) == r) continue;
      bytes[i] = static_cast<char>(r);
      const Decoded d = save::decodeFile(bytes, current);
      if (d.refusal != Refusal::None) {
        ++refused;
        EXPECT_FALSE(d.problem.empty());
      } else {
        // What loads is a whole game that saves and loads again unchanged.
        const save::Encoded again = save::encodeFile(d.state, d.marks);
        ASSERT_EQ(again.refusedLine, 0) << i;
        const Decoded d2 = save::decodeFile(again.bytes, current);
        EXPECT_EQ(save::formatLines(d2.state, d2.marks), save::formatLines(d.state, d.marks)) << i;
      }
    }
  }
  EXPECT_GT(refused, 0);
  for (std::size_t n = 0; n < good.size(); ++n)
    EXPECT_NE(save::decodeFile(good.substr(0, n), current).refusal, Refusal::None) << n;
}

}  // namespace

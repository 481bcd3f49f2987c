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

// Random values in every field the file holds, each within its line's domain, from a seeded
// generator.
void randomise(core::GameState& s, save::MenuMarks& m, std::mt19937& rng) {
  const char* names[] = {"", "Пока нет", "Вася", "Ёжик №5", "a b  c", "Хакер", "-12", "TRUE"};
  auto pick = [&rng](const std::vector<std::string>& values) {
    return values[rng() % values.size()];
  };
  for (const save::Line& l : save::kSaveLines) {
    const save::Domain& d = l.domain;
    std::string text;
    if (d.kind == save::Domain::Kind::FreeText) text = names[rng() % std::size(names)];
    if (d.kind == save::Domain::Kind::Texts) {
      text = d.shape && rng() % 3 == 0 ? "14.7.1999" : pick(d.values());
    }
    std::int32_t number = 0;
    if (d.kind == save::Domain::Kind::Number) {
      number = d.values ? std::stoi(pick(d.values()))
                        : std::uniform_int_distribution<std::int32_t>(d.lo, d.hi)(rng);
    }
    struct Fill {
      core::GameState& s;
      save::MenuMarks& m;
      bool flag;
      std::int32_t number;
      const std::string& text;
      void operator()(save::Special) const {}
      void operator()(std::int32_t core::GameState::*f) const { s.*f = number; }
      void operator()(bool core::GameState::*f) const { s.*f = flag; }
      void operator()(std::string core::GameState::*f) const { s.*f = text; }
      void operator()(bool save::MenuMarks::*f) const { m.*f = flag; }
      void operator()(std::string save::MenuMarks::*f) const { m.*f = text; }
    };
    std::visit(Fill{s, m, rng() % 2 == 0, number, text}, l.field);
  }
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

// What no game writes is refused with the line, what it holds and what was wrong there.
TEST(SaveFormat, ALineOutsideItsDomainIsRefusedWhole) {
  const struct {
    int line;
    std::string text;
    const char* problem;  // the whole message, or empty where only the line's title is checked
  } cases[] = {
      {24, "1000000315", "строка 24 (час): число должно быть от 0 до 23, а стоит 1000000315"},
      {22, "13", "строка 22 (месяц): число должно быть от 1 до 12, а стоит 13"},
      {21, "0", "строка 21 (день): число должно быть от 1 до 30, а стоит 0"},
      {23, "1997", "строка 23 (год): число должно быть от 1998 до 1000000000, а стоит 1997"},
      {57, "1000000001",
       "строка 57 (остаток бюджета): число должно быть от -1000000000 до 1000000000, а стоит "
       "1000000001"},
      {7, "abc", "строка 7 (часы без дела): здесь должно быть целое число, а стоит «abc»"},
      {95, "7", ""},   // Attack_Stage
      {92, "9", ""},   // Program_Count
      {93, "-1", ""},  // Program_Index
      {75, "3", ""},   // Task1_State
      {83, "3", ""},   // Pro5_State
      {89, "2", ""},   // Pro5_Done
      {84, "4", ""},   // Info_Phase
      {61, "-1", ""},  // Info_Count
      {64, "7", ""},   // Offer_Kind
      {73, "6", ""},   // Pro_Offer
      {55, "3", ""},   // Transfer_Mode
      {12, "3", ""},   // Search_Target
      {46, "-1", ""},  // BBS_Up
      {48, "-5", ""},  // Soft
      {25, "-1", ""},  // Total_Hours
      {7, "-1", ""},   // Idle_Hours
      {18, "0", "строка 18 (шансы вирусов): такого числа здесь игра не пишет: 0"},
      {18, "130", ""},
      {11, "15",
       "строка 11 (ставка налога за месяц): такого числа здесь игра не пишет: 15 (бывает 0, "
       "10, 20, 30, 50, 100)"},
      {32, "40", ""},   // Work_Pay: the wage, not the nominal rate
      {56, "70", ""},   // Transfer_Delay
      {99, "7", ""},    // Search_Ticks
      {29, "Бог", ""},  // Status
      {27, "Отличное!", ""},
      {31, "Космонавт", ""},
      {34, "Очень опасный", ""},
      {35, "Cray", ""},
      {36, "128Mb", ""},
      {40, "Нет", ""},
      {41, "Linux", ""},
      {43, "C++", ""},
      {47, "Суперский", ""},
      {42, "31.2.1999", ""},
      {42, "1.1.1997", ""},
      {42, "01.1.1999", ""},
      {16, "Музон №3",
       "строка 16 (выбранная мелодия): «Музон №3» — такого здесь игра не пишет (бывает «Музон "
       "№1», «Музон №2»)"},
  };
  for (const auto& c : cases) {
    const Decoded d = save::decodeFile(withLine(c.line, *save::toCp1251(c.text).bytes), {});
    EXPECT_EQ(d.refusal, Refusal::Damaged) << c.line << " " << c.text;
    EXPECT_EQ(d.line, c.line) << c.text << ": " << d.problem;
    EXPECT_EQ(d.problem.rfind(save::lineTitle(c.line) + ": ", 0), 0u) << d.problem;
    if (*c.problem) {
      EXPECT_EQ(d.problem, c.problem);
    }
  }
}

// The edges of each domain still load: every value some game writes there.
TEST(SaveFormat, EveryValueAGameWritesLoads) {
  const struct {
    int line;
    const char* text;
  } cases[] = {{24, "0"},
               {24, "23"},
               {21, "30"},
               {23, "1998"},
               {2, "-1000000000"},
               {30, "-7"},
               {18, "720"},
               {18, "710"},
               {56, "30"},
               {56, "69"},
               {56, "0"},
               {99, "0"},
               {95, "5"},
               {92, "7"},
               {29, "Агент ФБР"},
               {34, "Не опасный"},
               {34, "Средний"},
               {42, "Пока нет"},
               {42, "30.12.2010"},
               {47, "Низкий"},
               {44, "Пока нет"},
               {3, ""},
               {26, "Вася \"Хакер\" №1 ё"}};
  for (const auto& c : cases) {
    const Decoded d = save::decodeFile(withLine(c.line, *save::toCp1251(c.text).bytes), {});
    EXPECT_EQ(d.refusal, Refusal::None) << c.line << " " << c.text << ": " << d.problem;
  }
  for (std::size_t i = 0; i < save::kLineCount; ++i)
    EXPECT_FALSE(save::kSaveLines[i].says.empty()) << i + 1;
}

// A file whose texts were rewritten in UTF-8, with a line the next save overwrites made
// invalid UTF-8, was once read as mojibake and saved as a file the game then refused.
TEST(SaveFormat, TextsInUtf8WithOneBrokenLineAreRefused) {
  auto lines = splitLines(lateFile());
  for (std::string& line : lines)
    line = *save::fromCp1251(line);
  lines[2] = "\xFF";  // the first name line: line 26 comes after it
  const Decoded d = save::decodeFile(joinLines(lines), {});
  EXPECT_EQ(d.refusal, Refusal::Damaged) << d.problem;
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

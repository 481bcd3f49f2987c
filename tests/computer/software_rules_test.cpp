/*
 * Runs the eight install buttons against machines of growing strength and compares the outcome,
 * the text and the changed state. A case fills a GameState with hardware, system, language and
 * points, calls install() and takes the expected new value and reward from the button's own
 * installRow(). Buttons 1 to 4 belong to the systems and 5 to 8 to the languages, and the last
 * test sums the points of each group.
 */
#include "computer/software_rules.h"

#include <gtest/gtest.h>

namespace {

using computer::Outcome;

// Fields left out of a braced list stay at the level for nothing owned, so k386, k486 and kPentium
// have no sound card. The order of the fields counts, since the lists give no names.
struct Machine {
  const char* computer = "Пока нет";
  const char* memory = "Пока нет";
  const char* hdd = "Пока нет";
  const char* modem = "Пока нет";
  const char* cdrom = "Пока нет";
  const char* sb = "Пока нет";
};

const Machine kNothing{};
const Machine k386{"386DX-40", "4Mb", "210Mb", "2400bit", "4xSpeed"};
const Machine k486{"486DX-66", "16Mb", "850Mb", "14400bit", "8xSpeed"};
const Machine kPentium{"Pentium", "32Mb", "1,6Gb", "14400bit", "8xSpeed"};
const Machine kTop{"Pentium", "64Mb", "2,5Gb", "28800bit", "16xSpeed", "Есть"};

// The leading spaces are part of the text that the test compares.
constexpr const char* kWeak = "                Неа, машина слабовата !";
constexpr const char* kExperience = "                    Опыта маловато !";

TEST(SoftwareRules, EachButtonPassesAndFailsByHardwareSystemAndPoints) {
  // The cases also fix the order of the checks. Button 5 on a bare machine with 14 points reports
  // the weak machine and not the missing points, so hardware comes first; button 6 without Pascal
  // asks for Pascal even with 50 points.
  const struct {
    int button;
    Machine machine;
    const char* systema;
    const char* language;
    int bonus;
    Outcome outcome;
    const char* text;
  } cases[] = {
      {1, k386, "Пока нет", "Пока нет", 0, Outcome::Installed,
       "  Вы установили на свой комп Windows 3.11"},
      {1, kNothing, "Пока нет", "Пока нет", 0, Outcome::Refused, kWeak},
      {2, k486, "Пока нет", "Пока нет", 0, Outcome::Refused, kWeak},  // no hint to 3.11 first
      {2, k386, "Windows 3.11", "Пока нет", 0, Outcome::Refused, kWeak},
      {2, k486, "Windows 3.11", "Пока нет", 0, Outcome::Installed,
       "  Вы установили на свой комп Windows 95"},
      {3, k486, "Windows 95", "Пока нет", 0, Outcome::Refused, kWeak},
      {3, kPentium, "Windows 95", "Пока нет", 0, Outcome::Installed,
       "Вы установили на свой комп Windows NT Server"},
      {4, kPentium, "Windows NT", "Пока нет", 0, Outcome::Refused, kWeak},
      {4, kTop, "Windows NT", "Пока нет", 0, Outcome::Installed,
       "Вы установили на свой комп OS/2 5.0 Warp"},
      {5, k386, "Пока нет", "Пока нет", 15, Outcome::Installed,
       "Вы установили на свой компьютер Pascal"},  // no system needed
      {5, k386, "Пока нет", "Пока нет", 14, Outcome::Refused, kExperience},
      {5, kNothing, "Пока нет", "Пока нет", 14, Outcome::Refused, kWeak},
      {5, k386, "Пока нет", "Pascal", 30, Outcome::Refused, kWeak},
      {6, k386, "Пока нет", "Пока нет", 50, Outcome::Refused,
       "            Сначала установите Паскаль"},
      {6, k386, "Пока нет", "Pascal", 19, Outcome::Refused, kExperience},
      {6, kNothing, "Пока нет", "Pascal", 25, Outcome::Unchanged, ""},
      {6, k386, "Пока нет", "Pascal", 20, Outcome::Installed,
       "Вы установили на свой компьютер Assembler"},
      {7, k486, "Windows 3.11", "Assembler", 0, Outcome::Refused,
       "Сначала установите Assembler и Windows95"},
      {7, k486, "Windows 95", "Assembler", 0, Outcome::Installed,
       "Вы установили на свой компьютер Visual Basic"},
      {8, kPentium, "Windows 95", "Visual Basic", 0, Outcome::Refused,
       "Сначала установите Visual Basic и WindowsNT"},
      {8, kPentium, "Windows NT", "Visual Basic", 0, Outcome::Installed,
       "Вы установили на свой компьютер Delphi 3.0"},
  };
  for (const auto& c : cases) {
    core::GameState s;
    s.Computer = c.machine.computer;
    s.Memory = c.machine.memory;
    s.HDD = c.machine.hdd;
    s.Modem = c.machine.modem;
    s.CD_ROM = c.machine.cdrom;
    s.SB = c.machine.sb;
    s.Systema = c.systema;
    s.Language = c.language;
    s.Bonus = c.bonus;
    // A full copy, because install() changes the state in place.
    const core::GameState before = s;
    const auto r = computer::install(s, c.button);
    SCOPED_TRACE("button " + std::to_string(c.button) + " " + c.machine.computer);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.text, c.text);
    const auto& row = computer::installRow(c.button);
    if (c.outcome == Outcome::Installed) {
      // The row's system flag tells which of the two fields the button writes.
      EXPECT_EQ(row.system ? s.Systema : s.Language, row.value);
      // Points are a threshold and not a price: button 5 needs 15, takes none away and adds its
      // own reward.
      EXPECT_EQ(s.Bonus, c.bonus + row.points);
    } else {
      // Reached for Refused and Unchanged alike; neither may touch the system, the language or the
      // points.
      EXPECT_EQ(s.Systema, before.Systema);
      EXPECT_EQ(s.Language, before.Language);
      EXPECT_EQ(s.Bonus, before.Bonus);
    }
  }
}

TEST(SoftwareRules, TheLaddersGiveTheirPoints) {
  int systems = 0, languages = 0;
  // The conditional yields one of the two counters itself, so button 4 still adds to systems and
  // button 5 is the first to add to languages.
  for (int b = 1; b <= 8; ++b)
    (b <= 4 ? systems : languages) += computer::installRow(b).points;
  EXPECT_EQ(systems, 26);
  EXPECT_EQ(languages, 19);
}

}  // namespace

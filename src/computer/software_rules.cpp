/*
 * Decides whether a click on an install button succeeds and which text answers it. install asks
 * conditionsHold first; on failure refusal picks the text and the state stays as it was, otherwise
 * the row's value is stored and its points are added. The order of both ladders lies in the
 * conditions, each of which tests the text left by the previous installation, so those literals
 * must match the values in kRows.
 */
#include "computer/software_rules.h"

#include <array>

#include "core/ladders.h"

namespace computer {

namespace {

using core::owned;

constexpr std::string_view kWeakMachine = "                Неа, машина слабовата !";
constexpr std::string_view kNoExperience = "                    Опыта маловато !";
constexpr std::string_view kPascalFirst = "            Сначала установите Паскаль";

// Row n - 1 belongs to button n; installRow relies on this order, not on the button field.
constexpr std::array<InstallRow, 8> kRows = {{
    {1, true, "Windows 3.11", "Win 3.11", 1, "  Вы установили на свой комп Windows 3.11"},
    {2, true, "Windows 95", "Win 95", 3, "  Вы установили на свой комп Windows 95"},
    {3, true, "Windows NT", "Win NT", 7, "Вы установили на свой комп Windows NT Server"},
    {4, true, "OS/2 5.0 Warp", "OS/2 5.0", 15, "Вы установили на свой комп OS/2 5.0 Warp"},
    {5, false, "Pascal", "Pascal", 1, "Вы установили на свой компьютер Pascal"},
    {6, false, "Assembler", "ASM", 3, "Вы установили на свой компьютер Assembler"},
    {7, false, "Visual Basic", "VB", 5, "Вы установили на свой компьютер Visual Basic"},
    {8, false, "Delphi 3.0", "Delphi 3.0", 10, "Вы установили на свой компьютер Delphi 3.0"},
}};

bool basicHardware(const core::GameState& s) {
  return owned(s.Computer) && owned(s.Memory) && owned(s.HDD);
}

bool conditionsHold(const core::GameState& s, int button) {
  switch (button) {
    case 1:
      return s.Systema == core::kNone && basicHardware(s);
    case 2:
      // No test for owning the parts is needed: Windows 3.11 could only be installed with
      // computer, memory and disk present.
      return s.Systema == "Windows 3.11" && s.Computer != "386DX-40" && s.Memory != "4Mb" &&
             s.HDD != "210Mb";
    case 3:
      // Excluding "2400bit" alone would let a missing modem through, hence the separate owned
      // test.
      return s.Systema == "Windows 95" && s.Computer == "Pentium" && s.Memory != "16Mb" &&
             s.HDD != "210Mb" && s.HDD != "850Mb" && s.Modem != "2400bit" && owned(s.Modem) &&
             owned(s.CD_ROM);
    case 4:
      return s.Systema == "Windows NT" && s.Computer == "Pentium" && s.Memory == "64Mb" &&
             s.HDD == "2,5Gb" && s.Modem == "28800bit" && s.SB == "Есть";
    case 5:
      return s.Bonus >= 15 && basicHardware(s) && s.Language == core::kNone;
    case 6:
      return s.Bonus >= 20 && basicHardware(s) && s.Language == "Pascal";
    case 7:
      return s.Computer != "386DX-40" && owned(s.Memory) && s.Memory != "4Mb" && owned(s.HDD) &&
             s.HDD != "210Mb" && s.Language == "Assembler" && owned(s.Systema) &&
             s.Systema != "Windows 3.11";
    case 8:
      // Visual Basic already ruled out 4Mb, 210Mb and Windows 3.11, so only the next level up is
      // excluded here: 32Mb passes, 16Mb does not.
      return s.Computer == "Pentium" && s.Memory != "16Mb" && s.HDD != "850Mb" &&
             s.Language == "Visual Basic" && s.Systema != "Windows 95";
    default:
      return false;
  }
}

// Called only once conditionsHold has failed; it looks for the reason to tell, not for permission.
InstallResult refusal(const core::GameState& s, int button) {
  switch (button) {
    case 5:
      if (s.Bonus < 15 && s.Language == core::kNone && owned(s.Computer)) {
        return {Outcome::Refused, kNoExperience};
      }
      return {Outcome::Refused, kWeakMachine};
    case 6:
      // The missing Pascal is reported before the missing experience, so with neither the player
      // hears about Pascal.
      if (s.Language != "Pascal") return {Outcome::Refused, kPascalFirst};
      if (s.Bonus < 20) return {Outcome::Refused, kNoExperience};
      return {Outcome::Unchanged, {}};  // experience enough, machine too weak: no word
    case 7:
      return {Outcome::Refused, "Сначала установите Assembler и Windows95"};
    case 8:
      return {Outcome::Refused, "Сначала установите Visual Basic и WindowsNT"};
    default:
      return {Outcome::Refused, kWeakMachine};
  }
}

}  // namespace

const InstallRow& installRow(int button) {
  // A button outside 1 to 8 makes at throw; 0 wraps round to a huge index and throws too.
  return kRows.at(static_cast<std::size_t>(button - 1));
}

std::string_view shortForm(std::string_view value) {
  for (const InstallRow& row : kRows) {
    if (row.value == value) return row.readout;
  }
  // This view points into the caller's text and is valid only as long as that text is.
  return value;
}

InstallResult install(core::GameState& state, int button) {
  if (!conditionsHold(state, button)) return refusal(state, button);
  // Conditions hold only for buttons 1 to 8, so the lookup cannot throw here.
  const InstallRow& row = installRow(button);
  (row.system ? state.Systema : state.Language) = std::string(row.value);
  // The points count towards later experience checks: Pascal at Bonus 15 gives 16, still 4 short
  // of Assembler.
  state.Bonus += row.points;
  return {Outcome::Installed, row.success};
}

}  // namespace computer

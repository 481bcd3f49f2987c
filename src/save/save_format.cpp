#include "save/save_format.h"

#include <charconv>
#include <system_error>

#include "save/save_codec.h"

namespace save {

namespace {

using S = core::GameState;
using M = MenuMarks;

constexpr std::string_view kTrue = "TRUE";
constexpr std::string_view kFalse = "FALSE";

}  // namespace

// clang-format off
const std::array<Line, kLineCount> kSaveLines = {{
    {Special::Header, "header"},
    {&S::Money, "Money"},
    {&S::Your_Name, "Your_Name"},
    {&S::Music_On, "Music_On"},
    {&S::Tune_Flag, "Tune_Flag"},
    {&S::Sound_On, "Sound_On"},
    {&S::Idle_Hours, "Idle_Hours"},
    {&S::Live_Mode, "Live_Mode"},
    {&S::Auto_Budget, "Auto_Budget"},
    {&S::Month_Money, "Month_Money"},
    {&S::Expenses, "Expenses"},
    {&S::Search_Target, "Search_Target"},
    {&M::music, "N6 checked"},
    {&M::sounds, "N14 checked"},
    {&M::autoBudget, "N17 checked"},
    {&M::tune, "N15 caption"},
    {&S::Virus_Attack, "Virus_Attack"},
    {&S::Virus_Odds, "Virus_Odds"},
    {&S::Mes_Shown, "Mes_Shown"},
    {&S::Mes_Time, "Mes_Time"},
    {&S::Day, "Day"},
    {&S::Month, "Month"},
    {&S::Year, "Year"},
    {&S::Hour, "Hour"},
    {&S::Total_Hours, "Total_Hours"},
    {&S::Your_Name, "Your_Name"},
    {&S::Emoc, "Emoc"},
    {&S::Money, "Money"},
    {&S::Status, "Status"},
    {&S::Bonus, "Bonus"},
    {&S::Work, "Work"},
    {&S::Work_Pay, "Work_Pay"},
    {&S::Hack_Cool, "Hack_Cool"},
    {&S::Hack_Status, "Hack_Status"},
    {&S::Computer, "Computer"},
    {&S::Memory, "Memory"},
    {&S::HDD, "HDD"},
    {&S::Modem, "Modem"},
    {&S::CD_ROM, "CD_ROM"},
    {&S::SB, "SB"},
    {&S::Systema, "Systema"},
    {&S::Anti_Virus, "Anti_Virus"},
    {&S::Language, "Language"},
    {&S::BBS, "BBS"},
    {&S::BBS_Down, "BBS_Down"},
    {&S::BBS_Up, "BBS_Up"},
    {&S::BBS_Status, "BBS_Status"},
    {&S::Soft, "Soft"},
    {Special::Check1, "check value 1"},
    {&S::Shop_Spare, "Shop_Spare"},
    {&S::Search_Count, "Search_Count"},
    {&S::BBS_Mid_Due, "BBS_Mid_Due"},
    {&S::BBS_High_Due, "BBS_High_Due"},
    {&S::BBS_Msg_Count, "BBS_Msg_Count"},
    {&S::Transfer_Mode, "Transfer_Mode"},
    {&S::Transfer_Delay, "Transfer_Delay"},
    {&S::Budget_Rest, "Budget_Rest"},
    {&S::Search_Count, "Search_Count"},
    {&S::Virus_Closing, "Virus_Closing"},
    {&S::Virus_Click_Close, "Virus_Click_Close"},
    {&S::Info_Count, "Info_Count"},
    {&S::Board_Paid, "Board_Paid"},
    {&S::Hack_Pro, "Hack_Pro"},
    {&S::Offer_Kind, "Offer_Kind"},
    {&S::Hub_Spare1, "Hub_Spare1"},
    {&S::Has_Cracker, "Has_Cracker"},
    {&S::Has_Access, "Has_Access"},
    {&S::Has_Mask, "Has_Mask"},
    {&S::Has_Cool_Mask, "Has_Cool_Mask"},
    {&S::Has_Bomb, "Has_Bomb"},
    {&S::Has_Net_Virus, "Has_Net_Virus"},
    {&S::Has_Net_Antivirus, "Has_Net_Antivirus"},
    {&S::Pro_Offer, "Pro_Offer"},
    {&S::Hub_Spare2, "Hub_Spare2"},
    {&S::Task1_State, "Task1_State"},
    {&S::Task2_State, "Task2_State"},
    {&S::Task3_State, "Task3_State"},
    {&S::Task4_State, "Task4_State"},
    {&S::Pro1_State, "Pro1_State"},
    {&S::Pro2_State, "Pro2_State"},
    {&S::Pro3_State, "Pro3_State"},
    {&S::Pro4_State, "Pro4_State"},
    {&S::Pro5_State, "Pro5_State"},
    {&S::Info_Phase, "Info_Phase"},
    {&S::Pro1_Done, "Pro1_Done"},
    {&S::Pro2_Done, "Pro2_Done"},
    {&S::Pro3_Done, "Pro3_Done"},
    {&S::Pro4_Done, "Pro4_Done"},
    {&S::Pro5_Done, "Pro5_Done"},
    {&S::Info_Count, "Info_Count"},
    {&S::Search_Count, "Search_Count"},
    {&S::Program_Count, "Program_Count"},
    {&S::Program_Index, "Program_Index"},
    {&S::Program_Run, "Program_Run"},
    {&S::Attack_Stage, "Attack_Stage"},
    {&S::Key1_Pressed, "Key1_Pressed"},
    {&S::Key2_Pressed, "Key2_Pressed"},
    {&S::Key3_Pressed, "Key3_Pressed"},
    {&S::Search_Ticks, "Search_Ticks"},
    {&S::Search_Count, "Search_Count"},
    {Special::Check2, "check value 2"},
}};
// clang-format on

// Money + Bonus modulo 2^32, spread by an odd multiplier and a mask: both steps are one to one.
std::int32_t checkValue1(std::int32_t money, std::int32_t bonus) {
  const std::uint32_t sum = static_cast<std::uint32_t>(money) + static_cast<std::uint32_t>(bonus);
  return static_cast<std::int32_t>((sum * 0x2C1B3C6Du) ^ 0x5A5A1998u);
}

std::int32_t checkValue2(std::int32_t money, std::int32_t bonus) {
  const std::uint32_t sum = static_cast<std::uint32_t>(money) + static_cast<std::uint32_t>(bonus);
  return static_cast<std::int32_t>(((sum ^ 0x13051998u) * 0x9E3779B1u) + 0x7F4A7C15u);
}

namespace {

// Writing: one visitor turns a field into its line.
struct Writer {
  const core::GameState& s;
  const MenuMarks& m;
  std::string operator()(Special sp) const {
    switch (sp) {
      case Special::Header:
        return std::string(kHeader);
      case Special::Check1:
        return std::to_string(checkValue1(s.Money, s.Bonus));
      case Special::Check2:
        return std::to_string(checkValue2(s.Money, s.Bonus));
    }
    return {};
  }
  std::string operator()(std::int32_t S::*f) const { return std::to_string(s.*f); }
  std::string operator()(bool S::*f) const { return flag(s.*f); }
  std::string operator()(std::string S::*f) const { return s.*f; }
  std::string operator()(bool M::*f) const { return flag(m.*f); }
  std::string operator()(std::string M::*f) const { return m.*f; }
  static std::string flag(bool b) { return std::string(b ? kTrue : kFalse); }
};

// Reading: one visitor takes a line into its field; false for a line that is no number.
constexpr std::int32_t kLargestField = 1'000'000'000;

struct Reader {
  core::GameState& s;
  MenuMarks& m;
  std::int32_t& check1;
  std::int32_t& check2;
  const std::string& text;

  bool operator()(Special sp) const {
    if (sp == Special::Check1) return number(check1);
    if (sp == Special::Check2) return number(check2);
    return true;  // the header was checked before anything else
  }
  // No game comes near a billion of anything; a field beyond that was edited by hand, and the
  // counters that grow from it would overflow.
  bool operator()(std::int32_t S::*f) const {
    std::int32_t v = 0;
    if (!number(v) || v > kLargestField || v < -kLargestField) return false;
    s.*f = v;
    return true;
  }
  bool operator()(bool S::*f) const { return (s.*f = text == kTrue), true; }
  bool operator()(std::string S::*f) const { return (s.*f = text), true; }
  bool operator()(bool M::*f) const { return (m.*f = text == kTrue), true; }
  bool operator()(std::string M::*f) const { return (m.*f = text), true; }

  // A signed 32-bit decimal: an optional "-" and digits, nothing else.
  bool number(std::int32_t& out) const {
    if (text.empty()) return false;
    std::int32_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end) return false;
    out = v;
    return true;
  }
};

bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

Decoded refuse(Refusal why, int line, std::string problem) {
  Decoded d;
  d.refusal = why;
  d.line = line;
  d.problem = std::move(problem);
  return d;
}

std::string lineText(int line) {
  return "строка " + std::to_string(line) + ": ";
}

}  // namespace

std::vector<std::string> formatLines(const core::GameState& state, const MenuMarks& marks) {
  std::vector<std::string> lines;
  lines.reserve(kLineCount);
  for (const Line& l : kSaveLines)
    lines.push_back(std::visit(Writer{state, marks}, l.field));
  return lines;
}

Encoded encodeFile(const core::GameState& state, const MenuMarks& marks) {
  Encoded e;
  const std::vector<std::string> lines = formatLines(state, marks);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    EncodeResult r = toCp1251(lines[i]);
    std::string problem;
    if (!r.bytes && r.badCharacter.empty()) {
      problem = "в системе нет перекодировки в Windows-1251";
    } else if (!r.bytes) {
      problem = "знак «" + r.badCharacter + "» не может быть записан в файл игры";
    } else if (r.bytes->size() > kMaxLineBytes) {
      problem = "текст длиннее " + std::to_string(kMaxLineBytes) + " знаков";
    } else {
      for (unsigned char c : *r.bytes) {
        if (isControl(c)) problem = "в тексте есть управляющий знак";
      }
    }
    if (!problem.empty()) {
      Encoded refused;
      refused.refusedLine = n;
      refused.problem = std::move(problem);
      return refused;
    }
    e.bytes += *r.bytes;
    e.bytes += "\r\n";
  }
  return e;
}

Decoded decodeFile(std::string_view bytes, const core::GameState& current) {
  // The header decides first, whatever the rest: a foreign file is simply not ours.
  const std::string_view first = bytes.substr(0, bytes.find_first_of("\r\n"));
  if (first == kOldHeader) return refuse(Refusal::OldVersion, 1, "файл версии 1.0");
  if (first != kHeader) return refuse(Refusal::Foreign, 1, "это не файл записи игры");
  if (bytes.size() > kMaxFileBytes) {
    return refuse(Refusal::Damaged, 0, "файл слишком велик для записи игры");
  }
  if (looksLikeUtf8Text(bytes)) {
    return refuse(Refusal::WrongEncoding, 0, "файл записан не в кодировке Windows-1251");
  }

  std::vector<std::string_view> raw;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", pos);
    const int n = static_cast<int>(raw.size()) + 1;
    if (end == std::string_view::npos) {
      return refuse(Refusal::Damaged, n, lineText(n) + "нет конца строки (файл обрезан?)");
    }
    if (raw.size() == kLineCount) {
      return refuse(Refusal::Damaged, n, "в файле больше " + std::to_string(kLineCount) + " строк");
    }
    raw.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  if (raw.size() < kLineCount) {
    return refuse(Refusal::Damaged, static_cast<int>(raw.size()) + 1,
                  "файл обрывается на строке " + std::to_string(raw.size()) + " из " +
                      std::to_string(kLineCount));
  }

  Decoded d;
  d.state = current;
  std::int32_t check1 = 0;
  std::int32_t check2 = 0;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const int n = static_cast<int>(i) + 1;
    if (raw[i].size() > kMaxLineBytes) {
      return refuse(Refusal::Damaged, n, lineText(n) + "слишком длинная строка");
    }
    for (unsigned char c : raw[i]) {
      if (isControl(c)) return refuse(Refusal::Damaged, n, lineText(n) + "управляющий знак");
    }
    const std::optional<std::string> text = fromCp1251(raw[i]);
    if (!text) {
      return refuse(Refusal::WrongEncoding, n, lineText(n) + "знак вне кодировки Windows-1251");
    }
    if (!std::visit(Reader{d.state, d.marks, check1, check2, *text}, kSaveLines[i].field)) {
      return refuse(Refusal::Damaged, n,
                    lineText(n) + "здесь должно быть целое число, не больше миллиарда (" +
                        std::string(kSaveLines[i].name) + ")");
    }
  }
  d.checksMatch = check1 == checkValue1(d.state.Money, d.state.Bonus) &&
                  check2 == checkValue2(d.state.Money, d.state.Bonus);
  return d;
}

bool penalizeTampering(Decoded& file) {
  if (file.checksMatch) return false;
  file.state.Money = 0;
  file.state.Bonus = 0;
  return true;
}

}  // namespace save

// The table of the save file's 101 lines: what each holds, in the player's words, and what a
// game can write there, built from the game's own ladders and tables.
#include <charconv>
#include <initializer_list>
#include <system_error>

#include "computer/shop_rules.h"
#include "computer/software_rules.h"
#include "core/ladders.h"
#include "core/status_rules.h"
#include "hacking/attack_rules.h"
#include "hacking/exchange_rules.h"
#include "hacking/hub_rules.h"
#include "hacking/programs.h"
#include "main/main_rules.h"
#include "save/save_format.h"
#include "work/bbs_rules.h"

namespace save {

namespace {

using S = core::GameState;
using M = MenuMarks;
using computer::shop::Item;
using Kind = Domain::Kind;

// No game comes near a billion of anything; a field beyond that was edited by hand, and the
// counters that grow from it would overflow.
constexpr std::int32_t kLargest = 1'000'000'000;

// This kind and the three below carry no bounds: lineProblem does not read lo or hi for them, so
// the zeros left by Domain's defaults limit nothing.
constexpr Domain kHeaderLine{Kind::Header};
// Not a range, because check values spread over all 32 bits: with Money + Bonus at 0 the first one
// is already 1515854232, above kLargest, and a bound of a billion would refuse a good file.
constexpr Domain kCheck{Kind::Check};
// A flag line cannot get a file refused for its wording: "yes" or an empty line loads as false.
constexpr Domain kFlag{Kind::Flag};
constexpr Domain kFreeText{Kind::FreeText};
// Both ends are allowed: range(0, 2) takes 0, 1 and 2. With no list of values the number alone is
// judged, so "01" passes as 1.
constexpr Domain range(std::int32_t lo, std::int32_t hi) {
  return {Kind::Number, lo, hi};
}
// For amounts that may go below zero. Two fields at the upper bound still add up to 2000000000,
// under the 32-bit limit of 2147483647.
constexpr Domain kAny = range(-kLargest, kLargest);
constexpr Domain kCount = range(0, kLargest);
// Not taken, taken, done.
constexpr Domain kTaskState = range(0, 2);
// Keeps the address of the function, not its list, so no list is built while kSaveLines is being
// set up. The first check of such a line builds it.
constexpr Domain oneOf(const std::vector<std::string>& (*values)()) {
  // The wide bounds are needed: lineProblem tests lo and hi before it looks at the list, and the
  // default 0 to 0 would refuse every listed value but "0".
  return {Kind::Number, -kLargest, kLargest, values};
}
// The shape is an alternative to the list, not a further condition: a text passes if it is listed
// or if the shape accepts it. A null shape leaves the list alone to decide.
constexpr Domain texts(const std::vector<std::string>& (*values)(),
                       bool (*shape)(std::string_view) = nullptr) {
  return {Kind::Texts, 0, 0, values, shape};
}

// The vector's range constructor makes each std::string straight from its element, which also
// works for std::string_view, whose conversion is explicit. Table order is kept, and refusal
// messages name the values in that order.
template <typename Range>
std::vector<std::string> strings(const Range& range) {
  return {range.begin(), range.end()};
}

// std::to_string is also what Writer uses for integers, so a listed value and a written line are
// spelled alike and can be compared as text.
std::vector<std::string> numbers(std::initializer_list<int> values) {
  std::vector<std::string> out;
  for (int v : values)
    out.push_back(std::to_string(v));
  return out;
}

// --- The values of the game's own tables, as the lines hold them ------------------------------

const std::vector<std::string>& moods() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. The other lists below are kept in the same way.
  static const auto v = strings(core::kMoods);
  return v;
}
const std::vector<std::string>& ranks() {
  static const auto v = strings(core::kRanks);
  return v;
}
const std::vector<std::string>& jobs() {
  static const auto v = [] {
    std::vector<std::string> out;
    for (const core::Job& job : core::kJobs)
      out.emplace_back(job.name);
    return out;
  }();
  return v;
}
// What a job pays by the month-end tax's reckoning: also the taxed rate of the last month.
const std::vector<std::string>& jobRates() {
  static const auto v = [] {
    std::vector<std::string> out;
    // Two jobs with the same rate would put the same text in twice. The lookup does not mind; at
    // most a refusal message would name the value twice.
    for (const core::Job& job : core::kJobs)
      out.push_back(std::to_string(job.nominalRate));
    return out;
  }();
  return v;
}
// Expenses and Work_Pay both use this domain, so a rate added to core::kJobs becomes valid on both
// lines, and a rate removed there makes saves that hold it unreadable.
constexpr Domain kJobRate = oneOf(jobRates);
// A new game's standing until the hub first derives one from the coolness.
const std::vector<std::string>& hackStandings() {
  static const auto v = [] {
    // Put in by hand because the loop copies just the names in kStandings. Without it a game saved
    // before its first visit to the hub would be refused on the Hack_Status line.
    std::vector<std::string> out = {"Не опасный"};
    for (const hacking::Standing& st : hacking::kStandings)
      out.emplace_back(st.name);
    return out;
  }();
  return v;
}
const std::vector<std::string>& bbsStandings() {
  static const auto v = strings(work::bbs::kStandingNames);
  return v;
}
// Nothing, or a rung of the shop's ladder.
template <Item item>
const std::vector<std::string>& shopLevels() {
  // The item is a template argument so that each one has its own static list. As an ordinary
  // parameter it would share a single list, filled for whichever item came first, and the function
  // would no longer fit the pointer in Domain, which takes no arguments.
  static const auto v = [] {
    std::vector<std::string> out = {std::string(core::kNone)};
    // A step gives the value it leads to, so the state before any purchase has to be added
    // separately as kNone.
    for (const computer::shop::Step& step : computer::shop::ladder(item).steps)
      out.emplace_back(step.to);
    return out;
  }();
  return v;
}
// Nothing, or what one of the software window's buttons installs.
std::vector<std::string> installable(bool system) {
  // Splits the buttons' rows in two by their system mark. It takes an argument and returns a new
  // list, so it cannot serve as Domain::values itself; systems() and languages() wrap it and keep
  // the results.
  std::vector<std::string> out = {std::string(core::kNone)};
  // Buttons count from 1. A new button needs this bound raised, or a game with its software
  // installed would save a line that the loader refuses.
  for (int button = 1; button <= 8; ++button) {
    const computer::InstallRow& row = computer::installRow(button);
    if (row.system == system) out.emplace_back(row.value);
  }
  return out;
}
const std::vector<std::string>& systems() {
  static const auto v = installable(true);
  return v;
}
const std::vector<std::string>& languages() {
  static const auto v = installable(false);
  return v;
}
// Nothing or the hacker antivirus; an ordinary one is the game date it was got on.
const std::vector<std::string>& antiviruses() {
  // Dates are too many to list, so the Anti_Virus line pairs this list with isGameDate.
  static const std::vector<std::string> v = {std::string(core::kNone),
                                             std::string(core::status::kHackerAntivirus)};
  return v;
}
const std::vector<std::string>& tunes() {
  static const std::vector<std::string> v = {std::string(game::main_rules::kFirstTune),
                                             std::string(game::main_rules::kSecondTune)};
  return v;
}
// Each promotion sets its own odds, and every scan that finds viruses adds 30 while they are
// below 700.
const std::vector<std::string>& virusOdds() {
  static const auto v = [] {
    std::vector<std::string> out;
    for (int base : {120, 180, 220, 330, 500}) {
      // The bound is 700 + 30 because the last scan may start just below 700. From 500 the values
      // run 530, 560 and on to 680, which still gains 30 and ends at 710. From 220 they reach
      // exactly 700 and stop, as 730 is outside. Some ladders overlap, 180 being on the one from
      // 120, and the repeats do no harm.
      for (int odds = base; odds < 700 + 30; odds += 30)
        out.push_back(std::to_string(odds));
    }
    return out;
  }();
  return v;
}
// Before the BBS window's set-up, after it, and during a transfer.
const std::vector<std::string>& transferDelays() {
  static const auto v = [] {
    std::vector<std::string> out = numbers({0, 100});
    // From 30 to 69, with 70 left out. Together with 0 and 100 that makes 42 values, more than
    // kListedValues, so a refusal does not name them.
    for (int delay = 30; delay < 70; ++delay)
      out.push_back(std::to_string(delay));
    return out;
  }();
  return v;
}
// Before the first offer search, then three to six seconds.
const std::vector<std::string>& searchTicks() {
  // Five values are few enough for a refusal to name them all: a file with 2 here is told that 0,
  // 3, 4, 5, 6 are possible.
  static const auto v = numbers({0, 3, 4, 5, 6});
  return v;
}

// A decimal without leading zeros from lo to hi.
bool isNumberIn(std::string_view text, int lo, int hi) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The empty test comes first so that text[0] is not read from an empty text. Barring a leading
  // zero also bars "0" itself, so lo has to be 1 or more, as it is in all three calls below. A
  // minus sign gets through the parse but fails against lo.
  return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
         text[0] != '0' && value >= lo && value <= hi;
}

// A game date as the game writes it: day, month and year joined by points, no leading zeros.
bool isGameDate(std::string_view text) {
  const auto first = text.find('.');
  // With no first point the second search is skipped and npos is carried on to the test below.
  const auto second = first == std::string_view::npos ? first : text.find('.', first + 1);
  if (second == std::string_view::npos) return false;
  // In "7.11.1999" the points are at 1 and 4, so the parts are "7", two characters from 2, and the
  // rest from 5. A third point stays in the year part and fails there. Each month has 30 days, and
  // years start at 1998, as on the Day and Year lines; "31.1.1999" is refused.
  return isNumberIn(text.substr(0, first), 1, 30) &&
         isNumberIn(text.substr(first + 1, second - first - 1), 1, 12) &&
         isNumberIn(text.substr(second + 1), 1998, kLargest);
}

}  // namespace

// clang-format off
const std::array<Line, kLineCount> kSaveLines = {{
    {Special::Header, "header", "заголовок файла", kHeaderLine},
    {&S::Money, "Money", "деньги", kAny},
    {&S::Your_Name, "Your_Name", "имя игрока", kFreeText},
    {&S::Music_On, "Music_On", "музыка включена", kFlag},
    {&S::Tune_Flag, "Tune_Flag", "переключение мелодии", kFlag},
    {&S::Sound_On, "Sound_On", "звуки включены", kFlag},
    {&S::Idle_Hours, "Idle_Hours", "часы без дела", kCount},
    {&S::Live_Mode, "Live_Mode", "режим Live mode", kFlag},
    {&S::Auto_Budget, "Auto_Budget", "автобюджет включён", kFlag},
    {&S::Month_Money, "Month_Money", "деньги перед итогами месяца", kAny},
    {&S::Expenses, "Expenses", "ставка налога за месяц", kJobRate},
    {&S::Search_Target, "Search_Target", "куда ведёт поиск предложений", range(0, 2)},
    {&M::music, "N6 checked", "галочка «Музыка»", kFlag},
    {&M::sounds, "N14 checked", "галочка «Звуки»", kFlag},
    {&M::autoBudget, "N17 checked", "галочка «Автобюджет»", kFlag},
    {&M::tune, "N15 caption", "выбранная мелодия", texts(tunes)},
    {&S::Virus_Attack, "Virus_Attack", "идёт вирусная атака", kFlag},
    {&S::Virus_Odds, "Virus_Odds", "шансы вирусов", oneOf(virusOdds)},
    {&S::Mes_Shown, "Mes_Shown", "сообщение показано", kFlag},
    {&S::Mes_Time, "Mes_Time", "время сообщения", kCount},
    {&S::Day, "Day", "день", range(1, 30)},
    {&S::Month, "Month", "месяц", range(1, 12)},
    {&S::Year, "Year", "год", range(1998, kLargest)},
    {&S::Hour, "Hour", "час", range(0, 23)},
    {&S::Total_Hours, "Total_Hours", "часы с начала игры", kCount},
    {&S::Your_Name, "Your_Name", "имя игрока", kFreeText},
    {&S::Emoc, "Emoc", "настроение", texts(moods)},
    {&S::Money, "Money", "деньги", kAny},
    {&S::Status, "Status", "статус", texts(ranks)},
    {&S::Bonus, "Bonus", "очки", kAny},
    {&S::Work, "Work", "работа", texts(jobs)},
    {&S::Work_Pay, "Work_Pay", "ставка за работу", kJobRate},
    {&S::Hack_Cool, "Hack_Cool", "хакерская крутость", kAny},
    {&S::Hack_Status, "Hack_Status", "хакерский статус", texts(hackStandings)},
    {&S::Computer, "Computer", "компьютер", texts(shopLevels<Item::Computer>)},
    {&S::Memory, "Memory", "память", texts(shopLevels<Item::Memory>)},
    {&S::HDD, "HDD", "винчестер", texts(shopLevels<Item::HDD>)},
    {&S::Modem, "Modem", "модем", texts(shopLevels<Item::Modem>)},
    {&S::CD_ROM, "CD_ROM", "CD-ROM", texts(shopLevels<Item::CD_ROM>)},
    {&S::SB, "SB", "звуковая карта", texts(shopLevels<Item::SB>)},
    {&S::Systema, "Systema", "операционная система", texts(systems)},
    {&S::Anti_Virus, "Anti_Virus", "антивирус", texts(antiviruses, isGameDate)},
    {&S::Language, "Language", "язык программирования", texts(languages)},
    {&S::BBS, "BBS", "название BBS", kFreeText},
    {&S::BBS_Down, "BBS_Down", "забрали с BBS", kCount},
    {&S::BBS_Up, "BBS_Up", "закачали на BBS", kCount},
    {&S::BBS_Status, "BBS_Status", "статус на BBS", texts(bbsStandings)},
    {&S::Soft, "Soft", "другой soft", kCount},
    {Special::Check1, "check value 1", "первое контрольное число", kCheck},
    {&S::Shop_Spare, "Shop_Spare", "запасное число магазина", kAny},
    {&S::Search_Count, "Search_Count", "ход поиска предложений", kCount},
    {&S::BBS_Mid_Due, "BBS_Mid_Due", "очки за средний статус на BBS", kFlag},
    {&S::BBS_High_Due, "BBS_High_Due", "очки за высокий статус на BBS", kFlag},
    {&S::BBS_Msg_Count, "BBS_Msg_Count", "сообщения на BBS", kCount},
    {&S::Transfer_Mode, "Transfer_Mode", "передача файлов на BBS", range(0, 2)},
    {&S::Transfer_Delay, "Transfer_Delay", "скорость передачи на BBS", oneOf(transferDelays)},
    {&S::Budget_Rest, "Budget_Rest", "остаток бюджета", kAny},
    {&S::Search_Count, "Search_Count", "ход поиска предложений", kCount},
    {&S::Virus_Closing, "Virus_Closing", "окно вирусной атаки закрывается", kFlag},
    {&S::Virus_Click_Close, "Virus_Click_Close", "окно вирусной атаки закрыто кнопкой", kFlag},
    {&S::Info_Count, "Info_Count", "ход окна «Разное»", kCount},
    {&S::Board_Paid, "Board_Paid", "доска объявлений оплачена", kFlag},
    {&S::Hack_Pro, "Hack_Pro", "профессиональные задания", kFlag},
    {&S::Offer_Kind, "Offer_Kind", "предложение обмена программ", range(0, int(hacking::exchange::kOfferCount))},
    {&S::Hub_Spare1, "Hub_Spare1", "первое запасное число хакерства", kAny},
    {&S::Has_Cracker, "Has_Cracker", "программа «Крякалка паролей»", kFlag},
    {&S::Has_Access, "Has_Access", "программа «Получение доступа»", kFlag},
    {&S::Has_Mask, "Has_Mask", "программа «Маскировка хакерских атак»", kFlag},
    {&S::Has_Cool_Mask, "Has_Cool_Mask", "программа «Крутая маскировка атак»", kFlag},
    {&S::Has_Bomb, "Has_Bomb", "программа «Файл-бомба»", kFlag},
    {&S::Has_Net_Virus, "Has_Net_Virus", "программа «Сетевой вирус»", kFlag},
    {&S::Has_Net_Antivirus, "Has_Net_Antivirus", "программа «Сетевой антивирус»", kFlag},
    {&S::Pro_Offer, "Pro_Offer", "предложенное профессиональное задание", range(0, int(hacking::hub::kProCount))},
    {&S::Hub_Spare2, "Hub_Spare2", "второе запасное число хакерства", kAny},
    {&S::Task1_State, "Task1_State", "задание новичка 1", kTaskState},
    {&S::Task2_State, "Task2_State", "задание новичка 2", kTaskState},
    {&S::Task3_State, "Task3_State", "задание новичка 3", kTaskState},
    {&S::Task4_State, "Task4_State", "задание новичка 4", kTaskState},
    {&S::Pro1_State, "Pro1_State", "профессиональное задание 1", kTaskState},
    {&S::Pro2_State, "Pro2_State", "профессиональное задание 2", kTaskState},
    {&S::Pro3_State, "Pro3_State", "профессиональное задание 3", kTaskState},
    {&S::Pro4_State, "Pro4_State", "профессиональное задание 4", kTaskState},
    {&S::Pro5_State, "Pro5_State", "профессиональное задание 5", kTaskState},
    {&S::Info_Phase, "Info_Phase", "этап окна «Разное»", range(0, 3)},
    {&S::Pro1_Done, "Pro1_Done", "профессиональное задание 1 выполнено", range(0, 1)},
    {&S::Pro2_Done, "Pro2_Done", "профессиональное задание 2 выполнено", range(0, 1)},
    {&S::Pro3_Done, "Pro3_Done", "профессиональное задание 3 выполнено", range(0, 1)},
    {&S::Pro4_Done, "Pro4_Done", "профессиональное задание 4 выполнено", range(0, 1)},
    {&S::Pro5_Done, "Pro5_Done", "профессиональное задание 5 выполнено", range(0, 1)},
    {&S::Info_Count, "Info_Count", "ход окна «Разное»", kCount},
    {&S::Search_Count, "Search_Count", "ход поиска предложений", kCount},
    {&S::Program_Count, "Program_Count", "программы хакерской атаки", range(0, int(hacking::kProgramCount))},
    {&S::Program_Index, "Program_Index", "выбранная программа атаки", range(0, int(hacking::kProgramCount))},
    {&S::Program_Run, "Program_Run", "программа атаки запущена", kFlag},
    {&S::Attack_Stage, "Attack_Stage", "этап хакерской атаки", range(hacking::attack::kIdle, hacking::attack::kCaught)},
    {&S::Key1_Pressed, "Key1_Pressed", "клавиша 1 атаки нажата", kFlag},
    {&S::Key2_Pressed, "Key2_Pressed", "клавиша 2 атаки нажата", kFlag},
    {&S::Key3_Pressed, "Key3_Pressed", "клавиша 3 атаки нажата", kFlag},
    {&S::Search_Ticks, "Search_Ticks", "длительность поиска предложений", oneOf(searchTicks)},
    {&S::Search_Count, "Search_Count", "ход поиска предложений", kCount},
    {Special::Check2, "check value 2", "второе контрольное число", kCheck},
}};
// clang-format on

}  // namespace save

/*
 * Decides what the computer shop sells, at what price and on what terms. The text held in the game
 * state is the only record of how far an item has climbed: offer looks for the step whose from
 * equals that text, buy checks and applies that step, and caption and atTop read the same text.
 * Within a ladder a step's from repeats the to of the step before it, so the two spellings must
 * change together or the climb breaks off there.
 */
#include "computer/shop_rules.h"

#include "core/ladders.h"

namespace computer::shop {

namespace {

using core::GameState;

constexpr std::string_view kThanks = "вас с покупкой !";
// Finishes the word that the CD-ROM messages break with a hyphen at the end of their second line.
constexpr std::string_view kCdThanks = "ем вас с покупкой !";
constexpr std::string_view kCanBuy = "Сейчас можно купить";
constexpr std::string_view kUpgrade = "Доступен upgrade";

constexpr std::array<Step, 3> kComputerSteps = {{
    {"Пока нет",
     "386DX-40",
     10,
     Needs::Nothing,
     4,
     {"Вы купили старый", "386DX компьютер", "и заплатили 10$"},
     {kCanBuy, "386DX-40 за 10$"}},
    {"386DX-40",
     "486DX-66",
     30,
     Needs::Nothing,
     1,
     {"Вы купили недорогой", "486DX компьютер", "и заплатили 30$"},
     {kCanBuy, "486DX-66 за 30$"}},
    {"486DX-66",
     "Pentium",
     80,
     Needs::Nothing,
     1,
     {"Вы купили новый", "Pentium компьютер", "и заплатили 80$"},
     {kCanBuy, "Pentium за 80$"}},
}};

// The last step can ask nothing of the computer: getting to 32Mb already took a machine past the
// 486DX-66, and purchases only move the computer up.
constexpr std::array<Step, 4> kMemorySteps = {{
    {"Пока нет",
     "4Mb",
     5,
     Needs::Nothing,
     3,
     {"Вы купили 4Mb RAM", "Теперь у вас 4Mb", "оперативной памяти"},
     {kCanBuy, "4Mb памяти за 5$"}},
    {"4Mb",
     "16Mb",
     15,
     Needs::Not386,
     1,
     {"Вы купили 12Mb RAM", "Теперь у вас 16Mb", "оперативной памяти"},
     {kUpgrade, "до 16Mb за 15$"}},
    {"16Mb",
     "32Mb",
     20,
     Needs::Neither386Nor486,
     1,
     {"Вы купили 16Mb RAM", "Теперь у вас 32Mb", "оперативной памяти"},
     {kUpgrade, "до 32Mb за 20$"}},
    {"32Mb",
     "64Mb",
     40,
     Needs::Nothing,
     1,
     {"Вы купили 32Mb RAM", "Теперь у вас 64Mb", "оперативной памяти"},
     {kUpgrade, "до 64Mb за 40$"}},
}};

// The offers write the sizes with a point, the stored levels with a comma.
constexpr std::array<Step, 4> kDiskSteps = {{
    {"Пока нет",
     "210Mb",
     20,
     Needs::Nothing,
     2,
     {"Вы купили винт на", "210Mb, поздравляем", kThanks},
     {kCanBuy, "винт на 210Mb за 20$"}},
    {"210Mb",
     "850Mb",
     50,
     Needs::Not386,
     1,
     {"Вы купили винт на", "850Mb, поздравляем", kThanks},
     {kUpgrade, "до 850Mb за 50$"}},
    {"850Mb",
     "1,6Gb",
     100,
     Needs::Neither386Nor486,
     1,
     {"Вы купили винт на", "1,6Gb, поздравляем", kThanks},
     {kUpgrade, "до 1.6Gb за 100$"}},
    {"1,6Gb",
     "2,5Gb",
     200,
     Needs::Nothing,
     1,
     {"Вы купили винт на", "2,5Gb, поздравляем", kThanks},
     {kUpgrade, "до 2.5Gb за 200$"}},
}};

// The to texts are compared in the installation rules as well (Windows NT turns down "2400bit",
// OS/2 wants "28800bit"), so a new spelling here must be carried over there.
constexpr std::array<Step, 3> kModemSteps = {{
    {"Пока нет",
     "2400bit",
     10,
     Needs::Nothing,
     2,
     {"Вы купили модем на", "2400b, поздравляем", kThanks},
     {"Можно купить модем", "на 2400bit за 10$"}},
    {"2400bit",
     "14400bit",
     25,
     Needs::Not386,
     1,
     {"Вы купили модем на", "14400b, поздравляем", kThanks},
     {kUpgrade, "до 14400bit за 25$"}},
    {"14400bit",
     "28800bit",
     50,
     Needs::Neither386Nor486,
     1,
     {"Вы купили модем на", "28800b, поздравляем", kThanks},
     {kUpgrade, "до 28800bit за 50$"}},
}};

// As with the modem, the strictest demand falls on the last step: with a 486DX-66 the climb ends
// at 8xSpeed.
constexpr std::array<Step, 3> kCdRomSteps = {{
    {"Пока нет",
     "4xSpeed",
     30,
     Needs::Nothing,
     1,
     {"Вы купили CD-ROM", "4xSpeed, поздравля-", kCdThanks},
     {"Доступен CD-ROM", "4xSpeed за 30$"}},
    {"4xSpeed",
     "8xSpeed",
     50,
     Needs::Not386,
     1,
     {"Вы купили CD-ROM", "8xSpeed, поздравля-", kCdThanks},
     {kUpgrade, "до 8xSpeed за 50$"}},
    {"8xSpeed",
     "16xSpeed",
     80,
     Needs::Neither386Nor486,
     1,
     {"Вы купили CD-ROM", "16xSpeed, поздравля-", kCdThanks},
     {kUpgrade, "до 16xSpeed за 80$"}},
}};

// A single step is both bottom and top, so its purchase reports first and top together.
constexpr std::array<Step, 1> kSoundSteps = {{
    {"Пока нет",
     "Есть",
     50,
     Needs::Pentium,
     3,
     {"Вы купили новый", "SoundBlaster 16", "Рулезная вещь !"},
     {"Вы можете купить", "SoundBlaster за 50$"}},
}};

// Rows must stand in the order of Item, because ladder uses the enum value as the index. The two
// rows without needsComputer are the computer itself and the sound card, whose only step demands a
// Pentium anyway.
const std::array<Ladder, kItemCount> kLadders = {{
    {Item::Computer, &GameState::Computer, false, "Купить компьютер", "Upgrade компьютера",
     kComputerSteps},
    {Item::Memory, &GameState::Memory, true, "Покупка памяти", "Upgrade памяти", kMemorySteps},
    {Item::HDD, &GameState::HDD, true, "Покупка винта", "Upgrade винта", kDiskSteps},
    {Item::Modem, &GameState::Modem, true, "Покупка модема", "Upgrade модема", kModemSteps},
    {Item::CD_ROM, &GameState::CD_ROM, true, "Покупка CD-ROM", "Upgrade CD-ROM", kCdRomSteps},
    {Item::SB, &GameState::SB, false, "Sound Blaster", "", kSoundSteps},
}};

// The two middle cases only exclude names, so the text for no computer passes them; ruling that
// out is the job of needsComputer in buy.
bool computerPasses(Needs needs, std::string_view computer) {
  switch (needs) {
    case Needs::Nothing:
      return true;
    case Needs::Not386:
      return computer != "386DX-40";
    case Needs::Neither386Nor486:
      return computer != "386DX-40" && computer != "486DX-66";
    case Needs::Pentium:
      return computer == "Pentium";
  }
  return false;
}

}  // namespace

const Ladder& ladder(Item item) {
  return kLadders[static_cast<std::size_t>(item)];
}

// Refers to the live field in the state, so the text read through it changes after a purchase.
const std::string& level(const GameState& state, Item item) {
  return state.*ladder(item).field;
}

const Step* offer(const GameState& state, Item item) {
  const std::string& current = level(state, item);
  for (const Step& step : ladder(item).steps) {
    // "850Mb" finds the step to "1,6Gb"; "2,5Gb" is no step's from, so the search runs out.
    if (step.from == current) return &step;
  }
  return nullptr;
}

std::optional<Purchase> buy(GameState& state, Item item) {
  const Ladder& l = ladder(item);
  if (l.needsComputer && !core::owned(state.Computer)) return std::nullopt;
  const Step* step = offer(state, item);
  // The null test comes first because the others read the step. Money equal to the price is
  // enough.
  if (!step || state.Money < step->price || !computerPasses(step->needs, state.Computer)) {
    return std::nullopt;
  }
  // All checks are behind, so a refusal leaves the state untouched. From "210Mb" with 60$ and a
  // 486DX-66, the disk becomes "850Mb", Bonus grows by 1 and 10$ remain.
  state.Bonus += step->points;
  state.*l.field = step->to;
  state.Money -= step->price;
  // Comparing addresses works because offer returned an element of this same table, not a copy.
  return Purchase{step, step == &l.steps.front(), step == &l.steps.back()};
}

std::string_view caption(const GameState& state, Item item) {
  const Ladder& l = ladder(item);
  if (l.upgradeCaption.empty() || !core::owned(level(state, item))) return l.buyCaption;
  return l.upgradeCaption;
}

bool atTop(const GameState& state, Item item) {
  // A text the ladder does not know counts as not at the top.
  return level(state, item) == ladder(item).steps.back().to;
}

}  // namespace computer::shop

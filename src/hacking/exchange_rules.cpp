#include "hacking/exchange_rules.h"

#include <cassert>

#include "hacking/programs.h"

namespace hacking::exchange {

namespace {

constexpr Lines kTooPoor = {"У вас нет денег даже на такую", "дешевую программу ! :)"};

// In pool order: the first two before beginner task 2 is done, three until the professional
// standing, five until the bomb and the network virus are both owned, then all six.
constexpr std::array<Offer, kOfferCount> kOffers = {{
    {1,
     {"Продаю программу для взлома пароля", "компьютерной системы. Стоимость", "программы - 30$"},
     "Купить",
     kCracker,
     30,
     0,
     {"Вы купили эту программу за 30$", "Может взломаем какой-нибудь банк ? :)"},
     kTooPoor},
    {2,
     {"Меняю программу для нелегального", "входа в компьютерные системы на",
      "программу для взлома паролей"},
     "Менять",
     kAccess,
     0,
     kCracker,
     {"Вы приобрели эту программу в обмен", "на программу взлома паролей"},
     {"У вас нет программы для взлома", "паролей. Обмен не состоится "}},
    {3,
     {"Продаю программу для очень", "крутой маскировки хакерских атак.",
      "Стоимость программы - 70$"},
     "Купить",
     kCoolMask,
     70,
     0,
     {"Вы купили эту программу за 70$", "Эта прога нужна для крутой защиты"},
     kTooPoor},
    {4,
     {"Продаю файл-бомбу", "Стоимость программы - 40$", ""},
     "Купить",
     kBomb,
     40,
     0,
     {"Вы купили эту программу за 40$", "Ее назначение думаю понятно"},
     kTooPoor},
    {5,
     {"Меняю специальный сетевой", "вирус на файл-бомбу", ""},
     "Менять",
     kNetVirus,
     0,
     kBomb,
     {"Вы выменяли эту эту программу", "в обмен на файл-бомбу"},
     {"У вас нет файл-бомбы", "Обмен не состоится "}},
    {6,
     {"Продаю сетевой антивирус", "Стоимость программы - 70$", ""},
     "Купить",
     kNetAntivirus,
     70,
     0,
     {"Вы купили эту программу за 70$", "Ее назначение думаю понятно :)"},
     kTooPoor},
}};

}  // namespace

const Offer& offer(int kind) {
  assert(kind >= 1 && kind <= static_cast<int>(kOfferCount));
  return kOffers[static_cast<std::size_t>(kind - 1)];
}

int poolSize(const core::GameState& state) {
  if (state.Task2_State != 2) return 2;
  if (!state.Hack_Pro) return 3;
  if (state.Has_Bomb && state.Has_Net_Virus) return 6;
  return 5;
}

const Offer* draw(core::GameState& state, core::Random& random) {
  if (ownsAll(state)) return nullptr;
  random.reseed();
  const Offer& o = offer(random.below(poolSize(state)) + 1);
  state.Offer_Kind = o.kind;
  return &o;
}

// The checks run one after another and a later message replaces an earlier one: with the
// program owned and too little money, the player hears about the money.
std::optional<Deal> deal(core::GameState& state) {
  if (state.Offer_Kind < 1 || state.Offer_Kind > static_cast<int>(kOfferCount)) return {};
  const Offer& o = offer(state.Offer_Kind);
  const bool owned = owns(state, o.program);
  Deal result{kOwned, false, false};
  const bool swap = o.asked != 0;
  const bool possible = swap ? owns(state, o.asked) : state.Money >= o.price;
  if (possible && !owned) {
    give(state, o.program);
    state.Money -= o.price;
    state.Hack_Cool += program(o.program).coolGain;
    result = {o.done, !swap, true};
  }
  if (!possible) result.message = o.refused;
  return result;
}

}  // namespace hacking::exchange

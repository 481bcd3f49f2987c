#include "hacking/hub_rules.h"

#include "hacking/programs.h"

namespace hacking::hub {

using core::GameState;

const std::array<TaskLines, kTipCount> kTips = {{
    {"У банка NMN стоит очень крутая защита", "от комьютерных атак хакерами. И не пы-",
     "тайтесь ее взломать, иначе вас посадят !"},
    {"Чтобы проникнуть в банковский компьютер вам", "нужно иметь специальную крутую программу",
     "для взлома защиты компьютерной системы"},
    {"Не стоит что либо взламывать, не имея", "программы для обеспечения собственной",
     "безопасности от полиции"},
    {"Получать новые программы можно в", "специальном разделе \"Обмен программами\"",
     "иногда программа продается за деньги"},
    {"Чем более крутым хакером вы будете,", "тем более пристаным будет внимание\"",
     "полиции к вам. Вывод: избегайте полиции"},
}};

const std::array<BeginnerTask, kBeginnerCount> kBeginnerTasks = {{
    {{"Вам предлагается попробовать", "свои силы в взломе компьютерной ",
      "фирмы. Это простое задание"},
     "Хакерство - Задание #1",
     &GameState::Task1_State},
    {{"Теперь попытайтесь взломать", "банковский компьютер, чтобы ",
      "снять с его счета немного денег"},
     "Хакерство - Задание #2",
     &GameState::Task2_State},
    {{"Попытайтесь взломать крутой", "банковский компьютер, чтобы ", "снять побольше баксов"},
     "Хакерство - Задание #3",
     &GameState::Task3_State},
    {{"Вообщем нужно взломать фай-", "ловый архив и cтащить оттуда", "очень крутой антивирус"},
     "Хакерство - Задание #4",
     &GameState::Task4_State},
}};

// Task 3 advertises 45$; the attack itself pays 40$.
const std::array<ProTask, kProCount> kProTasks = {{
    {{"Требуется украсть одну", "программу из файлового архива", "Плата за задание 30$"},
     &GameState::Pro1_State,
     &GameState::Pro1_Done},
    {{"Нужно вывести из строя компью-", "терную систему файл-бомбой", "Плата за задание 40$"},
     &GameState::Pro2_State,
     &GameState::Pro2_Done},
    {{"Необходимо поразить компью-", "терную систему сетевым вирусом", "Плата за задание 45$"},
     &GameState::Pro3_State,
     &GameState::Pro3_Done},
    {{"Необходимо скачать секретный", "файл с компьютерного архива", "Плата за задание 25$"},
     &GameState::Pro4_State,
     &GameState::Pro4_Done},
    {{"Так, предлагается еще один", "банк для ваших экспериментов ;)",
      "Плата за задание - там получишь"},
     &GameState::Pro5_State,
     &GameState::Pro5_Done},
}};

std::array<int, 2> drawTips(core::Random& random) {
  random.reseed();
  const int first = random.below(static_cast<int>(kTipCount));
  return {first, random.below(static_cast<int>(kTipCount))};
}

Payment payBoard(GameState& state, core::Random& random) {
  if (state.Money < kBoardPrice) return {false, false};
  state.Board_Paid = true;
  state.Money -= kBoardPrice;
  const bool cooler = random.below(3) == 1;
  if (cooler) ++state.Hack_Cool;
  return {true, cooler};
}

std::optional<TaskOffer> offerTask(GameState& state, core::Random& random) {
  state.Pro_Offer = 0;
  if (!state.Hack_Pro) {
    for (const BeginnerTask& task : kBeginnerTasks) {
      if (state.*task.state == 2) continue;
      state.*task.state = 1;
      return TaskOffer{task.lines, task.caption};
    }
    return {};
  }
  const int r = random.below(static_cast<int>(kProCount));
  const ProTask& task = kProTasks[static_cast<std::size_t>(r)];
  state.Pro_Offer = r + 1;
  return TaskOffer{task.lines, state.*task.done == 1 ? kProDoneCaption : kProCaption};
}

bool takeTask(GameState& state) {
  if (state.Hack_Pro && state.Status == "Юзер") return false;
  if (state.Pro_Offer >= 1 && state.Pro_Offer <= static_cast<int>(kProCount)) {
    state.*kProTasks[static_cast<std::size_t>(state.Pro_Offer - 1)].state = 1;
  }
  state.Pro_Offer = 0;
  return true;
}

void resetVisit(GameState& state) {
  deriveStanding(state);
  state.Board_Paid = false;
  state.Offer_Kind = 0;
  state.Hub_Spare2 = 0;
}

}  // namespace hacking::hub

// The hacking hub's rules: the paid bulletin board, the break-in panel's tasks and the
// gate before an attack. The exchange has rules of its own (exchange_rules.h).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/game_state.h"
#include "core/random.h"

namespace hacking::hub {

using Lines = std::array<std::string_view, 2>;
using TaskLines = std::array<std::string_view, 3>;

inline constexpr std::string_view kCaption = "Хакерство";
inline constexpr Lines kWelcome = {"Итак начинается ваша карьера хакера", "С чего начнем ?"};
inline constexpr Lines kBoardWelcome = {"Здесь представлена ваша", "статистическая информация"};
inline constexpr Lines kListWelcome = {"Информация о ваших", "хакерских программах"};
inline constexpr Lines kBreakInWelcome = {"Что взламывать то будем ?", "Сделайте ваш выбор ! "};
inline constexpr Lines kTooPoor = {"Вы настолько бедны, что у", "вас нет даже 5 долларов"};
inline constexpr Lines kBoardPaid = {"Вы заплатили 5$ за чтение", "очередной доски обьявлений"};
inline constexpr Lines kNotProgrammer = {"Вы должны иметь статус", "не ниже Программиста"};

// --- Bulletin board ---

inline constexpr int kBoardPrice = 5;
inline constexpr std::size_t kTipCount = 5;
// Each tip is three lines; the board shows two tips, one under the other.
extern const std::array<TaskLines, kTipCount> kTips;

// Where the six tip lines wait below the board's visible height when it opens.
inline constexpr std::array<int, 6> kTipTops = {84, 96, 108, 127, 138, 150};
inline constexpr int kScrollStep = 2;
// The scroll stops once the first line has come up above this top.
inline constexpr int kScrollStopTop = 3;

// Re-seeds and draws the two tips, independently: the same one may come twice.
std::array<int, 2> drawTips(core::Random& random);

struct Payment {
  bool paid;    // 5$ taken, the tips scroll into view
  bool cooler;  // and the reading made the player one point cooler
};

// "Платить": never with less than 5$; a paid reading raises `Hack_Cool` with a chance of 1 in 3.
Payment payBoard(core::GameState& state, core::Random& random);

// --- Break-in panel ---

struct BeginnerTask {
  TaskLines lines;
  std::string_view caption;
  std::int32_t core::GameState::*state;
};

struct ProTask {
  TaskLines lines;
  std::int32_t core::GameState::*state;
  std::int32_t core::GameState::*done;
};

inline constexpr std::size_t kBeginnerCount = 4;
inline constexpr std::size_t kProCount = 5;
extern const std::array<BeginnerTask, kBeginnerCount> kBeginnerTasks;
extern const std::array<ProTask, kProCount> kProTasks;

inline constexpr std::string_view kProCaption = "Профессиональные задания";
inline constexpr std::string_view kProDoneCaption = "Это задание выполнено";

struct TaskOffer {
  TaskLines lines;
  std::string_view caption;  // the window's caption while the offer is shown
};

// Opening the break-in panel. Without the professional standing the first beginner task not
// yet done is offered and becomes active at once; with it, one of the five professional tasks
// is drawn into `Pro_Offer`. Nothing is offered when every beginner task is done but the
// standing was never earned (only a hand-made save holds that).
std::optional<TaskOffer> offerTask(core::GameState& state, core::Random& random);

// "Рискнем": false when a "Юзер" is refused a professional task. Otherwise the professional
// task on offer becomes active and the offer is taken off the panel.
bool takeTask(core::GameState& state);

// --- The hub's menu ---

// What every return to the menu resets: the standing follows the coolness, and the board's
// payment and the exchange's offer belong to one visit only.
void resetVisit(core::GameState& state);

}  // namespace hacking::hub

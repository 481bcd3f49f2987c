// The BBS window's rules: the own BBS, a call to OrvoBBS with its dialling scene, the message
// board and the transfers. Nothing here costs money.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/random.h"

namespace work::bbs {

// OrvoBBS's telephone number as the modem dials it: three pairs of digits.
inline constexpr std::string_view kPhoneNumber = "37-19-98";

inline constexpr std::string_view kCaption = "Работа с BBS";

// The standings on the BBS, lowest first: a new game's, then what uploads earn.
inline constexpr std::array<std::string_view, 3> kStandingNames = {"Низкий", "Средний", "Высокий"};

// A computer, memory, a hard disk and a modem: all the BBS window asks for.
bool equipped(const core::GameState& state);

// The two advice lines under the name field.
std::array<std::string_view, 2> advice(const core::GameState& state);

// --- The own BBS ---

enum class OwnBbs { Unchanged, Created, TornDown };

// "Создать свою" / "Снести BBS": creates one named exactly as typed, or tears the one there is
// down. Without the equipment nothing changes.
OwnBbs toggleOwnBbs(core::GameState& state, std::string_view name);

// --- The call ---

// How a call goes on after one of its four draws came up.
enum class CallEnd { GoesOn, Ends, ClosesWindow };

struct CallDraw {
  int range;  // a number below this is drawn ...
  int hit;    // ... and this one brings the message
  std::string_view message;
  CallEnd end;
};

// Tried in this order; the first one that hits and ends the call stops the rest.
inline constexpr std::array<CallDraw, 4> kCallDraws = {{
    {10, 2, "BBS временно не работает, в связи с генеральной чисткой барахла из каталога Upload",
     CallEnd::Ends},
    {20, 15, "Нет тонового сигнала в телефонной линии, попробуйте сконнектиться еще раз",
     CallEnd::Ends},
    {25, 7, "За неуплату телефонных счетов, вам отключили телефон", CallEnd::ClosesWindow},
    {40, 30, "Хороший денек для коннекта, не так ли ?", CallEnd::GoesOn},
}};

struct Call {
  const CallDraw* message = nullptr;  // the message box to show first, if any
  bool dials = false;                 // the dialling scene starts
};

// "Звонить на OrvoBBS": the four draws, and for a call that goes through the tick at which a
// busy line frees (`Dial_Target`). Without the equipment nothing happens at all.
Call call(core::GameState& state, core::Random& random);

// How long a busy line may stay busy at this hour of day: Dial_Target is 50 plus a number
// below this.
int busyRange(int hour);

// --- The dialling scene: rows walked in order every 100 ms tick ---

// When a row applies.
enum class Cue {
  At,         // Dial_Count is `tick`
  Typing,     // Dial_Count is `tick` .. `tick` + 7: one more character of the number per tick
  LineTest,   // Dial_Count is `tick`, and a draw below 3 is not 2: the line is busy
  WhileBusy,  // the line is busy
  Connect,    // Dial_Count is `tick` on a free line, or Dial_Target on a busy one
  OnLine,     // Dial_Count is `tick` or Dial_Target, and the line is not busy
};

// What the window does for a row.
enum class Action {
  ShowAtz,
  ShowDialCommand,
  TypeDigit,
  ShowCalling,
  LineBusy,
  BlinkBusy,
  Connect,
  GoOnLine,
};

struct SceneRow {
  Cue cue;
  int tick;
  Action action;
  std::string_view line = {};     // what the line-state label reads afterwards
  std::string_view caption = {};  // the window's caption afterwards
};

inline constexpr std::string_view kBusy = "Busy";

inline constexpr std::array<SceneRow, 8> kDialScene = {{
    {Cue::At, 5, Action::ShowAtz},
    {Cue::At, 20, Action::ShowDialCommand},
    {Cue::Typing, 21, Action::TypeDigit},
    {Cue::At, 30, Action::ShowCalling},
    {Cue::LineTest, 40, Action::LineBusy, kBusy, "Занято, но можно немного подождать"},
    {Cue::WhileBusy, 0, Action::BlinkBusy},
    {Cue::Connect, 40, Action::Connect, "Conecting", "Соединяемся..."},
    {Cue::OnLine, 55, Action::GoOnLine, "", "Уже на BBS"},
}};

// The line as the window shows it before a tick.
struct Line {
  bool busy = false;    // the line-state label reads "Busy"
  bool onLine = false;  // the scene has run its course
};

// One tick: Dial_Count forward, then every row that applies, in order. Rows see what the rows
// before them did in the same tick: a busy line blinks from the tick of its test on, and a
// line that connects at Dial_Target goes on line in that very tick. Once on line the scene
// has nothing more to show.
std::vector<const SceneRow*> dialTick(core::GameState& state, core::Random& random, Line line);

// The dial command after `dialCount` ticks: "ATDT", then the number typed in.
std::string dialCommand(int dialCount);

// --- On line ---

// What the action label says and where it stands.
struct Say {
  std::string_view text;
  int left;
};

inline constexpr Say kAskWhat{"Что вы хотите сделать на BBS ?", 40};

inline constexpr std::array<std::string_view, 8> kBoard = {
    "Пока нет сообщений",   "Куплю модем на 2400", "Продаю очень старый 286",
    "Куплю Pentium MMX",    "Дайте взаймы !",      "Хочу халявный Интернет !",
    "Кому нужен принтер ?", "Ищу хорошую работу !"};
inline constexpr int kBoardLeft = 75;

struct ReadingPoints {
  int reading;  // the reading of the whole game that pays ...
  int points;   // ... this much
};
inline constexpr std::array<ReadingPoints, 5> kReadingPoints = {
    {{3, 1}, {8, 3}, {20, 4}, {30, 6}, {40, 4}}};

struct Reading {
  std::string_view message;
  int points;
};

// "Сообщения": one more reading, its points, and one message of the board drawn at random.
Reading readBoard(core::GameState& state, core::Random& random);

// Transfers: Transfer_Mode holds one of these.
enum class Transfer { None = 0, Upload = 1, Download = 2 };

struct ModemSpeed {
  std::string_view modem;
  int download;  // one download brings a number below this (0 counts as 1) ...
  int upload;    // ... and one upload moves a number below this
};
inline constexpr std::array<ModemSpeed, 3> kModemSpeeds = {
    {{"2400bit", 4, 3}, {"14400bit", 8, 6}, {"28800bit", 16, 12}}};

// A gauge between 1 and 99 % is a transfer under way.
bool transferRunning(int progress);

enum class Start { Started, Refused, Ignored };

// "Закачать" and "Забрать" with the gauge at `progress`. Started: Transfer_Mode and
// Transfer_Delay are set and the gauge runs from 0. An upload without software is refused.
Start startUpload(core::GameState& state, core::Random& random, int progress);
Start startDownload(core::GameState& state, core::Random& random, int progress);

inline constexpr Say kNoSoftware{"Дык нет у вас софта - закачивать нечего", 15};
inline constexpr Say kUploading{"Закачиваем софт на BBS...", 68};
inline constexpr Say kDownloading{"Скачиваем софт с BBS...", 68};

struct TransferEnd {
  enum class Kind { Software, Antivirus, Upload } kind;
  int amount;                    // megabytes moved; 0 for the antivirus
  std::string text;              // the action label ...
  int left;                      // ... and where it stands
  bool standingChanged = false;  // the upload set BBS_Status
};

// The gauge has reached 100 %: the transfer under way ends with its result; nothing when none
// is under way.
std::optional<TransferEnd> finishTransfer(core::GameState& state, core::Random& random);

// The three standing lines on line.
std::string uploadedText(const core::GameState& state);    // "Закачали: 3Mb"
std::string downloadedText(const core::GameState& state);  // "Забрали: 12Mb"
std::string standingText(const core::GameState& state);    // "Ваш статус: Низкий"

}  // namespace work::bbs

// The one record of a game in progress: a core block and one block per activity screen.
#pragma once

#include <cstdint>
#include <string>

namespace core {

// A screen position in pixels.
struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Fields keep the game's own names so that every screen reads like the rules it follows.
// Member initialisers hold the values before any window has run its set-up; for every field
// that a new game sets they equal its new-game value, so a fresh record is a fresh game.
struct GameState {
  // --- Core block ---
  bool Music_On = true;
  bool Tune_Flag = true;
  std::int32_t Intro_Count = 0;
  bool Sound_On = true;
  std::int32_t Idle_Hours = 0;
  bool Live_Mode = true;
  bool Auto_Budget = false;
  std::int32_t Month_Money = 0;
  std::int32_t Expenses = 0;
  std::int32_t Search_Target = 0;
  bool Virus_Attack = false;
  std::int32_t Virus_Odds = 120;
  bool Mes_Shown = false;
  std::int32_t Mes_Time = 0;
  std::int32_t Day = 1;
  std::int32_t Month = 1;
  std::int32_t Year = 1998;
  std::int32_t Hour = 0;
  std::int32_t Total_Hours = 0;
  std::string Your_Name;
  std::string Emoc = "Нормальное";
  std::int32_t Money = 60;
  std::string Status = "Чайник";
  std::int32_t Bonus = 0;
  std::string Work = "Безработный";
  std::int32_t Work_Pay = 0;
  std::int32_t Hack_Cool = 0;
  std::string Hack_Status = "Не опасный";
  std::string Computer = "Пока нет";
  std::string Memory = "Пока нет";
  std::string HDD = "Пока нет";
  std::string Modem = "Пока нет";
  std::string CD_ROM = "Пока нет";
  std::string SB = "Пока нет";
  std::string Systema = "Пока нет";
  std::string Anti_Virus = "Пока нет";
  std::string Language = "Пока нет";
  std::string BBS = "Пока нет";
  std::int32_t BBS_Down = 0;
  std::int32_t BBS_Up = 0;
  std::string BBS_Status = "Низкий";
  std::int32_t Soft = 0;
  std::int32_t Cheat_Time = 0;
  bool Cheat_Step1 = false;
  bool Cheat_Step2 = false;
  bool Cheat_Step3 = false;
  bool Cheat_Step4 = false;

  // --- Month-end budget ---
  std::int32_t Budget_Rest = 0;

  // --- Computer shop: carried through the save file, used by nothing else ---
  std::int32_t Shop_Spare = 0;

  // --- Arcade mini-game (not saved) ---
  Point Cursor_Pos;
  std::int32_t Cursor_Prev_X = 0;
  double Paddle_Shift = 0.0;
  std::int32_t Ball_DX = 0;
  std::int32_t Ball_DY = 0;
  std::int32_t Ball_Speed = 0;
  std::int32_t Paddle_Width = 0;
  std::int32_t Arcade_Tick = 0;

  // --- Offer search ---
  std::int32_t Search_Ticks = 0;
  std::int32_t Search_Count = 0;

  // --- BBS ---
  std::int32_t Dial_Count = 0;
  std::int32_t Dial_Target = 0;
  std::int32_t Transfer_Mode = 0;
  // The BBS window puts 100 here at its set-up, which runs already at its creation.
  std::int32_t Transfer_Delay = 0;
  std::int32_t BBS_Msg_Count = 0;
  bool BBS_Mid_Due = true;
  bool BBS_High_Due = true;

  // --- Hacking hub ---
  bool Board_Paid = false;
  bool Hack_Pro = false;
  std::int32_t Offer_Kind = 0;
  std::int32_t Hub_Spare1 = 0;
  bool Has_Cracker = false;
  bool Has_Access = false;
  bool Has_Mask = false;
  bool Has_Cool_Mask = false;
  bool Has_Bomb = false;
  bool Has_Net_Virus = false;
  bool Has_Net_Antivirus = false;
  std::int32_t Pro_Offer = 0;
  std::int32_t Hub_Spare2 = 0;
  std::int32_t Task1_State = 0;
  std::int32_t Task2_State = 0;
  std::int32_t Task3_State = 0;
  std::int32_t Task4_State = 0;
  std::int32_t Pro1_State = 0;
  std::int32_t Pro2_State = 0;
  std::int32_t Pro3_State = 0;
  std::int32_t Pro4_State = 0;
  std::int32_t Pro5_State = 0;
  bool Sysadmin_Given = false;  // once per program run: never reset, not saved
  std::int32_t Pro1_Done = 0;
  std::int32_t Pro2_Done = 0;
  std::int32_t Pro3_Done = 0;
  std::int32_t Pro4_Done = 0;
  std::int32_t Pro5_Done = 0;

  // --- Hacker attack window ---
  std::int32_t Attack_Ticks = 0;
  std::int32_t Dial_Step = 0;
  std::int32_t Program_Count = 0;
  std::int32_t Program_Index = 0;
  bool Program_Run = false;
  std::int32_t Attack_Stage = 0;
  bool Key1_Pressed = false;
  bool Key2_Pressed = false;
  bool Key3_Pressed = false;

  // --- Virus attack ---
  std::int32_t Virus_Count = 0;
  bool Virus_Closing = false;
  bool Virus_Click_Close = false;

  // --- Information box ---
  std::int32_t Info_Phase = 0;
  double Info_Width = 0.0;
  std::int32_t Info_Count = 0;
};

// Start values of a new game: the whole core block, plus the BBS, hacking-hub and
// information-box fields that a new game sets. The other blocks are prepared by their own
// screens; `Sysadmin_Given` lives for the whole program run and is left alone.
void initNewGame(GameState& state);

}  // namespace core

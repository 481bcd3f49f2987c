// Form1, the main window: the start screen with the name entry, then the play screen with the
// read-outs, the activity menu, the message box, the exit button and the game clock.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "audio/audio.h"
#include "core/game_state.h"
#include "core/random.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/timer.h"

namespace save {
struct MenuMarks;
}

namespace game {

class PromotionDialog;

// The read-outs of the main window that other windows change.
enum class Readout {
  Money,
  Points,
  Status,
  Mood,
  Work,
  Computer,
  Memory,
  HDD,
  Modem,
  CD_ROM,
  SB,
  System,
  AntiVirus,
  Language,
  BBS,
  Soft
};

class MainWindow : public ui::Form {
 public:
  // What the clock and the activity menu reach beyond this window. The game wires these to
  // the other windows; until a window exists its hook does nothing.
  struct Hooks {
    std::function<void()> showStartGuide;
    std::function<void()> showVirusAttack;  // clock step: random virus attack
    std::function<void()> settleMonth;      // clock step: month start
    std::function<bool()> scanPanelShown;   // the antivirus scan panel is on screen
    std::function<bool()> softwareWindowShown;
    std::function<void()> openOfferSearch;  // "Компьютерные дела", "Поиск работы"
    std::function<void()> openSoftware;
    std::function<void()> openHacking;
    std::function<void()> openBBS;
    std::function<void()> openLeisure;
    std::function<void()> showShortNote;    // "Вкратце", double click on the title picture
    std::function<void()> showDescription;  // "&Описание", "Описание игры"
    std::function<void()> showInfoBox;      // "Разное"
    std::function<void()> showAbout;        // "О &программе"
    std::function<void()> saveGame;  // "&Сохранить игру", "Сохранить игру"
    std::function<void()> loadGame;  // "&Загрузить игру", "Загрузить игру"
  };

  MainWindow(ui::Application& app, core::GameState& state, core::Random& random,
             audio::Audio& audio);

  void setPromotionDialog(PromotionDialog& dialog) { promotion_ = &dialog; }
  Hooks hooks;

  // Operations other windows call.
  // Shows one read-out as the state has it now ...
  void show(Readout r);
  // ... or in the short form a screen's own rules give (a system's, a job's read-out).
  void show(Readout r, std::string_view text);
  // Stops the game clock while a dialog that stops it is up; `resumeClock` starts it again.
  void pauseClock();
  void postMessage(std::string_view line1, std::string_view line2);
  void clickSound();
  void Main_Message();
  void TestBM();
  void TestEmoc();
  void exitToggle();
  void newGame();
  // Starts the game clock again after a dialog, unless the game is lost: a lost game stays
  // lost under its game-over panel (only a save or a load restarts the clock there).
  void resumeClock();
  // Caption after a promotion: rank, a space and the name.
  void showStatusCaption();
  // Saving and loading (main_window_save.cpp): the menu settings a saved game carries, the
  // clock that both commands start again whatever its state, the captions and the read-out
  // position a load restores, and the way back from the game-over panel to a loaded game.
  save::MenuMarks menuMarks() const;
  void setMenuMarks(const save::MenuMarks& marks);
  void startClock();
  void showNameCaption();
  void placeReadout(Readout r, int left);
  void leaveEnding();
  bool inPlay() const { return !Panel1.visible(); }
  bool gameOver() const { return Panel19.visible(); }

  // Play screen (members are declared parents first, in painting order).
  ui::Panel Panel3;
  ui::Panel Panel4;
  ui::Label Label5, Label7, Label6, Lab_Your_Name;
  ui::Label Lab_Money, Lab_Bonus, Lab_Status, Lab_Emoc;
  ui::Panel Panel6;
  ui::Label Label8;
  ui::Panel Panel7;
  ui::Panel Panel15;
  ui::Panel Panel16;
  ui::GroupBox GroupBox3;
  ui::Label Lab_Work;
  ui::GroupBox GroupBox1;
  ui::Label Label9, Label10, Label11, Label12, Label13, Label14;
  ui::Label Lab_Computer, Lab_Memory, Lab_HDD, Lab_Modem, Lab_CD_ROM, Lab_SB;
  ui::GroupBox GroupBox2;
  ui::Label Label15, Label16, Label17, Label18, Label19;
  ui::Label Lab_Systema, Lab_Anti_Virus, Lab_Language;
  ui::Panel Panel21;
  ui::Label Lab_BBS;
  ui::Label Lab_Soft;
  ui::Panel Panel5;
  ui::Panel Panel9, Panel10, Panel11, Panel12, Panel13, Panel14;
  ui::Panel Panel8;
  ui::Label Lab_Mes1, Lab_Mes2;
  // Exit confirmation.
  ui::Panel Panel17;
  ui::Panel Panel18;
  ui::Label Label1;
  ui::Button Button2, Button3;
  // Game-over panel.
  ui::Panel Panel19;
  ui::Panel Panel20;
  ui::Label Label2, Label3, Label20, Label21, Label22;
  ui::Button Button5, Button6;

  // Start screen, declared last so that it lies over the play screen until the name entry.
  ui::Panel Panel1;
  ui::Panel Panel2;
  ui::Image Image1;
  ui::Label Label4;
  ui::Edit Edit1;
  ui::Button Button1;

  // The game clock and the start-screen intro timer.
  ui::Timer Timer1;
  ui::Timer Timer2;

  // Main menu.
  ui::MenuItem MainMenu1;
  ui::MenuItem N1, N11, N2, N3, N12, N4;
  ui::MenuItem N5, N6, N14, N15, N18, Livemode1, N17;
  ui::MenuItem N7, N10, N9, N13, N16, N8;
  // Popup menu.
  ui::MenuItem PopupMenu1;
  ui::MenuItem N19, N20, N21, N22, N23, N24;

 private:
  void buildStartScreen();
  void buildPlayScreen();
  void buildMenus();
  void wireMenuCommands();
  void showHelp(const std::function<void()>& show, const char* effect);
  void FormCreate();
  void Button1Click();
  void Timer1Timer();
  void Timer2Timer();
  void activityClick(ui::Panel& panel);
  void highlight(ui::Panel& panel);
  void exitConfirmNo();
  void showEnding(const std::array<std::string, 5>& lines);
  void FormKeyPress(char32_t ch);
  void FormKeyDown(ui::Key key);
  void hiddenWordKey(char32_t upper);
  std::array<ui::Panel*, 6> activityPanels();
  ui::Label& readoutLabel(Readout r);

  core::GameState& state_;
  core::Random& random_;
  audio::Audio& audio_;
  PromotionDialog* promotion_ = nullptr;
};

}  // namespace game

// Form1, the main window: the start screen with the name entry, then the play screen with the
// read-outs, the activity menu, the message box, the exit button and the game clock.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "audio/audio.h"
#include "core/game_state.h"
#include "core/menu_marks.h"
#include "core/random.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/menu.h"
#include "ui/model/timer.h"

namespace game {

class MainWindow : public ui::Form, public MainScreen {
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
    std::function<void()> showPromotionDialog;  // a new rank
    std::function<bool()> promotionFinalForm;   // the promotion dialog wears its final form
    // Why a typed name cannot go into the save file; empty when it can.
    std::function<std::string(const std::string&)> nameProblem;
  };

  MainWindow(ui::Application& app, core::GameState& state, core::Random& random,
             audio::Audio& audio);

  Hooks hooks;

  // The main screen's operations (main_screen.h).
  void show(Readout r) override;
  void show(Readout r, std::string_view text) override;
  void postMessage(std::string_view line1, std::string_view line2) override;
  void pauseClock() override;
  // A lost game stays lost under its game-over panel (only a load of another game restarts
  // the clock there).
  void resumeClock() override;
  void playEffect(std::string_view effect) override;
  void clickSound() override;
  void showPromotion() override;
  void showHackerAntivirus() override;
  core::MenuMarks menuMarks() const override;
  void setMenuMarks(const core::MenuMarks& marks) override;
  void leaveEnding() override;
  void showSavedFile(const std::string& path) override;
  void quit() override { close(); }

  // After a load (main_window_save.cpp): sound and music, the captions and the read-outs as
  // the loaded game has them.
  void restoreAfterLoad();

  void Main_Message();
  void TestBM();
  void TestEmoc();
  void exitToggle();
  void newGame();
  // Caption after a promotion: rank, a space and the name.
  void showStatusCaption();
  void showNameCaption();
  bool inPlay() const { return !Panel1.visible(); }
  bool gameOver() const { return Panel19.visible(); }

  // Play screen (members are declared parents first, in painting order).
  UI_CONTROL(Panel, Panel3, *this);
  UI_CONTROL(Panel, Panel4, *this);
  UI_CONTROL(Label, Label5, Panel4);
  UI_CONTROL(Label, Label7, Panel4);
  UI_CONTROL(Label, Label6, Panel4);
  UI_CONTROL(Label, Lab_Your_Name, Panel4);
  UI_CONTROL(Label, Lab_Money, Panel4);
  UI_CONTROL(Label, Lab_Bonus, Panel4);
  UI_CONTROL(Label, Lab_Status, Panel4);
  UI_CONTROL(Label, Lab_Emoc, Panel4);
  UI_CONTROL(Panel, Panel6, *this);
  UI_CONTROL(Label, Label8, Panel6);
  UI_CONTROL(Panel, Panel7, Panel6);
  UI_CONTROL(Panel, Panel15, *this);
  UI_CONTROL(Panel, Panel16, Panel15);
  UI_CONTROL(GroupBox, GroupBox3, *this);
  UI_CONTROL(Label, Lab_Work, GroupBox3);
  UI_CONTROL(GroupBox, GroupBox1, *this);
  UI_CONTROL(Label, Label9, GroupBox1);
  UI_CONTROL(Label, Label10, GroupBox1);
  UI_CONTROL(Label, Label11, GroupBox1);
  UI_CONTROL(Label, Label12, GroupBox1);
  UI_CONTROL(Label, Label13, GroupBox1);
  UI_CONTROL(Label, Label14, GroupBox1);
  UI_CONTROL(Label, Lab_Computer, GroupBox1);
  UI_CONTROL(Label, Lab_Memory, GroupBox1);
  UI_CONTROL(Label, Lab_HDD, GroupBox1);
  UI_CONTROL(Label, Lab_Modem, GroupBox1);
  UI_CONTROL(Label, Lab_CD_ROM, GroupBox1);
  UI_CONTROL(Label, Lab_SB, GroupBox1);
  UI_CONTROL(GroupBox, GroupBox2, *this);
  UI_CONTROL(Label, Label15, GroupBox2);
  UI_CONTROL(Label, Label16, GroupBox2);
  UI_CONTROL(Label, Label17, GroupBox2);
  UI_CONTROL(Label, Label18, GroupBox2);
  UI_CONTROL(Label, Label19, GroupBox2);
  UI_CONTROL(Label, Lab_Systema, GroupBox2);
  UI_CONTROL(Label, Lab_Anti_Virus, GroupBox2);
  UI_CONTROL(Label, Lab_Language, GroupBox2);
  UI_CONTROL(Panel, Panel21, GroupBox2);
  UI_CONTROL(Label, Lab_BBS, Panel21);
  UI_CONTROL(Label, Lab_Soft, GroupBox2);
  UI_CONTROL(Panel, Panel5, *this);
  UI_CONTROL(Panel, Panel9, Panel5);
  UI_CONTROL(Panel, Panel10, Panel5);
  UI_CONTROL(Panel, Panel11, Panel5);
  UI_CONTROL(Panel, Panel12, Panel5);
  UI_CONTROL(Panel, Panel13, Panel5);
  UI_CONTROL(Panel, Panel14, Panel5);
  UI_CONTROL(Panel, Panel8, *this);
  UI_CONTROL(Label, Lab_Mes1, Panel8);
  UI_CONTROL(Label, Lab_Mes2, Panel8);
  // Exit confirmation.
  UI_CONTROL(Panel, Panel17, *this);
  UI_CONTROL(Panel, Panel18, Panel17);
  UI_CONTROL(Label, Label1, Panel18);
  UI_CONTROL(Button, Button2, Panel18);
  UI_CONTROL(Button, Button3, Panel18);
  // Game-over panel.
  UI_CONTROL(Panel, Panel19, *this);
  UI_CONTROL(Panel, Panel20, Panel19);
  UI_CONTROL(Label, Label2, Panel20);
  UI_CONTROL(Label, Label3, Panel20);
  UI_CONTROL(Label, Label20, Panel20);
  UI_CONTROL(Label, Label21, Panel20);
  UI_CONTROL(Label, Label22, Panel20);
  UI_CONTROL(Button, Button5, Panel20);
  UI_CONTROL(Button, Button6, Panel20);

  // Start screen, declared last so that it lies over the play screen until the name entry.
  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Panel, Panel2, Panel1);
  UI_CONTROL(Image, Image1, Panel2);
  UI_CONTROL(Label, Label4, Panel1);
  UI_CONTROL(Edit, Edit1, Panel1);
  UI_CONTROL(Button, Button1, Panel1);

  // The game clock and the start-screen intro timer.
  ui::Timer Timer1{*this, "Timer1", 1000, false};
  ui::Timer Timer2{*this, "Timer2", 1000, false};

  // Main menu.
  ui::MenuItem MainMenu1{"MainMenu1"};
  ui::MenuItem N1{"N1", "&Файл"};
  ui::MenuItem N11{"N11", "Новая игра"};
  ui::MenuItem N2{"N2", "&Сохранить игру"};
  ui::MenuItem N3{"N3", "&Загрузить игру"};
  ui::MenuItem N12{"N12", "-"};
  ui::MenuItem N4{"N4", "&Выход"};
  ui::MenuItem N5{"N5", "&Настройки"};
  ui::MenuItem N6{"N6", "Музыка"};
  ui::MenuItem N14{"N14", "Звуки"};
  ui::MenuItem N15{"N15", "Музон №1"};
  ui::MenuItem N18{"N18", "-"};
  ui::MenuItem Livemode1{"Livemode1", "Live mode"};
  ui::MenuItem N17{"N17", "Автобюджет"};
  ui::MenuItem N7{"N7", "&Помощь"};
  ui::MenuItem N10{"N10", "Вкратце"};
  ui::MenuItem N9{"N9", "&Описание"};
  ui::MenuItem N13{"N13", "-"};
  ui::MenuItem N16{"N16", "Разное"};
  ui::MenuItem N8{"N8", "О &программе"};
  // Popup menu.
  ui::MenuItem PopupMenu1{"PopupMenu1"};
  ui::MenuItem N19{"N19", "Новая игра"};
  ui::MenuItem N20{"N20", "Сохранить игру"};
  ui::MenuItem N21{"N21", "Загрузить игру"};
  ui::MenuItem N22{"N22", "Описание игры"};
  ui::MenuItem N23{"N23", "-"};
  ui::MenuItem N24{"N24", "Выход"};

 private:
  void setUpControls();
  void wireControls();
  void buildMenus();
  void wireMenuCommands();
  void showHelp(const std::function<void()>& show, const char* effect);
  void FormCreate();
  void Button1Click();
  void Timer1Timer();
  bool promotionFinalForm() const;
  void Timer2Timer();
  void activityClick(ui::Panel& panel);
  void highlight(ui::Panel& panel);
  void exitConfirmNo();
  void showEnding(const std::array<std::string, 5>& lines);
  void FormKeyPress(char32_t ch);
  void FormKeyDown(ui::Key key);
  void hiddenWordKey(char32_t upper);
  std::array<ui::Panel*, 6> activityPanels();
  // The tune item: its text is a saved setting, read back as it stands.
  void setTune(std::string_view tune);
  std::optional<audio::MediaPlayer> namedTune() const;
  ui::Label& readoutLabel(Readout r);

  core::GameState& state_;
  core::Random& random_;
  audio::Audio& audio_;
  std::string tune_;
};

}  // namespace game

#include "hacking/attack_window.h"

#include "hacking/attack_rules.h"
#include "hacking/programs.h"
#include "main/main_screen.h"
#include "ui/model/fonts.h"

namespace game {

namespace attack = hacking::attack;

namespace {

constexpr ui::Font kScript = ui::fonts::kBold8.in(ui::colors::Navy);
constexpr std::string_view kBrowse = "Листать программы";
constexpr ui::Bevel kLowered = ui::Bevel::Lowered;
constexpr std::string_view kDone = "Задание сделано. А ты крутой парень оказывается !";

constexpr ui::Design kForm11[] = {
    // control  left top   w    h   text
    {"Form11", 0, 0, 342, 287, "Хакерская атака"},
    ui::Design{"Panel1", 6, 8, 331, 193}.bevels(kLowered),  // the screen
    {"Label10", 8, 8, 0, 0, attack::kDialCommand, kScript},
    {"Label1", 8, 24, 0, 0, attack::kConnecting, kScript},
    {"Label2", 8, 40, 0, 0, hacking::kFirmAddress, kScript},
    {"Label3", 8, 56, 0, 0, "Введите пароль:", kScript},
    {"Memo1", 112, 56, 81, 17, "", {}, ui::colors::BtnFace},  // the password box
    {"Label4", 8, 72, 0, 0, "Окей! Программа не подвела - пароль взломан !", kScript},
    {"Label5", 8, 88, 0, 0, "Щас надо бы получить доступ архивам компьютера", kScript},
    {"Label6", 8, 104, 0, 0, "Вы получили доступ к программному архиву и", kScript},
    {"Label7", 8, 120, 0, 0, "cкачали программу для маскировки хакерских атак", kScript},
    {"Label8", 8, 136, 0, 0, kDone, kScript},
    {"Label9", 8, 175, 0, 0, kDone, kScript},
    ui::Design{"Gauge1", 135, 120, 100, 20, "", kScript, ui::colors::BtnFace}
        .filled(ui::colors::Navy)
        .hidden(),  // download progress
    // The money choice; Key3 also downloads.
    ui::Design{"Key1", 8, 153, 57, 20, "30$"}.hidden(),
    ui::Design{"Key2", 72, 153, 57, 20, "70$"}.hidden(),
    ui::Design{"Key3", 136, 153, 57, 20, "100000$"}.hidden(),
    ui::Design{"Panel3", 6, 208, 331, 73}.bevels(kLowered),  // the control bar
    ui::Design{"Button3", 8, 8, 27, 25, "<<"}.hint(kBrowse),
    {"Button2", 36, 8, 261, 25, attack::kNoPrograms, ui::fonts::kBold8},  // runs the program
    ui::Design{"Button4", 298, 8, 25, 25, ">>"}.hint(kBrowse),
    {"Button1", 8, 38, 75, 27, "Смыться"},
    {"Panel2", 91, 38, 230, 27, "Фирма 'Fool Corporation'",
     ui::fonts::kBold8.in(ui::colors::Maroon)},  // the target, then the result
};

// The download moves Key3 here; every opening puts it back.
constexpr ui::Rect kDownloadKey{8, 120, 120, 20};

}  // namespace

AttackWindow::AttackWindow(ui::Application& app, core::GameState& state, MainScreen& main)
    : ui::Form(app, "Form11"), state_(state), main_(main) {
  setUpDialog();
  setBorderIcons(ui::kNoBorderIcons);
  design(kForm11);

  Timer2.onTimer = [this] { Timer2Timer(); };
  Timer1.onTimer = [this] { Timer1Timer(); };
  Button2.onClick = [this] { Button2Click(); };
  Button3.onClick = [this] { Button3Click(); };
  Button4.onClick = [this] { Button4Click(); };
  Key1.onClick = [this] { state_.Key1_Pressed = true; };
  Key2.onClick = [this] { state_.Key2_Pressed = true; };
  Key3.onClick = [this] { state_.Key3_Pressed = true; };
  Memo1.onEnter = [this] { Memo1Enter(); };
  Button1.onClick = [this] { Button1Click(); };
  // Every opening is a new attack; a dialog raised over it by the clock leaves it running.
  onShow = [this] { Init_Form11(); };
  onCloseQuery = [this] { return FormCloseQuery(); };
  centre();
}

ui::Label& AttackWindow::line(int label) {
  ui::Label* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                         &Label6, &Label7, &Label8, &Label9, &Label10};
  return *labels[label - 1];
}

void AttackWindow::Init_Form11() {
  for (int l = 1; l <= 10; ++l)
    line(l).setVisible(false);
  Memo1.setVisible(false);
  Label9.setTop(175);
  Label8.setTop(136);
  Button1.setVisible(true);
  for (ui::Button* b : {&Button2, &Button3, &Button4})
    b->setEnabled(true);
  // The keys get their captions when they are offered.
  backToDesign({&Key1, &Key2, &Key3, &Gauge1});
  for (ui::Button* key : keys())
    key->setEnabled(true);
  Gauge1.setProgress(0);
  download_ = {};

  attack::open(state_);
  if (const hacking::HackTarget* t = attack::shownTarget(state_)) {
    Panel2.setCaption(t->name);
    Label2.setText(t->address);
  }
  Button2.setCaption(attack::programCaption(state_));
  // With fewer than two programs there is nothing to browse.
  if (!state_.Has_Cracker) Button2.setEnabled(false);
  if (!state_.Has_Cracker || !state_.Has_Access) {
    Button3.setEnabled(false);
    Button4.setEnabled(false);
  }
  Timer1.stop();
  Timer2.start();
}

void AttackWindow::Timer2Timer() {
  Timer2.setInterval(100);
  const attack::DialStep step = attack::dialStep(state_);
  if (step.label > 0) {
    if (step.text) line(step.label).setText(*step.text);
    if (step.show) line(step.label).setVisible(true);
  }
  if (step.prompt) {
    Memo1.setVisible(true);
    main_.playEffect("click.wav");
    Timer2.stop();
    Timer1.start();
  }
}

void AttackWindow::Timer1Timer() {
  Timer1.setInterval(500);
  showTick(hacking::runScripts(state_, download_));
}

void AttackWindow::showTick(const hacking::ScriptTick& tick) {
  for (const hacking::Line& l : tick.lines) {
    ui::Label& label = line(l.label);
    label.setText(l.text);
    if (l.top > 0) label.setTop(l.top);
    label.setVisible(true);
  }
  if (tick.click) main_.playEffect("click.wav");
  if (tick.keys) offerKeys(*tick.keys);
  if (tick.downloadStarted) {
    Gauge1.setVisible(true);
    Key3.setEnabled(false);
  }
  Gauge1.setProgress(download_.progress);
  if (tick.moneyChanged) main_.show(Readout::Money);
  if (tick.hackerAntivirus) main_.showHackerAntivirus();
  if (tick.systemWiped) {
    if (systemWiped) systemWiped();
    main_.show(Readout::System);
  }
  if (tick.softChanged) main_.show(Readout::Soft);
  if (tick.outcome != hacking::Outcome::Running) ended(tick);
}

void AttackWindow::offerKeys(const hacking::Keys& offer) {
  for (std::size_t k = 0; k < 3; ++k) {
    if (offer.captions[k].empty()) continue;
    keys()[k]->setCaption(offer.captions[k]);
    keys()[k]->setVisible(true);
  }
  if (offer.download) Key3.setBounds(kDownloadKey);
}

void AttackWindow::ended(const hacking::ScriptTick& tick) {
  if (tick.outcome == hacking::Outcome::Won) {
    main_.playEffect("ok_hack.wav");
    Panel2.setCaption("Задание успешно выполнено !");
    for (ui::Button* key : keys())
      key->setEnabled(false);
  } else {
    Panel2.setCaption("Задание успешно провалено");
  }
  for (ui::Button* b : {&Button2, &Button3, &Button4})
    b->setEnabled(false);
  if (hubReadoutsChanged) hubReadoutsChanged();
}

void AttackWindow::Button2Click() {
  attack::runProgram(state_);
}

void AttackWindow::Button3Click() {
  attack::browseBack(state_);
  browsed();
}

void AttackWindow::Button4Click() {
  attack::browseForward(state_);
  browsed();
}

void AttackWindow::browsed() {
  Button2.setCaption(attack::programCaption(state_));
}

void AttackWindow::Memo1Enter() {
  Panel2.setCaption(attack::passwordBoxText(state_));
}

void AttackWindow::Button1Click() {
  const attack::Leaving leaving = attack::leave(state_);
  if (leaving.sysadmin) {
    main_.postMessage(attack::kSysadminMessage1, attack::kSysadminMessage2);
    main_.show(Readout::Status);
    if (hubReadoutsChanged) hubReadoutsChanged();
    main_.showPromotion();
  }
  if (leaving.promotionsOpen) {
    const bool hacker = attack::settleStanding(state_);
    if (hubReadoutsChanged) hubReadoutsChanged();
    if (hacker) {
      main_.show(Readout::Status);
      main_.showPromotion();
    }
  }
  close();
}

// "Смыться" is the only way out (the window has no close box, so the window system's close
// request is refused): leaving does to the tasks what a close of its own would skip.
bool AttackWindow::FormCloseQuery() {
  Timer1.stop();
  Timer2.stop();
  Label1.setText(attack::kConnecting);
  Label10.setText(attack::kDialCommand);
  return true;
}

}  // namespace game

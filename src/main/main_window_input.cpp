// The main window's answers to the player: name entry, activity menu, exit toggle, keys.
#include "main/main_rules.h"
#include "main/main_window.h"
#include "ui/model/application.h"

namespace game {

void MainWindow::Button1Click() {
  // A name the save file cannot hold would make every save of the game fail: it is refused
  // here, while nothing has started yet.
  if (hooks.nameProblem) {
    if (const std::string problem = hooks.nameProblem(Edit1.text()); !problem.empty()) {
      app().messageBox("Такое имя не подойдёт: " + problem +
                       ".\nИмя хранится в файле записи игры; введите другое.");
      return;
    }
  }
  // The intro tune would otherwise start on top of tune 1 when the name comes early.
  Timer2.stop();
  audio_.stop(audio::MediaPlayer::Intro);
  if (state_.Music_On) audio_.play(audio::MediaPlayer::Music1);
  for (ui::MenuItem* item : {&N11, &N15, &N2, &N3, &N20, &N21, &N24})
    item->setEnabled(true);
  state_.Your_Name = Edit1.text();
  Panel1.setVisible(false);
  setTabOrder({});  // the play screen's chain is its design's
  if (state_.Your_Name.empty()) state_.Your_Name = "Анонимный";
  showNameCaption();
  setOuterSize(447, 387);
  centre();
  if (hooks.showStartGuide) hooks.showStartGuide();
  Timer1.start();
  setBorderStyle(ui::BorderStyle::Sizeable);
}

void MainWindow::Timer2Timer() {
  Timer2.setInterval(1000);
  if (state_.Intro_Count == 2) {
    audio_.play(audio::MediaPlayer::Intro);
    Timer2.stop();
  }
  ++state_.Intro_Count;
}

std::array<ui::Panel*, 6> MainWindow::activityPanels() {
  return {&Panel9, &Panel10, &Panel11, &Panel12, &Panel13, &Panel14};
}

void MainWindow::highlight(ui::Panel& panel) {
  for (ui::Panel* p : activityPanels()) {
    const bool on = p == &panel;
    p->setColor(on ? ui::colors::Navy : ui::colors::BtnFace);
    p->setFontColor(on ? ui::colors::White : ui::colors::Black);
  }
}

void MainWindow::activityClick(ui::Panel& panel) {
  using main_rules::Activity;
  const struct {
    ui::Panel* panel;
    Activity activity;
    std::function<void()> Hooks::*open;
  } kActivities[] = {
      {&Panel9, Activity::ComputerDeals, &Hooks::openOfferSearch},
      {&Panel10, Activity::Software, &Hooks::openSoftware},
      {&Panel11, Activity::Hacking, &Hooks::openHacking},
      {&Panel12, Activity::BBS, &Hooks::openBBS},
      {&Panel13, Activity::JobSearch, &Hooks::openOfferSearch},
      {&Panel14, Activity::Leisure, &Hooks::openLeisure},
  };
  for (const auto& a : kActivities) {
    if (a.panel != &panel) continue;
    const auto refusal = main_rules::chooseActivity(state_, a.activity);
    clickSound();
    if (refusal) {
      postMessage(refusal->line1, refusal->line2);
    } else if (const auto& hook = hooks.*a.open) {
      hook();
    }
    return;
  }
}

void MainWindow::playEffect(std::string_view effect) {
  if (state_.Sound_On) audio_.playEffect(effect);
}

void MainWindow::clickSound() {
  if (state_.Sound_On) audio_.play(audio::MediaPlayer::Click);
}

void MainWindow::exitToggle() {
  // On the start screen a typed P belongs to the name being entered.
  if (!inPlay()) return;
  clickSound();
  if (Panel15.bevelOuter() != ui::Bevel::Raised) {
    exitConfirmNo();
    return;
  }
  Timer1.stop();
  Panel17.bringToFront();  // over the game-over panel too
  Panel17.setVisible(true);
  Panel5.setEnabled(false);
  Panel15.setBevels(ui::Bevel::Lowered, ui::Bevel::Lowered);
  Panel16.setBevels(ui::Bevel::Raised, ui::Bevel::None);
  for (ui::MenuItem* item : {&N2, &N3, &N19, &N20, &N21, &N22})
    item->setEnabled(false);
}

void MainWindow::exitConfirmNo() {
  for (ui::MenuItem* item : {&N19, &N20, &N21, &N22})
    item->setEnabled(true);
  clickSound();
  resumeClock();
  backToDesign({&Panel17, &Panel15, &Panel16});
  if (!gameOver()) Panel5.setEnabled(true);  // the activity menu stays off in a lost game
  N2.setEnabled(true);
  N3.setEnabled(true);
}

void MainWindow::newGame() {
  if (app().messageBox("Вы действительно хотите начать новую игру ?",
                       ui::MessageButtons::OkCancel) == ui::MessageResult::Cancel) {
    return;
  }
  // Without a new instance this one goes on: closing it would leave the player with nothing.
  if (!app().host().launchNewInstance()) {
    app().messageBox(
        "Новая игра не началась: программу не удалось запустить заново\n"
        "(её файл удалён, перемещён или недоступен).\n\nТекущая игра продолжается.");
    return;
  }
  close();
}

void MainWindow::FormKeyPress(char32_t ch) {
  if (ch == U'P' || ch == U'p') {
    exitToggle();
    return;
  }
  if (ch >= U'a' && ch <= U'z') ch = ch - U'a' + U'A';
  hiddenWordKey(ch);
}

void MainWindow::FormKeyDown(ui::Key key) {
  if (key == ui::Key::Enter && Panel1.visible()) Button1Click();
}

void MainWindow::hiddenWordKey(char32_t upper) {
  if (main_rules::hiddenWordKey(state_, upper)) show(Readout::Money);
}

}  // namespace game

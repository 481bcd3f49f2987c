// The main window's answers to the player: name entry, activity menu, exit toggle, keys.
#include "core/format.h"
#include "main/main_window.h"
#include "ui/model/application.h"

namespace game {

void MainWindow::Button1Click() {
  // The intro tune would otherwise start on top of tune 1 when the name comes early.
  Timer2.stop();
  audio_.stop(audio::MediaPlayer::Intro);
  if (state_.Music_On) audio_.play(audio::MediaPlayer::Music1);
  for (ui::MenuItem* item : {&N11, &N15, &N2, &N3, &N20, &N21, &N24})
    item->setEnabled(true);
  state_.Your_Name = Edit1.text();
  Panel1.setVisible(false);
  if (state_.Your_Name.empty()) state_.Your_Name = "Анонимный";
  setCaption(state_.Your_Name == "Анонимный" ? std::string("Анонимный байтолов")
                                             : "Байтолов " + state_.Your_Name);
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
  state_.Idle_Hours = 0;
  clickSound();
  auto call = [](const std::function<void()>& f) {
    if (f) f();
  };
  if (&panel == &Panel9) {
    state_.Search_Target = 1;
    call(hooks.openOfferSearch);
  } else if (&panel == &Panel10) {
    call(hooks.openSoftware);
  } else if (&panel == &Panel11) {
    if (state_.Status == "Чайник") {
      postMessage("Вы должны иметь статус", "не ниже Юзера");
    } else {
      call(hooks.openHacking);
    }
  } else if (&panel == &Panel12) {
    call(hooks.openBBS);
  } else if (&panel == &Panel13) {
    state_.Search_Target = 2;
    call(hooks.openOfferSearch);
  } else if (&panel == &Panel14) {
    call(hooks.openLeisure);
  }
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
  Panel17.setVisible(false);
  if (!gameOver()) Panel5.setEnabled(true);  // the activity menu stays off in a lost game
  Panel15.setBevels(ui::Bevel::Raised, ui::Bevel::None);
  Panel16.setBevels(ui::Bevel::Lowered, ui::Bevel::None);
  N2.setEnabled(true);
  N3.setEnabled(true);
}

void MainWindow::newGame() {
  if (app().messageBox("Вы действительно хотите начать новую игру ?",
                       ui::MessageButtons::OkCancel) == ui::MessageResult::Cancel) {
    return;
  }
  // This instance closes even if the new one could not be started; the host says why.
  app().host().launchNewInstance();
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

// The hidden key word "BAKS": its four letters in order, the last within four game hours of
// the first, give 50$.
void MainWindow::hiddenWordKey(char32_t upper) {
  switch (upper) {
    case U'B':
      state_.Cheat_Step1 = true;
      state_.Cheat_Time = state_.Total_Hours;
      break;
    case U'A':
      if (state_.Cheat_Step1) state_.Cheat_Step2 = true;
      break;
    case U'K':
      if (state_.Cheat_Step2) state_.Cheat_Step3 = true;
      break;
    case U'S':
      if (state_.Cheat_Step3 && state_.Total_Hours - state_.Cheat_Time < 4) {
        state_.Cheat_Step4 = true;
        state_.Money += 50;
        Lab_Money.setText(core::moneyText(state_.Money));
      }
      break;
    default:
      break;
  }
}

}  // namespace game

#include "work/jobs_window.h"

#include "main/main_window.h"
#include "work/jobs_rules.h"

namespace game {

namespace jobs = work::jobs;

JobsWindow::JobsWindow(ui::Application& app, core::GameState& state, MainWindow& main)
    : ui::Form(app, "Form6"),
      Panel1(*this, "Panel1"),
      Image1(Panel1, "Image1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Label4(*this, "Label4"),
      Button1(*this, "Button1"),
      Button2(*this, "Button2"),
      Button3(*this, "Button3"),
      Button4(*this, "Button4"),
      Button5(*this, "Button5"),
      Button6(*this, "Button6"),
      Timer1(*this, "Timer1", 700, true),
      state_(state),
      main_(main) {
  setCaption(jobs::kCaption);
  setBorderIcons(ui::kNoBorderIcons);
  setUpDialog(304, 169);

  Panel1.setBounds({8, 8, 122, 71});
  Panel1.setColor(ui::colors::Black);
  Image1.setBounds({1, 1, 120, 69});
  Image1.setPicture("computer");

  const ui::Font navy{ui::Face::Sans, 11, true, false, ui::colors::Navy};
  const auto lines = jobs::advice(state_);
  const int tops[] = {88, 102, 116};
  for (std::size_t i = 0; i < 3; ++i) {
    ui::Label& l = *adviceLabels()[i];
    l.setFont(navy);
    l.setText(lines[i]);
    l.setPosition(8, tops[i]);
  }

  Button1.setBounds({32, 136, 75, 25});
  Button1.setCaption("Вернуться");
  Button1.onClick = [this] { close(); };

  void (JobsWindow::*clicks[])() = {&JobsWindow::Button2Click, &JobsWindow::Button3Click,
                                    &JobsWindow::Button4Click, &JobsWindow::Button5Click,
                                    &JobsWindow::Button6Click};
  for (std::size_t i = 0; i < jobs::kJobCount; ++i) {
    ui::Button& b = jobButton(i);
    b.setBounds({143, 8 + 32 * static_cast<int>(i), 154, 25});
    b.setCaption(jobs::kOffers[i].button);
    // A new game's "Чайник" is offered the first job only; the timer opens the others.
    b.setEnabled(i == 0);
    b.onClick = [this, click = clicks[i]] { (this->*click)(); };
  }

  Timer1.onTimer = [this] { Timer1Timer(); };
  onActivate = [this] { FormActivate(); };
  centre();
}

ui::Button& JobsWindow::jobButton(std::size_t index) {
  ui::Button* buttons[] = {&Button2, &Button3, &Button4, &Button5, &Button6};
  return *buttons[index];
}

// Where the advice sits and how it is coloured is settled only when the window becomes
// active; the texts themselves follow the day at every tick.
void JobsWindow::FormActivate() {
  const bool late = !jobs::hiringOpen(state_);
  for (ui::Label* l : adviceLabels()) {
    l->setLeft(late ? 16 : 8);
    l->setFontColor(late ? ui::colors::Maroon : ui::colors::Navy);
  }
}

void JobsWindow::Timer1Timer() {
  const auto offered = jobs::offered(state_);
  for (std::size_t i = 0; i < jobs::kJobCount; ++i) {
    if (offered[i]) jobButton(i).setEnabled(true);
  }
  setCaption(jobs::blinkCaption(caption(), state_));
  const auto lines = jobs::advice(state_);
  for (std::size_t i = 0; i < 3; ++i)
    adviceLabels()[i]->setText(lines[i]);
}

void JobsWindow::takeJob(std::size_t index) {
  const jobs::JobOffer* job = jobs::hire(state_, index);
  if (!job) return;
  main_.Lab_Work.setText(job->labWork);
  setCaption(jobs::hiredCaption(*job));
}

}  // namespace game

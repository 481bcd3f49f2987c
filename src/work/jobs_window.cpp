#include "work/jobs_window.h"

#include <utility>
#include "main/main_screen.h"

#include "ui/model/fonts.h"
#include "work/jobs_rules.h"

namespace game {

namespace jobs = work::jobs;

namespace {

constexpr ui::Font kAdvice = ui::fonts::kBold8.in(ui::colors::Navy);

constexpr ui::Design kForm6[] = {
    {"Form6", 0, 0, 304, 169, jobs::kCaption},
    {"Panel1", 8, 8, 122, 71, "", {}, ui::colors::Black},
    {"Image1", 1, 1, 120, 69, "", {}, {}, "computer"},
    // The advice of the day, written by the rules.
    {"Label2", 8, 88, 0, 0, "", kAdvice},
    {"Label3", 8, 102, 0, 0, "", kAdvice},
    {"Label4", 8, 116, 0, 0, "", kAdvice},
    {"Button1", 32, 136, 75, 25, "Вернуться"},
    // The five jobs, lowest first.
    {"Button2", 143, 8, 154, 25, jobs::kOffers[0].button},
    {"Button3", 143, 40, 154, 25, jobs::kOffers[1].button},
    {"Button4", 143, 72, 154, 25, jobs::kOffers[2].button},
    {"Button5", 143, 104, 154, 25, jobs::kOffers[3].button},
    {"Button6", 143, 136, 154, 25, jobs::kOffers[4].button},
};

}  // namespace

JobsWindow::JobsWindow(ui::Application& app, core::GameState& state, MainScreen& main)
    : ui::Form(app, "Form6"), state_(state), main_(main) {
  design(kForm6);
  setUpDialog();
  setBorderIcons(ui::kNoBorderIcons);
  const auto lines = jobs::advice(state_);
  for (std::size_t i = 0; i < 3; ++i)
    adviceLabels()[i]->setText(lines[i]);

  Button1.onClick = [this] { close(); };
  void (JobsWindow::*clicks[])() = {&JobsWindow::Button2Click, &JobsWindow::Button3Click,
                                    &JobsWindow::Button4Click, &JobsWindow::Button5Click,
                                    &JobsWindow::Button6Click};
  for (std::size_t i = 0; i < jobs::kJobCount; ++i) {
    ui::Button& b = jobButton(i);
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
  showCaption(jobs::blinkCaption(caption_, state_));
  const auto lines = jobs::advice(state_);
  for (std::size_t i = 0; i < 3; ++i)
    adviceLabels()[i]->setText(lines[i]);
}

void JobsWindow::takeJob(std::size_t index) {
  const jobs::JobOffer* job = jobs::hire(state_, index);
  if (!job) return;
  main_.show(Readout::Work, job->labWork);
  showCaption(jobs::hiredCaption(*job));
}

void JobsWindow::showCaption(std::string text) {
  caption_ = std::move(text);
  setCaption(caption_);
}

}  // namespace game

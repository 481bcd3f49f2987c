#include "work/search_window.h"

#include "work/search_rules.h"

namespace game {

namespace search = work::search;

OfferSearchWindow::OfferSearchWindow(ui::Application& app, core::GameState& state,
                                     core::Random& random, ui::Form& shop, ui::Form& jobs)
    : ui::Form(app, "Form15"),
      Panel1(*this, "Panel1"),
      Animate1(Panel1, "Animate1"),
      Label1(Panel1, "Label1"),
      Label2(Panel1, "Label2"),
      Button1(Panel1, "Button1"),
      Timer1(*this, "Timer1", 1000, false),
      state_(state),
      random_(random),
      shop_(shop),
      jobs_(jobs) {
  setBorderIcons(ui::kNoBorderIcons);
  setUpDialog(198, 101);

  Panel1.setBounds({6, 8, 185, 86});
  Panel1.setBevelOuter(ui::Bevel::Lowered);
  Animate1.setBounds({3, 4, 48, 45});
  Animate1.setClip("find_computer");
  Animate1.setStopFrame(8);
  const ui::Font navy{ui::Face::Sans, 11, true, false, ui::colors::Navy};
  Label1.setFont(navy);
  Label1.setPosition(60, 13);
  Label2.setFont(navy);
  Label2.setPosition(60, 29);
  Button1.setBounds({64, 52, 75, 25});
  Button1.onClick = [this] { close(); };
  showTexts(search::kSearching);

  Timer1.onTimer = [this] { Timer1Timer(); };
  onActivate = [this] { FormActivate(); };
  onClose = [this] { FormClose(); };
  centre();
}

// Runs at every activation, so a dialog of the clock that closes over the window starts the
// search over.
void OfferSearchWindow::FormActivate() {
  Animate1.setActive(true);
  showTexts(search::kSearching);
  Timer1.start();
  search::start(state_, random_);
}

void OfferSearchWindow::Timer1Timer() {
  switch (search::tick(state_, random_)) {
    case search::Outcome::Searching:
      return;
    case search::Outcome::NothingFound:
      showTexts(search::kNothingFound);
      Animate1.setActive(false);
      return;
    case search::Outcome::Found:
      break;
  }
  // The found window stands in for this one until it is closed.
  hide();
  switch (search::target(state_)) {
    case search::Target::Shop:
      shop_.showModal();
      break;
    case search::Target::Jobs:
      jobs_.showModal();
      break;
    case search::Target::None:
      break;
  }
  search::finish(state_);
  close();
}

void OfferSearchWindow::showTexts(const work::search::Texts& texts) {
  setCaption(texts.caption);
  Button1.setCaption(texts.button);
  Label1.setText(texts.line1);
  Label2.setText(texts.line2);
}

void OfferSearchWindow::FormClose() {
  Animate1.setActive(false);
  Timer1.stop();
}

}  // namespace game

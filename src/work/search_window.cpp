#include "work/search_window.h"

#include "ui/model/fonts.h"
#include "work/search_rules.h"

namespace game {

namespace search = work::search;

namespace {

constexpr ui::Font kNavy = ui::fonts::kBold8.in(ui::colors::Navy);

// The caption and the texts come from the search's rules: searching, or nothing found.
constexpr ui::Design kForm15[] = {
    {"Form15", 0, 0, 198, 101},
    ui::Design{"Panel1", 6, 8, 185, 86}.bevels(ui::Bevel::Lowered),
    {"Animate1", 3, 4, 48, 45, "", {}, {}, "find_computer"},
    {"Label1", 60, 13, 0, 0, "", kNavy},
    {"Label2", 60, 29, 0, 0, "", kNavy},
    {"Button1", 64, 52, 75, 25},
};

}  // namespace

OfferSearchWindow::OfferSearchWindow(ui::Application& app, core::GameState& state,
                                     core::Random& random)
    : ui::Form(app, "Form15"), state_(state), random_(random) {
  design(kForm15);
  setUpDialog();
  setBorderIcons(ui::kNoBorderIcons);
  Animate1.setStopFrame(8);
  showTexts(search::kSearching);

  Button1.onClick = [this] { close(); };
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
      if (openShop) openShop();
      break;
    case search::Target::Jobs:
      if (openJobs) openJobs();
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

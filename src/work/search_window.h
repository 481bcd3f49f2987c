// Form15, the offer search: searches for a few seconds, then opens the computer shop or the
// jobs window, or reports that nothing was found.
#pragma once

#include <functional>

#include "core/game_state.h"
#include "core/random.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"
#include "work/search_rules.h"

namespace game {

class OfferSearchWindow : public ui::Form {
 public:
  OfferSearchWindow(ui::Application& app, core::GameState& state, core::Random& random);

  // The windows a successful search opens; the game wires them.
  std::function<void()> openShop;
  std::function<void()> openJobs;

  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Animation, Animate1, Panel1);
  UI_CONTROL(Label, Label1, Panel1);
  UI_CONTROL(Label, Label2, Panel1);
  UI_CONTROL(Button, Button1, Panel1);
  ui::Timer Timer1{*this, "Timer1", 1000, false};

 private:
  void FormActivate();
  void Timer1Timer();
  void FormClose();
  void showTexts(const work::search::Texts& texts);

  core::GameState& state_;
  core::Random& random_;
};

}  // namespace game

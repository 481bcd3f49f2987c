// Form3, the computer shop: buys the computer and upgrades it part by part.
#pragma once

#include "computer/shop_rules.h"
#include "core/game_state.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

// The item buttons share three private methods, purchase, showOffer and itemButton's lookup by
// Item, so the handlers only name the item. What is owned is not stored here: captions, offers and
// enabled buttons are worked out from state_.
class ShopWindow : public ui::Form {
 public:
  ShopWindow(ui::Application& app, core::GameState& state, MainScreen& main);

  // The button that sells the item.
  ui::Button& itemButton(computer::shop::Item item);
  // After a load: every sale button on, then off for each item already at its top.
  void restoreAfterLoad();

  // Button2 to Button7 stand for the items from Computer to SB in enum order; Button1 is the way
  // out.
  UI_CONTROL(Button, Button2, *this);
  UI_CONTROL(Button, Button3, *this);
  UI_CONTROL(Button, Button4, *this);
  UI_CONTROL(Button, Button5, *this);
  UI_CONTROL(Button, Button6, *this);
  UI_CONTROL(Button, Button7, *this);
  UI_CONTROL(Button, Button1, *this);
  UI_CONTROL(Label, Label1, *this);
  UI_CONTROL(Label, Label2, *this);
  UI_CONTROL(Label, Label3, *this);
  UI_CONTROL(Label, Label5, *this);
  UI_CONTROL(Label, Label6, *this);
  UI_CONTROL(Panel, Panel1, *this);
  // Lies inside Panel1 rather than on the form, so its design position 1, 1 leaves a one-pixel rim
  // of the panel around it.
  UI_CONTROL(Image, Image1, Panel1);

 private:
  // Runs more than once, so it must stay repeatable.
  void FormCreate();
  void Button1Click();
  void Button2Click() { purchase(computer::shop::Item::Computer); }
  void Button3Click() { purchase(computer::shop::Item::Memory); }
  void Button4Click() { purchase(computer::shop::Item::HDD); }
  void Button5Click() { purchase(computer::shop::Item::Modem); }
  void Button6Click() { purchase(computer::shop::Item::CD_ROM); }
  void Button7Click() { purchase(computer::shop::Item::SB); }
  void Button2MouseMove() { showOffer(computer::shop::Item::Computer); }
  void Button3MouseMove() { showOffer(computer::shop::Item::Memory); }
  void Button4MouseMove() { showOffer(computer::shop::Item::HDD); }
  void Button5MouseMove() { showOffer(computer::shop::Item::Modem); }
  void Button6MouseMove() { showOffer(computer::shop::Item::CD_ROM); }
  void Button7MouseMove() { showOffer(computer::shop::Item::SB); }
  void purchase(computer::shop::Item item);
  void showOffer(computer::shop::Item item);
  void welcome();

  // Held by reference: the state and the main window must outlive this window.
  core::GameState& state_;
  MainScreen& main_;
};

}  // namespace game

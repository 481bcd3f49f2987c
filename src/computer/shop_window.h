// Form3, the computer shop: buys the computer and upgrades it part by part.
#pragma once

#include "computer/shop_rules.h"
#include "core/game_state.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class ShopWindow : public ui::Form {
 public:
  ShopWindow(ui::Application& app, core::GameState& state, MainScreen& main);

  // The button that sells the item.
  ui::Button& itemButton(computer::shop::Item item);
  // After a load: every sale button on, then off for each item already at its top.
  void restoreAfterLoad();

  ui::Button Button2{*this, "Button2"};
  ui::Button Button3{*this, "Button3"};
  ui::Button Button4{*this, "Button4"};
  ui::Button Button5{*this, "Button5"};
  ui::Button Button6{*this, "Button6"};
  ui::Button Button7{*this, "Button7"};
  ui::Button Button1{*this, "Button1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};
  ui::Panel Panel1{*this, "Panel1"};
  ui::Image Image1{Panel1, "Image1"};

 private:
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

  core::GameState& state_;
  MainScreen& main_;
};

}  // namespace game

/*
 * Draws the shop form and turns clicks and mouse moves on its item buttons into calls of the shop
 * rules. A click goes through purchase, which lets buy change the state first and then brings the
 * button, the main window's read-outs and the three message labels in line with it. A mouse move
 * goes through showOffer, which only reads the state. Leaving through Button1 puts the welcome
 * texts back before the form closes.
 */
#include "computer/shop_window.h"

#include "main/main_screen.h"
#include "ui/model/fonts.h"

namespace game {

namespace shop = computer::shop;

namespace {

using ui::fonts::kBold8;
constexpr ui::Font kItem = kBold8.in(ui::colors::Red);
constexpr ui::Font kOffer = kBold8.in(ui::colors::Navy);

constexpr ui::Design kForm3[] = {
    {"Form3", 0, 0, 288, 186, "Компьютерные дела"},
    // One button per item; hovering shows its offer, a click buys it.
    {"Button2", 6, 8, 139, 25, "Купить компьютер", kItem},
    {"Button3", 6, 37, 139, 25, "Покупка памяти", kItem},
    {"Button4", 6, 66, 139, 25, "Покупка винта", kItem},
    {"Button5", 6, 95, 139, 25, "Покупка модема", kItem},
    {"Button6", 6, 124, 139, 25, "Покупка CD-ROM'a", kItem},
    {"Button7", 6, 153, 139, 25, "Sound Blaster", kItem},
    {"Button1", 160, 126, 75, 25, "Вернуться"},
    // What the shop says: the welcome, then what was bought.
    {"Label1", 160, 84, 0, 0, "Вы хотите обновить", kBold8},
    {"Label2", 160, 96, 0, 0, "ваш компьютер ?", kBold8},
    {"Label3", 160, 108, 0, 0, "Нет проблем !", kBold8},
    // The offer under the mouse.
    {"Label5", 152, 156, 0, 0, "", kOffer},
    {"Label6", 152, 169, 0, 0, "", kOffer},
    {"Panel1", 158, 8, 122, 71, "", {}, ui::colors::Black},
    {"Image1", 1, 1, 120, 69, "", {}, {}, "computer"},
};

// The array follows the order of Item, as the one in itemButton does; a new or moved item has to
// be placed in both.
Readout readoutOf(shop::Item item) {
  constexpr Readout kReadouts[] = {Readout::Computer, Readout::Memory, Readout::HDD,
                                   Readout::Modem,    Readout::CD_ROM, Readout::SB};
  return kReadouts[static_cast<std::size_t>(item)];
}

}  // namespace

ShopWindow::ShopWindow(ui::Application& app, core::GameState& state, MainScreen& main)
    : ui::Form(app, "Form3"), state_(state), main_(main) {
  design(kForm3);
  setUpDialog();
  setBorderIcons(ui::kNoBorderIcons);
  const struct {
    ui::Button* button;
    void (ShopWindow::*click)();
    void (ShopWindow::*move)();
  } items[] = {
      {&Button2, &ShopWindow::Button2Click, &ShopWindow::Button2MouseMove},
      {&Button3, &ShopWindow::Button3Click, &ShopWindow::Button3MouseMove},
      {&Button4, &ShopWindow::Button4Click, &ShopWindow::Button4MouseMove},
      {&Button5, &ShopWindow::Button5Click, &ShopWindow::Button5MouseMove},
      {&Button6, &ShopWindow::Button6Click, &ShopWindow::Button6MouseMove},
      {&Button7, &ShopWindow::Button7Click, &ShopWindow::Button7MouseMove},
  };
  for (const auto& item : items) {
    // The member pointer is copied into the handler because the items array is gone once the
    // constructor returns, while the handlers stay with the buttons.
    item.button->onClick = [this, click = item.click] { (this->*click)(); };
    item.button->onMouseMove = [this, move = item.move](int, int) { (this->*move)(); };
  }
  Button1.onClick = [this] { Button1Click(); };
  onActivate = [this] { FormCreate(); };
  centre();
  // Sets the captions from the current state at once, without waiting for the first activation.
  FormCreate();
}

ui::Button& ShopWindow::itemButton(shop::Item item) {
  ui::Button* buttons[] = {&Button2, &Button3, &Button4, &Button5, &Button6, &Button7};
  return *buttons[static_cast<std::size_t>(item)];
}

// Runs at creation and at every activation: the captions follow what is owned. The sound
// card's button has no upgrade caption and is left as it is.
void ShopWindow::FormCreate() {
  for (shop::Item item : shop::kItems) {
    if (item == shop::Item::SB) continue;
    itemButton(item).setCaption(shop::caption(state_, item));
  }
}

void ShopWindow::purchase(shop::Item item) {
  const auto bought = shop::buy(state_, item);
  if (!bought) return;  // a refused purchase leaves every text as it was
  ui::Button& button = itemButton(item);
  const shop::Ladder& ladder = shop::ladder(item);
  // The sound card has an empty upgrade caption, so its button keeps its text after the first
  // purchase.
  if (bought->first && !ladder.upgradeCaption.empty()) button.setCaption(ladder.upgradeCaption);
  // Both read-outs are refreshed after buy, when the state already holds the new level and the
  // reduced money.
  main_.show(readoutOf(item));
  main_.show(Readout::Money);
  Label1.setText(bought->step->message[0]);
  Label2.setText(bought->step->message[1]);
  Label3.setText(bought->step->message[2]);
  // At the top no step is left to offer, so the offer of the step just bought is wiped. Below the
  // top it stays until the next mouse move over a button.
  if (bought->top) {
    button.setEnabled(false);
    Label5.setText("");
    Label6.setText("");
  }
}

void ShopWindow::showOffer(shop::Item item) {
  // At the top or at an unknown level there is no step, and the two labels keep what they last
  // showed.
  if (const shop::Step* step = shop::offer(state_, item)) {
    Label5.setText(step->offer[0]);
    Label6.setText(step->offer[1]);
  }
}

void ShopWindow::welcome() {
  Label1.setText("Вы хотите обновить");
  Label2.setText("ваш компьютер ?");
  Label3.setText("Нет проблем !");
  Label5.setText("");
  Label6.setText("");
}

// Without the reset, the next opening would still show the message of the last purchase.
void ShopWindow::Button1Click() {
  welcome();
  close();
}

}  // namespace game

#include "computer/shop_window.h"

#include "core/format.h"
#include "main/main_window.h"

namespace game {

namespace shop = computer::shop;

ShopWindow::ShopWindow(ui::Application& app, core::GameState& state, MainWindow& main)
    : ui::Form(app, "Form3"),
      Button2(*this, "Button2"),
      Button3(*this, "Button3"),
      Button4(*this, "Button4"),
      Button5(*this, "Button5"),
      Button6(*this, "Button6"),
      Button7(*this, "Button7"),
      Button1(*this, "Button1"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Label5(*this, "Label5"),
      Label6(*this, "Label6"),
      Panel1(*this, "Panel1"),
      Image1(Panel1, "Image1"),
      state_(state),
      main_(main) {
  setCaption("Компьютерные дела");
  setBorderIcons(ui::kNoBorderIcons);
  setUpDialog(288, 186);

  const ui::Font red{ui::Face::Sans, 11, true, false, ui::colors::Red};
  const struct {
    ui::Button* button;
    int top;
    const char* caption;
    void (ShopWindow::*click)();
    void (ShopWindow::*move)();
  } items[] = {
      {&Button2, 8, "Купить компьютер", &ShopWindow::Button2Click, &ShopWindow::Button2MouseMove},
      {&Button3, 37, "Покупка памяти", &ShopWindow::Button3Click, &ShopWindow::Button3MouseMove},
      {&Button4, 66, "Покупка винта", &ShopWindow::Button4Click, &ShopWindow::Button4MouseMove},
      {&Button5, 95, "Покупка модема", &ShopWindow::Button5Click, &ShopWindow::Button5MouseMove},
      {&Button6, 124, "Покупка CD-ROM'a", &ShopWindow::Button6Click, &ShopWindow::Button6MouseMove},
      {&Button7, 153, "Sound Blaster", &ShopWindow::Button7Click, &ShopWindow::Button7MouseMove},
  };
  for (const auto& item : items) {
    ui::Button& b = *item.button;
    b.setBounds({6, item.top, 139, 25});
    b.setFont(red);
    b.setCaption(item.caption);
    b.onClick = [this, click = item.click] { (this->*click)(); };
    b.onMouseMove = [this, move = item.move](int, int) { (this->*move)(); };
  }
  Button1.setBounds({160, 126, 75, 25});
  Button1.setCaption("Вернуться");
  Button1.onClick = [this] { Button1Click(); };

  const ui::Font bold{ui::Face::Sans, 11, true, false, ui::colors::Black};
  const ui::Font navy{ui::Face::Sans, 11, true, false, ui::colors::Navy};
  const std::pair<ui::Label*, ui::Point> lines[] = {{&Label1, {160, 84}},
                                                    {&Label2, {160, 96}},
                                                    {&Label3, {160, 108}},
                                                    {&Label5, {152, 156}},
                                                    {&Label6, {152, 169}}};
  for (const auto& [l, at] : lines) {
    l->setFont(l == &Label5 || l == &Label6 ? navy : bold);
    l->setPosition(at.x, at.y);
  }
  welcome();

  Panel1.setBounds({158, 8, 122, 71});
  Panel1.setColor(ui::colors::Black);
  Image1.setBounds({1, 1, 120, 69});
  Image1.setPicture("computer");

  onActivate = [this] { FormCreate(); };
  centre();
  FormCreate();
}

ui::Button& ShopWindow::itemButton(shop::Item item) {
  ui::Button* buttons[] = {&Button2, &Button3, &Button4, &Button5, &Button6, &Button7};
  return *buttons[static_cast<std::size_t>(item)];
}

ui::Label& ShopWindow::readout(shop::Item item) {
  ui::Label* labels[] = {&main_.Lab_Computer, &main_.Lab_Memory, &main_.Lab_HDD,
                         &main_.Lab_Modem,    &main_.Lab_CD_ROM, &main_.Lab_SB};
  return *labels[static_cast<std::size_t>(item)];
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
  if (bought->first && !ladder.upgradeCaption.empty()) button.setCaption(ladder.upgradeCaption);
  readout(item).setText(shop::level(state_, item));
  main_.Lab_Money.setText(core::moneyText(state_.Money));
  Label1.setText(bought->step->message[0]);
  Label2.setText(bought->step->message[1]);
  Label3.setText(bought->step->message[2]);
  if (bought->top) {
    button.setEnabled(false);
    Label5.setText("");
    Label6.setText("");
  }
}

void ShopWindow::showOffer(shop::Item item) {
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

void ShopWindow::Button1Click() {
  welcome();
  close();
}

}  // namespace game

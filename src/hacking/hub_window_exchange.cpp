// The hub's program exchange sub-panel.
#include "hacking/exchange_rules.h"
#include "hacking/hub_window.h"

namespace game {

namespace exchange = hacking::exchange;

// "Обмен программами", and "Дальше..." for the next offer.
void HubWindow::Button3Click() {
  state_.Idle_Hours = 0;
  const exchange::Offer* offer = exchange::draw(state_, random_);
  if (!offer) {
    say(exchange::kAllBought);
    return;
  }
  Timer2.start();
  openSubPanel(Panel4, 40);
  hideMenu();
  say(exchange::kWelcome);
  Panel3.show();
  Label5.setText(offer->lines[0]);
  Label6.setText(offer->lines[1]);
  Label7.setText(offer->lines[2]);
  Button6.setCaption(offer->button);
}

void HubWindow::Button6Click() {
  const auto deal = exchange::deal(state_);
  if (!deal) return;
  if (deal->moneyChanged) main_.show(Readout::Money);
  if (deal->coolChanged) showReadouts();
  say(deal->message);
}

// While the exchange is open the board's scroll gets its slow first step back.
void HubWindow::Timer2Timer() {
  Timer1.setInterval(1000);
}

}  // namespace game

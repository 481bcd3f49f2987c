// The promotion dialog's two looks: the congratulation and the invitation that ends the game.
#include "main/promotion_dialog.h"

namespace game {

void PromotionDialog::showNormalForm() {
  finalForm_ = false;
  setOuterWidth(262);
  setCaption("Повышение статуса");
  // The rank keeps what it was last given.
  backToDesign({&Panel1, &Label2, &Label3, &Label5, &Button1, &Button2});
  Label4.setVisible(true);
}

void PromotionDialog::showFinalForm() {
  finalForm_ = true;
  setOuterWidth(286);
  Panel1.setWidth(267);
  Label4.setVisible(false);
  Button1.setLeft(54);
  Button2.setLeft(150);
  Button2.setVisible(true);
  setCaption("Вы прошли игру !");
  Label2.setText("Вы достигли секретного");
  Label3.setText("статуса спец хакера и вас");
  Label5.setText("пригласили на работу в ФБР !");
}

void PromotionDialog::restoreAfterLoad() {
  const bool hacker = state_.Status == "Хакер";
  if (state_.Bonus < 200 && !hacker) showNormalForm();
  if (state_.Bonus >= 200 && hacker) showFinalForm();
}

}  // namespace game

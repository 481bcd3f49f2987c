#include "main/promotion_dialog.h"

#include "main/main_window.h"

namespace game {

PromotionDialog::PromotionDialog(ui::Application& app, core::GameState& state, audio::Audio& audio,
                                 MainWindow& main)
    : ui::Form(app, "Form17"),
      Panel1(*this, "Panel1"),
      Image1(Panel1, "Image1"),
      Label1(Panel1, "Label1"),
      Label2(Panel1, "Label2"),
      Label3(Panel1, "Label3"),
      Label4(Panel1, "Label4"),
      Label5(Panel1, "Label5"),
      Button1(*this, "Button1"),
      Button2(*this, "Button2"),
      state_(state),
      audio_(audio),
      main_(main) {
  setCaption("Повышение статуса");
  setUpDialog(254, 143);
  const ui::Font bold{ui::Face::Sans, 11, true, false, ui::colors::Black};

  Panel1.setBounds({6, 8, 243, 97});
  Panel1.setBevels(ui::Bevel::Lowered, ui::Bevel::Lowered);
  Image1.setBounds({4, 8, 65, 81});
  Image1.setPicture("plaster_head");
  ui::place(Label1, 80, 8, "Круто! ", {ui::Face::Serif, 21, true, true, ui::colors::Navy});
  const std::pair<ui::Label*, std::pair<int, const char*>> lines[] = {
      {&Label2, {40, "Вас повысили в статусе"}},
      {&Label3, {56, "Теперь вы -"}},
      {&Label5, {72, "Так держать !"}}};
  for (const auto& [l, line] : lines)
    ui::place(*l, 80, line.first, line.second, bold);
  ui::place(Label4, 155, 56, "Юзер", {ui::Face::Sans, 11, true, false, ui::colors::Maroon});
  Button1.setCaption("Продолжить");
  Button1.setBounds({86, 112, 89, 25});
  Button1.onClick = [this] {
    main_.resumeClock();
    close();
  };
  Button2.setCaption("Выход");
  Button2.setBounds({206, 112, 89, 25});
  Button2.setVisible(false);
  Button2.onClick = [this] { main_.close(); };

  onActivate = [this] { FormActivate(); };
  centre();
  // The set-up runs once at creation too, with nothing to be seen yet.
  FormActivate();
}

void PromotionDialog::FormActivate() {
  setFocus(Panel1);
  setBorderIcons(ui::kNoBorderIcons);
  main_.Timer1.stop();
  Label4.setText(state_.Status);
  if (state_.Status == "Хакер" && state_.Sound_On) audio_.playEffect("ok_hack.wav");
  if (state_.Bonus >= 200 && state_.Status == "Хакер") {
    showFinalForm();
    state_.Status = "Агент ФБР";
    main_.Lab_Status.setText(state_.Status);
  }
}

}  // namespace game

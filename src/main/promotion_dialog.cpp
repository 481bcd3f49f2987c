/*
 * Congratulates the player on the rank held in the shared game state and pauses the main window's
 * clock meanwhile; Button1 resumes the clock and closes. Each activation rereads the state, and a
 * "Хакер" with at least 200 points turns the dialog into its final form, where Button2 quits the
 * game.
 */
#include "main/promotion_dialog.h"

#include "main/main_screen.h"
#include "ui/model/fonts.h"

namespace game {

namespace {

using namespace ui::fonts;

constexpr ui::Design kForm17[] = {
    {"Form17", 0, 0, 254, 143, "Повышение статуса"},
    ui::Design{"Panel1", 6, 8, 243, 97}.bevels(ui::Bevel::Lowered, ui::Bevel::Lowered),
    {"Image1", 4, 8, 65, 81, "", {}, {}, "plaster_head"},
    {"Label1", 80, 8, 0, 0, "Круто! ", kSerifBoldItalic16.in(ui::colors::Navy)},
    {"Label2", 80, 40, 0, 0, "Вас повысили в статусе", kBold8},
    {"Label3", 80, 56, 0, 0, "Теперь вы -", kBold8},
    {"Label4", 155, 56, 0, 0, "Юзер", kBold8.in(ui::colors::Maroon)},  // the new rank
    {"Label5", 80, 72, 0, 0, "Так держать !", kBold8},
    {"Button1", 86, 112, 89, 25, "Продолжить"},
    ui::Design{"Button2", 206, 112, 89, 25, "Выход"}.hidden(),  // the final form's way out
};

}  // namespace

// Both state and main are kept as references, so they must outlive the dialog.
PromotionDialog::PromotionDialog(ui::Application& app, core::GameState& state, MainScreen& main)
    : ui::Form(app, "Form17"), state_(state), main_(main) {
  design(kForm17);
  setUpDialog();
  Button1.onClick = [this] {
    main_.resumeClock();
    close();
  };
  Button2.onClick = [this] { main_.quit(); };

  onActivate = [this] { FormActivate(); };
  centre();
  // The set-up runs once at creation too, with nothing to be seen yet.
  FormActivate();
}

void PromotionDialog::FormActivate() {
  setFocus(Panel1);
  setBorderIcons(ui::kNoBorderIcons);
  main_.pauseClock();
  Label4.setText(state_.Status);
  if (state_.Status == "Хакер") main_.playEffect("ok_hack.wav");
  // With 199 points a "Хакер" gets the sound and the ordinary look; with 200 the final form
  // follows.
  if (state_.Bonus >= 200 && state_.Status == "Хакер") {
    showFinalForm();
    // Once the rank is changed, a later activation matches neither "Хакер" test, so the sound and
    // the switch do not repeat. The store comes before show, which displays the stored rank.
    state_.Status = "Агент ФБР";
    main_.show(Readout::Status);
  }
}

}  // namespace game

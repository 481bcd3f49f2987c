// The arcade game inside the entertainment window.
#include "leisure/leisure_window.h"
#include "ui/model/application.h"

namespace game {

namespace arcade = leisure::arcade;

namespace {
constexpr const char* kPlayingCaption = "Некоторое подобие арканоида";
constexpr const char* kCaption = "Развлечения";
}  // namespace

// The rules move the field; its three controls follow.
void LeisureWindow::showField() {
  Label4.setPosition(field_.ballLeft, field_.ballTop);
  Panel2.setBounds({field_.paddleLeft, arcade::kPaddleTop, field_.paddleWidth, Panel2.height()});
  Panel3.setTop(field_.ceilingTop);
}

void LeisureWindow::Button3Click() {
  // Under the field the button can still have the keyboard focus; Enter must not start the
  // running game over and take its price again.
  if (playing()) return;
  if (!arcade::start(state_, field_, random_)) return;  // too little money: nothing happens
  Button4.setEnabled(false);
  main_.show(Readout::Money);
  Label1.setLeft(7);
  Label2.setLeft(7);
  Label1.setText("Ваша цель не дать коснуться пола");
  Label2.setText("шарику и продержаться до конца !");
  Label3.hide();
  showField();
  Timer2.start();
  setCaption(kPlayingCaption);
  Panel1.setPosition(8, 8);
  Panel1.show();
}

void LeisureWindow::Timer2Timer() {
  Timer2.setInterval(arcade::kTickMs);
  const ui::Point at = app().host().cursorScreenPos();
  const arcade::Tick tick = arcade::step(state_, field_, {at.x + keyTravel_, at.y},
                                         [this] { return random_.below(arcade::kSwerveOdds); });
  showField();  // a winning tick has moved the paddle and the ceiling, not the ball
  if (tick.outcome == arcade::Outcome::Won) {
    arcadeWon();
    return;
  }
  for (int i = 0; i < tick.bounces; ++i)
    main_.playEffect("click.wav");
  if (tick.outcome == arcade::Outcome::Lost) arcadeLost();
}

void LeisureWindow::arcadeKey(ui::Key key) {
  if (!playing()) return;
  if (key == ui::Key::Left) keyTravel_ -= arcade::kKeyStep;
  if (key == ui::Key::Right) keyTravel_ += arcade::kKeyStep;
}

void LeisureWindow::endArcade() {
  setCaption(kCaption);
  Panel1.hide();
  Label3.show();
  Timer2.stop();
}

void LeisureWindow::arcadeWon() {
  Button4.setEnabled(true);
  Label1.setLeft(50);
  Label2.setLeft(Label2.left() + 10);
  Label1.setText("Ееес! Вы выиграли !");
  Label2.setText("И ваше настроение улучшилось");
  main_.playEffect("ok_hack.wav");
  endArcade();
  arcade::win(state_, random_);
}

void LeisureWindow::arcadeLost() {
  app().host().beep();  // the system's beep, whatever the sound setting
  endArcade();
  Label1.setLeft(50);
  Label2.setLeft(20);
  Label1.setText("Опс, вы проиграли !");
  Label2.setText("Попробуйте еще раз сыграть");
  Button4.setEnabled(true);
}

}  // namespace game

// The BBS window's call: the four chances of a refusal, then the dialling scene tick by tick.
#include "work/bbs_window.h"

#include "ui/model/application.h"

namespace game {

namespace bbs = work::bbs;

void BbsWindow::Button2Click() {
  // The button keeps the keyboard focus under the call panel; Enter must not call again over
  // the call on, and perhaps drop its transfer with a refusal's message box.
  if (Panel2.visible()) return;
  const bbs::Call c = bbs::call(state_, random_);
  if (c.message) {
    app().messageBox(c.message->message);
    if (c.message->end == bbs::CallEnd::ClosesWindow) {
      leave();
      return;
    }
  }
  if (!c.dials) return;
  setCaption("Звоним на BBS");
  showCallPanel(true);
  setOuterHeight(kDialHeight);
  Timer1.start();
}

void BbsWindow::Timer1Timer() {
  for (const bbs::SceneRow* row : bbs::dialTick(state_, random_, line_))
    play(*row);
}

void BbsWindow::play(const bbs::SceneRow& row) {
  switch (row.action) {
    case bbs::Action::ShowAtz:
      Label3.show();
      break;
    case bbs::Action::ShowDialCommand:
      Label4.show();
      break;
    case bbs::Action::TypeDigit:
      Label4.setText(bbs::dialCommand(state_.Dial_Count));
      break;
    case bbs::Action::ShowCalling:
      Label5.show();
      break;
    case bbs::Action::LineBusy:
      showLineState(row.line, true);
      Label6.show();
      setCaption(row.caption);
      break;
    case bbs::Action::BlinkBusy:
      Label6.setVisible(!Label6.visible());
      break;
    case bbs::Action::Connect:
      showLineState(row.line, false);
      setCaption(row.caption);
      main_.playEffect("click.wav");
      break;
    case bbs::Action::GoOnLine:
      goOnLine();
      break;
  }
}

void BbsWindow::goOnLine() {
  showCallPanel(true);
  setCaption(bbs::kDialScene.back().caption);
  setOuterHeight(kOnLineHeight);
  Panel2.setHeight(181);
  Button4.setTop(148);
  Label3.hide();
  Label4.hide();
  Label5.hide();
  showLineState("", false);
  for (ui::Control* c : onLineControls())
    c->show();
  line_.onLine = true;
  showProgress(0);
}

}  // namespace game

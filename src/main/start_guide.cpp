#include "main/start_guide.h"

#include "ui/model/application.h"

namespace game {

StartGuide::StartGuide(ui::Application& app)
    : ui::Form(app, "Form18"),
      Panel1(*this, "Panel1"),
      Image1(Panel1, "Image1"),
      Label1(Panel1, "Label1"),
      Label2(Panel1, "Label2"),
      Label3(Panel1, "Label3"),
      Label4(Panel1, "Label4"),
      Label5(Panel1, "Label5"),
      Label6(Panel1, "Label6"),
      Label7(Panel1, "Label7"),
      Label8(Panel1, "Label8"),
      Button1(*this, "Button1") {
  setCaption("Руководство к действию");
  setUpDialog(312, 218);

  Panel1.setBounds({8, 8, 297, 169});
  Panel1.setBevels(ui::Bevel::Lowered, ui::Bevel::Lowered);
  Image1.setBounds({11, 28, 65, 81});
  Image1.setPicture("plaster_head");
  Image1.onClick = [this] {
    this->app().messageBox("Байтолов версия 1.5\nСделано командой Tylvaren, 1998");
  };
  Label1.setFont({ui::Face::Serif, 21, true, true, ui::colors::Navy});
  Label1.setText("Play and enjoy!");
  Label1.setPosition(100, 16);
  Label1.onClick = [this] { setCaption("Как стать юным байтоловом!"); };

  const ui::Font bold{ui::Face::Sans, 11, true, false, ui::colors::Black};
  const struct {
    ui::Label* label;
    int left, top;
    const char* text;
  } lines[] = {
      {&Label2, 92, 48, "Пройдя эту игру вы станете"},
      {&Label3, 92, 64, "настоящим компьютерным асом"},
      {&Label4, 92, 80, "Вам предстоит устроится на ра-"},
      {&Label5, 92, 96, "боту, купить компьютер, устана-"},
      {&Label6, 92, 112, "вливать на него полезный софт,"},
      {&Label7, 12, 128, "взламывать банки :), а также многое другое!"},
      {&Label8, 12, 144, "Вобщем играйте и, конечно, выигрывайте ! "},
  };
  for (const auto& line : lines) {
    ui::place(*line.label, line.left, line.top, line.text, bold);
  }

  Button1.setCaption("Okey");
  Button1.setBounds({128, 185, 75, 25});
  Button1.setCancel(true);  // Escape closes the guide as well
  Button1.onClick = [this] { close(); };
  centre();
}

}  // namespace game

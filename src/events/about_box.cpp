/*
 * Builds a fixed-size dialog wholly in its constructor: a picture on the left, text lines placed
 * from a local table, then one closing action given to the form and to its controls. No state is
 * kept beyond the controls themselves.
 */
#include "events/about_box.h"

namespace game {

AboutBox::AboutBox(ui::Application& app)
    : ui::Form(app, "Form2"),
      Image1(*this, "Image1"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Label4(*this, "Label4"),
      Label5(*this, "Label5"),
      Label7(*this, "Label7") {
  setCaption("О программе   13.05.1998");
  setUpDialog(265, 125);
  Image1.setBounds({9, 9, 81, 107});
  Image1.setPicture("portrait");
  const ui::Font bold{ui::Face::Sans, 11, true, false, ui::colors::Black};
  const ui::Font maroon{ui::Face::Sans, 11, true, false, ui::colors::Maroon};
  // Each row points at a label member, already constructed when the body runs; the table itself
  // lasts only as long as the constructor.
  const struct {
    ui::Label* label;
    int left, top;
    const char* text;
    ui::Font font;
  } lines[] = {
      {&Label1, 104, 8, "Байтолов", {ui::Face::Serif, 21, true, true, ui::colors::Navy}},
      {&Label2, 112, 32, "Version 1.51", bold},
      {&Label3, 104, 52, "Придумали и сделали", maroon},
      {&Label4, 104, 66, "ребята из Tylvaren", maroon},
      {&Label5, 104, 88, "Спасибо старой игре о", bold},
      {&Label7, 104, 102, "хакерах и ее автору !", bold},
  };
  for (const auto& line : lines) {
    ui::place(*line.label, line.left, line.top, line.text, line.font);
  }
  onClick = [this] { close(); };
  for (ui::Control* c : allControls())
    c->onClick = [this] { close(); };
  centre();
}

}  // namespace game

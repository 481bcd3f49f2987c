/*
 * Lays the box out from a constant table, then gives the form and its controls one closing
 * handler. Nothing is kept between openings, and the constructor does all the work.
 */
#include "help/about_box.h"

#include "ui/model/fonts.h"

namespace game {

namespace {

using namespace ui::fonts;

constexpr ui::Design kForm2[] = {
    {"Form2", 0, 0, 265, 125, "О программе   13.05.1998"},
    {"Image1", 9, 9, 81, 107, "", {}, {}, "portrait"},
    {"Label1", 104, 8, 0, 0, "Байтолов", kSerifBoldItalic16.in(ui::colors::Navy)},
    {"Label2", 112, 32, 0, 0, "Version 1.51", kBold8},
    {"Label3", 104, 52, 0, 0, "Придумали и сделали", kBold8.in(ui::colors::Maroon)},
    {"Label4", 104, 66, 0, 0, "ребята из Tylvaren", kBold8.in(ui::colors::Maroon)},
    {"Label5", 104, 88, 0, 0, "Спасибо старой игре о", kBold8},
    {"Label7", 104, 102, 0, 0, "хакерах и ее автору !", kBold8},
};

}  // namespace

AboutBox::AboutBox(ui::Application& app) : ui::Form(app, "Form2") {
  design(kForm2);
  setUpDialog();
  onClick = [this] { close(); };
  // The picture and labels get the form's handler too, so a click on them also closes.
  for (ui::Control* c : allControls())
    c->onClick = [this] { close(); };
  centre();
}

}  // namespace game

// Form2: the about box. A click anywhere on it closes it.
#pragma once

#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class AboutBox : public ui::Form {
 public:
  explicit AboutBox(ui::Application& app);

  UI_CONTROL(Image, Image1, *this);
  UI_CONTROL(Label, Label1, *this);
  UI_CONTROL(Label, Label2, *this);
  UI_CONTROL(Label, Label3, *this);
  UI_CONTROL(Label, Label4, *this);
  UI_CONTROL(Label, Label5, *this);
  UI_CONTROL(Label, Label7, *this);
};

}  // namespace game

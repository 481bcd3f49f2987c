// Form2: the about box. A click anywhere on it closes it.
#pragma once

#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class AboutBox : public ui::Form {
 public:
  explicit AboutBox(ui::Application& app);

  ui::Image Image1;
  ui::Label Label1, Label2, Label3, Label4, Label5, Label7;
};

}  // namespace game

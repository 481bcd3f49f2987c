// Form2: the about box. A click anywhere on it closes it.
#pragma once

#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class AboutBox : public ui::Form {
 public:
  explicit AboutBox(ui::Application& app);

  ui::Image Image1{*this, "Image1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label7{*this, "Label7"};
};

}  // namespace game

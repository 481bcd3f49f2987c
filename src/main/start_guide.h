// Form18: the start guide, shown once right after the name entry.
#pragma once

#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class StartGuide : public ui::Form {
 public:
  explicit StartGuide(ui::Application& app);

  ui::Panel Panel1{*this, "Panel1"};
  ui::Image Image1{Panel1, "Image1"};
  ui::Label Label1{Panel1, "Label1"};
  ui::Label Label2{Panel1, "Label2"};
  ui::Label Label3{Panel1, "Label3"};
  ui::Label Label4{Panel1, "Label4"};
  ui::Label Label5{Panel1, "Label5"};
  ui::Label Label6{Panel1, "Label6"};
  ui::Label Label7{Panel1, "Label7"};
  ui::Label Label8{Panel1, "Label8"};
  ui::Button Button1{*this, "Button1"};
};

}  // namespace game

// Form18: the start guide, shown once right after the name entry.
#pragma once

#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class StartGuide : public ui::Form {
 public:
  explicit StartGuide(ui::Application& app);

  ui::Panel Panel1;
  ui::Image Image1;
  ui::Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8;
  ui::Button Button1;
};

}  // namespace game

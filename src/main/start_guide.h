// Form18: the start guide, shown once right after the name entry.
#pragma once

#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class StartGuide : public ui::Form {
 public:
  explicit StartGuide(ui::Application& app);

  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Image, Image1, Panel1);
  UI_CONTROL(Label, Label1, Panel1);
  UI_CONTROL(Label, Label2, Panel1);
  UI_CONTROL(Label, Label3, Panel1);
  UI_CONTROL(Label, Label4, Panel1);
  UI_CONTROL(Label, Label5, Panel1);
  UI_CONTROL(Label, Label6, Panel1);
  UI_CONTROL(Label, Label7, Panel1);
  UI_CONTROL(Label, Label8, Panel1);
  UI_CONTROL(Button, Button1, *this);
};

}  // namespace game

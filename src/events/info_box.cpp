/*
 * Plays a small animation whose progress lives in the shared game state, in Info_Phase, Info_Count
 * and Info_Width, not in the window. The constructor fills in texts and handlers, and setUp puts
 * everything back to the start and starts the timer. Each tick then moves Timer1Timer through
 * three phases until it stops the timer itself.
 */
#include "events/info_box.h"

#include <string>

#include "core/rounding.h"
#include "ui/model/text.h"

namespace game {

namespace {
// Kept as UTF-32 so that cutting it by character count cannot split a Cyrillic letter, which takes
// two bytes in UTF-8.
const std::u32string kTitle = U"Информация об игре";
}

InfoBox::InfoBox(ui::Application& app, core::GameState& state)
    : ui::Form(app, "Form14"),
      GroupBox1(*this, "GroupBox1"),
      Label1(GroupBox1, "Label1"),
      Label2(GroupBox1, "Label2"),
      Label3(GroupBox1, "Label3"),
      Label4(GroupBox1, "Label4"),
      Label5(GroupBox1, "Label5"),
      Label6(GroupBox1, "Label6"),
      Label7(GroupBox1, "Label7"),
      Label8(GroupBox1, "Label8"),
      Timer1(*this, "Timer1", 60, false),
      state_(state) {
  setCaption("      ");
  setUpDialog(261, 157);
  GroupBox1.setBounds({6, 4, 248, 147});
  GroupBox1.setFont({ui::Face::Sans, 13, true, false, ui::colors::Navy});
  const ui::Font text{ui::Face::Sans, 11, true, false, ui::colors::Black};
  const std::pair<int, const char*> lines[] = {
      {24, "Игра написана под Windows95/NT"},      {37, "визуальными средствами за 2 месяца"},
      {50, "Идею подсказала одна старая"},         {63, "добрая игра про компьютерщиков."},
      {76, "Огромное спасибо ее автору за"},       {88, "вдохновение и хорошее настроение !"},
      {110, "Также я благодарю всех бета тесте-"}, {122, "ров, которые тестировали эту игру !"}};
  auto all = labels();
  // Labels and rows are paired by index, so lines needs a row for each label that labels()
  // returns.
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i]->setFont(text);
    all[i]->setText(lines[i].second);
    all[i]->setPosition(8, lines[i].first);
  }
  onClick = [this] { close(); };
  for (ui::Control* c : allControls())
    c->onClick = [this] { close(); };
  Timer1.onTimer = [this] { Timer1Timer(); };
  onActivate = [this] { setUp(); };
  centre();
  setUp();
}

std::array<ui::Label*, 8> InfoBox::labels() {
  return {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
}

void InfoBox::setUp() {
  setBorderIcons(ui::kNoBorderIcons);
  state_.Info_Phase = 1;
  state_.Info_Count = 0;
  state_.Info_Width = 0.0;
  GroupBox1.setCaption("");
  GroupBox1.setSize(0, 0);
  for (ui::Label* l : labels())
    l->setVisible(false);
  Timer1.start();
}

// The phases follow one another within a tick, so the tick that ends one begins the next.
void InfoBox::Timer1Timer() {
  // With 11.83 added per tick, the width reaches 248.43 on tick 21, and the height 21 * 7 = 147;
  // tick 22 finds the width past 248 and moves on to typing.
  if (state_.Info_Phase == 1) {
    if (state_.Info_Width >= 248.0) {
      state_.Info_Phase = 2;
    } else {
      state_.Info_Width += 11.83;
    }
    if (GroupBox1.height() < 145) GroupBox1.setHeight(GroupBox1.height() + 7);
    GroupBox1.setWidth(core::roundHalfEven(state_.Info_Width));
  }
  if (state_.Info_Phase == 2) {
    ++state_.Info_Count;
    if (state_.Info_Count <= static_cast<int>(kTitle.size())) {
      GroupBox1.setCaption(
          ui::toUtf8(kTitle.substr(0, static_cast<std::size_t>(state_.Info_Count))));
    } else {
      // The title has 18 characters, so the 19th count lands here; the zeroed count becomes 1 just
      // below, and the labels appear in the same tick.
      state_.Info_Phase = 3;
      state_.Info_Count = 0;
    }
  }
  if (state_.Info_Phase == 3) {
    ++state_.Info_Count;
    if (state_.Info_Count == 1) {
      for (ui::Label* l : labels())
        l->setVisible(true);
    } else if (state_.Info_Count == 2) {
      Timer1.stop();
    }
  }
}

}  // namespace game

/*
 * Plays a short opening animation driven by one timer, whose phase, counter and width live in the
 * shared game state. setUp rewinds those values and starts the timer; each tick then advances the
 * current phase until the last one stops it. Because activation calls setUp as well, the animation
 * starts over each time the form is activated.
 */
#include "help/info_box.h"

#include <string>

#include "core/rounding.h"
#include "ui/model/fonts.h"
#include "ui/model/text.h"

namespace game {

namespace {

// UTF-32 keeps one element per character, so cutting a prefix never splits a Cyrillic letter's
// UTF-8 bytes.
const std::u32string kTitle = U"Информация об игре";

using ui::fonts::kBold8;

// The box as it stands at the end of its animation; each opening grows it from nothing.
constexpr ui::Design kForm14[] = {
    {"Form14", 0, 0, 261, 157, "      "},
    {"GroupBox1", 6, 4, 248, 147, "", ui::fonts::kBold10.in(ui::colors::Navy)},
    {"Label1", 8, 24, 0, 0, "Игра написана под Windows95/NT", kBold8},
    {"Label2", 8, 37, 0, 0, "визуальными средствами за 2 месяца", kBold8},
    {"Label3", 8, 50, 0, 0, "Идею подсказала одна старая", kBold8},
    {"Label4", 8, 63, 0, 0, "добрая игра про компьютерщиков.", kBold8},
    {"Label5", 8, 76, 0, 0, "Огромное спасибо ее автору за", kBold8},
    {"Label6", 8, 88, 0, 0, "вдохновение и хорошее настроение !", kBold8},
    {"Label7", 8, 110, 0, 0, "Также я благодарю всех бета тесте-", kBold8},
    {"Label8", 8, 122, 0, 0, "ров, которые тестировали эту игру !", kBold8},
};

}  // namespace

InfoBox::InfoBox(ui::Application& app, core::GameState& state)
    : ui::Form(app, "Form14"), state_(state) {
  design(kForm14);
  setUpDialog();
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

// Collapses the full-size design before the timer starts, so no text shows while the frame is
// still small.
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
  if (state_.Info_Phase == 1) {
    if (state_.Info_Width >= 248.0) {
      state_.Info_Phase = 2;
    } else {
      // The width is kept as a double so the fraction adds up: 21 ticks give 248.43, drawn as 248,
      // and the 22nd moves on to the title.
      state_.Info_Width += 11.83;
    }
    // Stops at 147 after 21 steps of 7, since 140 is still below 145.
    if (GroupBox1.height() < 145) GroupBox1.setHeight(GroupBox1.height() + 7);
    GroupBox1.setWidth(core::roundHalfEven(state_.Info_Width));
  }
  if (state_.Info_Phase == 2) {
    ++state_.Info_Count;
    if (state_.Info_Count <= static_cast<int>(kTitle.size())) {
      GroupBox1.setCaption(
          ui::toUtf8(kTitle.substr(0, static_cast<std::size_t>(state_.Info_Count))));
    } else {
      // The title has 18 characters, so the 19th count lands here and the labels appear in the
      // same tick.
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

// The menus: enabled states over time, the settings and their sounds, the help dialogs.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// Drives the menus of the main window and the dialogs they open, checking enabled states, captions
// and the exact list of sounds. The helper here turns a list of items into their enabled flags, so
// that a whole menu state compares in one line. The sound tests clear the audio log just before
// the step they measure, since the log keeps growing through a scenario. The help and information
// tests run from the start screen, without entering a name, and the last one steps an animation
// tick by tick.
std::vector<bool> enabled(std::initializer_list<ui::MenuItem*> items) {
  std::vector<bool> out;
  for (ui::MenuItem* i : items)
    out.push_back(i->enabled());
  return out;
}

TEST(Menus, EnabledStatesFollowTheGame) {
  Scenario s;
  auto& w = s.main();
  // The items are read anew on each call, so the four snapshots below list the same eight in the
  // same order and can be compared place by place.
  auto states = [&] {
    return enabled({&w.N2, &w.N3, &w.N20, &w.N21, &w.N19, &w.N22, &w.N15, &w.N24});
  };
  // Before a name is entered only N19 and N22 can be chosen.
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false, true, true, false, false}));
  s.enterName("Вася");
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true, true, true, true, true}));
  s.host.type("p");
  // The exit question turns off all but the last two, N15 and N24; answering it with Button3
  // brings every one back.
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false, false, false, true, true}));
  s.host.click(w.Button3);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true, true, true, true, true}));
  EXPECT_TRUE(w.Livemode1.checked());
  EXPECT_FALSE(w.Livemode1.visible());
  EXPECT_FALSE(s.host.menu(w.Livemode1)) << "never shown, so never chosen";
}

// N6 switches the music and N15 swaps the tune. The swap made in silence is remembered: the music
// comes back with Music2, not with the Music1 that was playing before. The event lists are
// compared whole, so an extra stop or play fails the test as a missing one does.
TEST(Menus, MusicOffAndOnResumesTheChosenTune) {
  Scenario s;
  s.enterName("Вася");
  auto& w = s.main();
  s.audio.clear();
  s.host.menu(w.N6);
  EXPECT_FALSE(s.state().Music_On);
  EXPECT_FALSE(w.N6.checked());
  EXPECT_EQ(s.audio.events(), (std::vector<std::string>{"effect:click.wav", "stop:Music1",
                                                        "stop:Music2", "stop:Intro"}));
  s.audio.clear();
  s.host.menu(w.N15);  // with music off only the caption changes
  EXPECT_EQ(w.N15.caption(), "Музон №2");
  EXPECT_EQ(s.audio.events(), (std::vector<std::string>{"effect:click.wav", "stop:Music1"}));
  s.audio.clear();
  s.host.menu(w.N6);
  EXPECT_EQ(s.audio.events(), (std::vector<std::string>{"effect:click.wav", "play:Music2"}));
  s.audio.clear();
  s.host.menu(w.N15);
  EXPECT_EQ(w.N15.caption(), "Музон №1");
  EXPECT_EQ(s.audio.events(),
            (std::vector<std::string>{"effect:click.wav", "stop:Music2", "play:Music1"}));
  EXPECT_TRUE(s.state().Tune_Flag);
}

TEST(Menus, WithSoundsOffOnlyTheSettingsClick) {
  Scenario s;
  s.enterName("Вася");
  auto& w = s.main();
  s.host.menu(w.N14);
  EXPECT_FALSE(s.state().Sound_On);
  EXPECT_FALSE(w.N14.checked());
  // Cleared only after N14 is chosen, so that nothing logged up to the switch counts against the
  // silence checked below.
  s.audio.clear();
  ASSERT_TRUE(s.host.click(w.Panel14));
  ASSERT_TRUE(s.host.click(s.control("Form5", "Button4")));
  s.host.menu(w.N10);
  s.host.click(s.control("Form12", "Button1"));
  s.host.menu(w.N8);
  s.host.click(s.control("Form2", "Label1"));
  // The message is evaluated only when the check fails, that is when the list has an entry, so
  // `front()` is never called on an empty one.
  EXPECT_TRUE(s.audio.events().empty()) << s.audio.events().front();
  s.host.menu(w.N17);
  s.host.menu(w.N17);
  // One click for each choice of N17, although Sound_On is still false.
  EXPECT_EQ(s.audio.count("effect:click.wav"), 2);
}

TEST(Menus, HelpItemsOpenTheirDialogsWithTheirSounds) {
  Scenario s;
  auto& w = s.main();
  const struct {
    ui::MenuItem* item;
    const char* form;
    const char* effect;
    const char* closer;
  } cases[] = {{&w.N10, "Form12", "effect:click.wav", "Button1"},
               {&w.N9, "Form13", "effect:click.wav", "Button1"},
               {&w.N22, "Form13", "effect:click.wav", "Button1"},
               {&w.N16, "Form14", "effect:click.wav", "GroupBox1"},
               {&w.N8, "Form2", "effect:intro.wav", "Image1"}};
  // Each dialog must be closed before the next round, or it would still be on top when the next
  // item is chosen. N9 and N22 lead to the same form, and two of the forms close by a click on a
  // group box or a picture instead of a button.
  for (const auto& c : cases) {
    s.audio.clear();
    ASSERT_TRUE(s.host.menu(*c.item)) << c.item->name();
    EXPECT_EQ(s.topDialog(), &s.form(c.form));
    EXPECT_EQ(s.audio.events(), (std::vector<std::string>{c.effect}));
    ASSERT_TRUE(s.host.click(s.control(c.form, c.closer))) << c.form;
    EXPECT_EQ(s.topDialog(), nullptr) << c.form;
  }
  // The title picture's double click is the short note too.
  ASSERT_TRUE(s.host.dblClick(w.Image1));
  EXPECT_EQ(s.topDialog(), &s.form("Form12"));
}

// One tick is 60 ms. Ticks 1 to 21 grow the box to 248 by 147, ticks 22 to 39 type the 18
// characters of the title one at a time, tick 40 shows the text and tick 41 is the last.
TEST(InfoBox, GrowsTypesItsTitleThenShowsTheTextAndStartsAgainOnEveryActivation) {
  Scenario s;
  auto& box = s.form("Form14");
  auto& group = s.control<ui::GroupBox>("Form14", "GroupBox1");
  auto& label8 = s.control("Form14", "Label8");
  s.host.menu(s.main().N16);
  const int widths[] = {12,  24,  35,  47,  59,  71,  83,  95,  106, 118, 130,
                        142, 154, 166, 177, 189, 201, 213, 225, 237, 248};
  for (int tick = 1; tick <= 21; ++tick) {
    s.host.advance(60);
    EXPECT_EQ(group.width(), widths[tick - 1]) << tick;
    EXPECT_EQ(group.height(), 7 * tick) << tick;
  }
  s.host.advance(60);
  EXPECT_EQ(group.caption(), "И");
  s.host.advance(60 * 10);
  // Tick 32 adds the eleventh character, which is the blank, so nothing new is seen.
  EXPECT_EQ(group.caption(), "Информация ") << "the typing seems to pause at a blank";
  s.host.advance(60 * 7);
  EXPECT_EQ(group.caption(), "Информация об игре");
  EXPECT_FALSE(label8.visible());
  s.host.advance(60);
  EXPECT_TRUE(label8.visible());
  EXPECT_EQ(s.state().Info_Phase, 3);
  s.host.advance(60);
  const int count = s.state().Info_Count;
  // Ten more ticks' worth of time; a timer still running would move the count.
  s.host.advance(600);
  EXPECT_EQ(s.state().Info_Count, count) << "stopped at tick 41";
  EXPECT_EQ(group.width(), 248);

  s.host.click(label8);
  s.host.menu(s.main().N16);
  // Checked without advancing the clock: the reset comes with the opening itself, not with the
  // first tick.
  EXPECT_EQ(group.width(), 0);
  EXPECT_EQ(group.caption(), "");
  EXPECT_FALSE(label8.visible());
  EXPECT_EQ(s.topDialog(), &box);
}

}  // namespace

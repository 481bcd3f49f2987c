// The main window's main menu and popup menu.
#include "main/main_rules.h"
#include "main/main_window.h"

namespace game {

void MainWindow::buildMenus() {
  MainMenu1.add(N1).add(N5).add(N7);
  N1.add(N11).add(N2).add(N3).add(N12).add(N4);
  N5.add(N6).add(N14).add(N15).add(N18).add(Livemode1).add(N17);
  N7.add(N10).add(N9).add(N13).add(N16).add(N8);
  PopupMenu1.add(N19).add(N20).add(N21).add(N22).add(N23).add(N24);

  setTune(main_rules::kFirstTune);
  // The music, sound and auto-budget handlers take their next value from the check mark, so the
  // marks set here have to agree with the state's own flags.
  N6.setChecked(true);
  N14.setChecked(true);
  Livemode1.setChecked(true);
  Livemode1.setVisible(false);

  wireMenuCommands();
  setMainMenu(&MainMenu1);
  setPopupMenu(&PopupMenu1);
}

// The sound goes through the main window's playEffect, so it is silent when sounds are off. With
// no hook wired, the item only makes its sound.
void MainWindow::showHelp(const std::function<void()>& show, const char* effect) {
  playEffect(effect);
  if (show) show();
}

void MainWindow::wireMenuCommands() {
  N11.onClick = [this] { newGame(); };
  N19.onClick = [this] { newGame(); };
  N4.onClick = [this] { close(); };
  N24.onClick = [this] { exitToggle(); };
  for (ui::MenuItem* item : {&N2, &N20})
    item->onClick = [this] {
      if (hooks.saveGame) hooks.saveGame();
    };
  for (ui::MenuItem* item : {&N3, &N21})
    item->onClick = [this] {
      if (hooks.loadGame) hooks.loadGame();
    };

  // The settings click even with the sounds off: the player hears the switch.
  N6.onClick = [this] {
    audio_.playEffect("click.wav");
    // The mark decides which way to switch, not Music_On; code that changes one must change the
    // other, or the next click goes the wrong way.
    if (N6.checked()) {
      state_.Music_On = false;
      N6.setChecked(false);
      audio_.stop(audio::MediaPlayer::Music1);
      audio_.stop(audio::MediaPlayer::Music2);
      audio_.stop(audio::MediaPlayer::Intro);
    } else {
      state_.Music_On = true;
      N6.setChecked(true);
      // With an item text that names neither tune, music counts as on but nothing starts.
      if (auto tune = namedTune()) audio_.play(*tune);
    }
  };
  N14.onClick = [this] {
    audio_.playEffect("click.wav");
    state_.Sound_On = !N14.checked();
    N14.setChecked(state_.Sound_On);
  };
  N15.onClick = [this] {
    audio_.playEffect("click.wav");
    state_.Tune_Flag = false;
    // Whatever it named before, the item switches to the other tune of the two.
    const bool toFirst = namedTune() != audio::MediaPlayer::Music1;
    // If the item names tune 1, toFirst is false: it is renamed to tune 2 and Music1 stops. A text
    // naming no tune compares unequal to Music1, so the switch goes to tune 1.
    setTune(toFirst ? main_rules::kFirstTune : main_rules::kSecondTune);
    audio_.stop(toFirst ? audio::MediaPlayer::Music2 : audio::MediaPlayer::Music1);
    // The dereference relies on setTune above having just given the item a name that namedTune
    // recognises.
    if (state_.Music_On) audio_.play(*namedTune());
    state_.Tune_Flag = true;
  };
  Livemode1.onClick = [this] {
    audio_.playEffect("click.wav");
    // Here the state is flipped first and the mark follows it, so a mark that had drifted is
    // corrected by a click.
    state_.Live_Mode = !state_.Live_Mode;
    Livemode1.setChecked(state_.Live_Mode);
  };
  N17.onClick = [this] {
    audio_.playEffect("click.wav");
    state_.Auto_Budget = !N17.checked();
    N17.setChecked(state_.Auto_Budget);
  };

  N10.onClick = [this] { showHelp(hooks.showShortNote, "click.wav"); };
  N9.onClick = [this] { showHelp(hooks.showDescription, "click.wav"); };
  N22.onClick = [this] { showHelp(hooks.showDescription, "click.wav"); };
  N16.onClick = [this] { showHelp(hooks.showInfoBox, "click.wav"); };
  N8.onClick = [this] { showHelp(hooks.showAbout, "intro.wav"); };
}

}  // namespace game

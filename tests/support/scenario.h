// Scenario: one whole game on the virtual host, with recorded sound and a seeded generator.
// Tests drive it as a player would and read the state and the windows between steps.
#pragma once

#include <cstdint>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

#include "audio/common/recording_audio.h"
#include "core/game_state.h"
#include "core/random.h"
#include "game/game.h"
#include "main/main_window.h"
#include "main/promotion_dialog.h"
#include "ui/model/application.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/virtual/virtual_host.h"

namespace testing_support {

// Reports a refused click where the scenario's user can (the test programs fail the test;
// see scenario_click.cpp); nothing reports it in the benchmarks.
inline void (*reportRefusedClick)(const ui::Control& control, std::source_location at) = nullptr;

// The virtual host of a scenario. Its click checks itself: a refused click fails the test with
// the control's name, so a step cannot pass without having happened. `tryClick` is the click
// whose refusal is what a test looks at.
class ScenarioHost : public ui::VirtualHost {
 public:
  bool click(ui::Control& c, std::source_location at = std::source_location::current()) {
    const bool taken = ui::VirtualHost::click(c);
    if (!taken && reportRefusedClick) reportRefusedClick(c, at);
    return taken;
  }
  bool tryClick(ui::Control& c) { return ui::VirtualHost::click(c); }
};

class Scenario {
 public:
  // A journal, when given, sees the whole game from its first seed: a recorder or a replay.
  explicit Scenario(std::uint64_t seed = 1998, ui::Journal* journal = nullptr) : random(seed) {
    app.setJournal(journal);
    // Screens that re-seed from the clock get the same known numbers in every run.
    random.seed(app.seed(seed));
    random.setSeedSource([this, seed] { return app.seed(seed); });
    host.attach(app);
    host.run([this] {
      app.setTitle("Байтолов");
      game = std::make_unique<game::Game>(app, audio, random);
      app.start();
    });
  }
  ~Scenario() {
    host.shutdown();  // unwinds any dialog still open before the windows go
    game.reset();
    app.setJournal(nullptr);
  }
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  core::GameState& state() { return game->state(); }
  game::MainWindow& main() { return game->mainWindow(); }
  // A window or control by name; a name the game does not have, or a control of another kind,
  // fails the test with the name (gtest reports the exception) instead of a crash.
  ui::Form& form(std::string_view name) {
    ui::Form* f = app.findForm(name);
    if (!f) throw std::invalid_argument("no window " + std::string(name));
    return *f;
  }
  template <typename T = ui::Control>
  T& control(std::string_view formName, std::string_view controlName) {
    const std::string named = std::string(formName) + "." + std::string(controlName);
    ui::Control* c = form(formName).find(controlName);
    if (!c) throw std::invalid_argument("no control " + named);
    T* typed = dynamic_cast<T*>(c);
    if (!typed) throw std::invalid_argument(named + " is not of the kind asked for");
    return *typed;
  }
  ui::Form* topDialog() { return app.modalStack().empty() ? nullptr : app.modalStack().back(); }

  // Types a name, presses Enter and closes the start guide: the clock then runs.
  void enterName(std::string_view name) {
    host.type(name);
    host.key(ui::Key::Enter);
    host.click(control<ui::Button>("Form18", "Button1"));
  }
  // Runs whole game hours of the clock (after the name entry).
  void hours(int n) { host.advance(1000LL * n); }

  ScenarioHost host;
  audio::RecordingAudio audio;
  ui::Application app{host};
  core::Random random;
  std::unique_ptr<game::Game> game;
};

}  // namespace testing_support

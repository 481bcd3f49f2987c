// Game: one game of Байтолов. Owns the game state and creates the 18 windows in their order,
// main window first, so that the new-game state is in place before any other window exists.
#pragma once

#include <memory>

#include "audio/audio.h"
#include "core/game_state.h"
#include "core/random.h"
#include "ui/model/application.h"

namespace game {

class MainWindow;

class Game {
 public:
  Game(ui::Application& app, audio::Audio& audio, core::Random& random);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  core::GameState& state() { return state_; }
  core::Random& random() { return random_; }
  audio::Audio& audio() { return audio_; }
  ui::Application& app() { return app_; }
  MainWindow& mainWindow() { return *main_; }

  // After a load every window brings itself into line with the loaded state, main window
  // first, in the order the windows were made.
  void restoreAfterLoad();

 private:
  struct Windows;
  ui::Application& app_;
  audio::Audio& audio_;
  core::Random& random_;
  core::GameState state_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace game

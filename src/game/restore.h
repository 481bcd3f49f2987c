// VisualRestore: after a load every window is brought into line with the state, step by
// step. The steps are a table of named operations so that each can be seen and tested alone.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "audio/audio.h"
#include "core/game_state.h"
#include "ui/model/host.h"

namespace game {

class MainWindow;
class ShopWindow;
class SoftwareWindow;
class JobsWindow;
class PromotionDialog;

// The windows a restore redraws. The BBS window redraws itself through `restoreBbs`.
struct RestoreTargets {
  core::GameState& state;
  audio::Audio& audio;
  ui::Host& host;
  MainWindow& main;
  ShopWindow& shop;
  SoftwareWindow& software;
  JobsWindow& jobs;
  PromotionDialog* promotion = nullptr;
  std::function<void()> restoreBbs;
};

struct RestoreStep {
  std::string_view name;
  void (*run)(RestoreTargets&);
};

extern const std::array<RestoreStep, 15> kRestoreSteps;

void VisualRestore(RestoreTargets& targets);

// The main window's short form of an operating system ("Win 95"); others read as stored.
std::string_view systemShortName(std::string_view systema);
// The job read-out after a load ("Дворник /10$ в день"); nullopt for a text that is no job.
std::optional<std::string> workReadout(std::string_view work);

}  // namespace game

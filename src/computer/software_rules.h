// Installing operating systems and programming systems: two ladders climbed in order, each
// step gated by the hardware (and, for programming, by experience points).
#pragma once

#include <string_view>

#include "core/game_state.h"

namespace computer {

struct InstallRow {
  int button;                // Button1..Button8 of the software window
  bool system;               // operating system (else programming system)
  std::string_view value;    // stored in Systema or Language, shown in Label4 or Label5
  std::string_view readout;  // the main window's short form
  int points;
  std::string_view success;
};

const InstallRow& installRow(int button);

// The main window's short form of an installed system or language ("Win 95", "ASM"); a text
// no row stores reads as it stands.
std::string_view shortForm(std::string_view value);

enum class Outcome { Installed, Refused, Unchanged };

struct InstallResult {
  Outcome outcome;
  std::string_view text;  // success or refusal text for Label3
};

// One click on an install button of an idle window. On success the state already holds the
// new system and the points.
InstallResult install(core::GameState& state, int button);

}  // namespace computer

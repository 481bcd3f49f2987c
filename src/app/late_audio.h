// LateAudio: the game's sound, arriving a moment after the start screen. The sound module is
// loaded off the GUI thread once the first frame is up; what the game plays meanwhile is kept
// and handed over in order, so nothing is lost but a few milliseconds.
#pragma once

#include <QObject>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio.h"
#include "audio/engine/engine.h"

namespace app {

// The program's sound module, from one place only, so that nothing planted nearby runs inside the
// game: where the program runs from its build folder (CMake's cache beside it), the module built
// beside it; otherwise the install's own library folder. Nothing is tried next to either.
std::string soundModulePath();

// Settles, before any thread exists, how the libraries behind the sound module behave once they
// are loaded: FluidSynth's OpenMP workers must sleep rather than spin while they wait, and one is
// enough for a load that happens in the background. Settings already in the environment win.
void prepareSoundLibraries();

class LateAudio final : public audio::Audio {
 public:
  LateAudio() = default;
  ~LateAudio() override;
  LateAudio(const LateAudio&) = delete;
  LateAudio& operator=(const LateAudio&) = delete;

  // Starts loading the sound module at `path` (a program's own by default; a tool built
  // elsewhere names the one of its build). Call once, on the GUI thread.
  void load(std::string path = soundModulePath());

  void playEffect(std::string_view file) override;
  void play(audio::MediaPlayer player) override;
  void stop(audio::MediaPlayer player) override;

  // What the engine has done, once it has been handed over; nothing before that or without one.
  std::optional<audio::EngineStats> stats() const;

 private:
  struct Command {
    enum Kind { Effect, Play, Stop } kind;
    std::string file;
    audio::MediaPlayer player;
  };
  void adopt();

  std::unique_ptr<audio::Audio> engine_;
  std::vector<Command> pending_;
  std::thread loader_;
  std::mutex mutex_;
  std::unique_ptr<audio::Audio> loaded_;  // handed from the loader to the GUI thread
  void* module_ = nullptr;                // set by the loader before the hand-over
  QObject context_;                       // queued hand-overs die with this object
};

}  // namespace app

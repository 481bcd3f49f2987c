// LateAudio: the game's sound, arriving a moment after the start screen. The sound module is
// loaded off the GUI thread once the first frame is up; what the game plays meanwhile is kept
// and handed over in order, so nothing is lost but a few milliseconds.
#pragma once

#include <QObject>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio.h"

namespace app {

class LateAudio final : public audio::Audio {
 public:
  LateAudio() = default;
  ~LateAudio() override;
  LateAudio(const LateAudio&) = delete;
  LateAudio& operator=(const LateAudio&) = delete;

  // Starts loading the sound module from the program's folder. Call once, on the GUI thread.
  void load();

  void playEffect(std::string_view file) override;
  void play(audio::MediaPlayer player) override;
  void stop(audio::MediaPlayer player) override;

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
  QObject context_;                       // queued hand-overs die with this object
};

}  // namespace app

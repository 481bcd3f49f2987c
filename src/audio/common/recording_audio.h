// RecordingAudio: remembers every sound request, for tests. Events read "effect:click.wav",
// "play:Music1", "stop:Intro".
#pragma once

#include <string>
#include <vector>

#include "audio/audio.h"

namespace audio {

const char* playerName(MediaPlayer p);

class RecordingAudio final : public Audio {
 public:
  void playEffect(std::string_view file) override;
  void play(MediaPlayer player) override;
  void stop(MediaPlayer player) override;

  const std::vector<std::string>& events() const { return events_; }
  void clear() { events_.clear(); }
  // How often this exact event happened.
  int count(std::string_view event) const;

 private:
  std::vector<std::string> events_;
};

}  // namespace audio

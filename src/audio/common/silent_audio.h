// SilentAudio: the game with no sound at all.
#pragma once

#include "audio/audio.h"

namespace audio {

class SilentAudio final : public Audio {
 public:
  void playEffect(std::string_view) override {}
  void play(MediaPlayer) override {}
  void stop(MediaPlayer) override {}
};

}  // namespace audio

/*
 * Turns each sound request into a short text and appends it to one list, so that a test can check
 * both the requests and their order.
 */
#include "audio/common/recording_audio.h"

#include <algorithm>

namespace audio {

const char* playerName(MediaPlayer p) {
  switch (p) {
    case MediaPlayer::Music1:
      return "Music1";
    case MediaPlayer::Click:
      return "Click";
    case MediaPlayer::Music2:
      return "Music2";
    case MediaPlayer::Intro:
      return "Intro";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "?";
}

void RecordingAudio::playEffect(std::string_view file) {
  events_.push_back("effect:" + std::string(file));
}

void RecordingAudio::play(MediaPlayer player) {
  events_.push_back(std::string("play:") + playerName(player));
}

void RecordingAudio::stop(MediaPlayer player) {
  events_.push_back(std::string("stop:") + playerName(player));
}

int RecordingAudio::count(std::string_view event) const {
  // Compares whole texts: "play:Music" does not count "play:Music1".
  return static_cast<int>(std::count(events_.begin(), events_.end(), event));
}

}  // namespace audio

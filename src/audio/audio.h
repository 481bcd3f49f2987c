// Audio: what the game asks of sound. Four media players that keep their position between
// Stop and Play, and one effect channel where a new effect cuts the one still playing.
#pragma once

#include <string_view>

namespace audio {

// The main window's media players, by their number.
enum class MediaPlayer {
  Music1 = 1,  // MediaPlayer1, "Music.mid"
  Click = 2,   // MediaPlayer2, "Click.wav"
  Music2 = 3,  // MediaPlayer3, "Music2.mid"
  Intro = 4,   // MediaPlayer4, "Intro.mid"
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays a WAV effect by file name ("intro.wav", "click.wav", ...), cutting the one playing.
  virtual void playEffect(std::string_view file) = 0;
  // Plays from the current position; a player at its end starts again from the beginning.
  virtual void play(MediaPlayer player) = 0;
  // Stops and keeps the position.
  virtual void stop(MediaPlayer player) = 0;
};

}  // namespace audio

// TunePlayer: one MIDI media player, a FluidSynth synthesizer with its own fluid_player.
// The player's clock is the synth's rendered samples, so a tune that is not rendered stands
// still: Stop keeps the position, Play goes on from it, and a tune at its end starts again.
// The players share one SoundFont, whose samples are loaded only for the instruments the tunes
// use, before any of them plays. Everything but creation and loading runs on the rendering
// thread.
#pragma once

#include <fluidsynth/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "audio/engine/stretch.h"

namespace audio {

class TunePlayer {
 public:
  // Frames over which a stopped tune fades out before its voices are silenced.
  static constexpr int kFadeFrames = 441;
  // Frames the synth still renders, unheard and with its player standing still, after the fade:
  // the reverb empties, so a resumed tune brings back no echo of where it stopped.
  static constexpr int kDrainFrames = 44100;

  TunePlayer(int sample_rate, const std::vector<std::uint8_t>& midi_file);
  ~TunePlayer();
  TunePlayer(const TunePlayer&) = delete;
  TunePlayer& operator=(const TunePlayer&) = delete;

  // False when FluidSynth could not take the file; such a player stays silent.
  bool valid() const { return player_ != nullptr; }
  // Loads a SoundFont into this player's synth, with the samples of this tune's instruments;
  // false when it does not load.
  bool loadSoundFont(const std::string& path);
  // Plays with the SoundFont another player loaded, and loads this tune's instruments into it.
  // The owner must outlive this player.
  void shareSoundFont(const TunePlayer& owner);

  void play();
  void stop();

  // Adds the next frames of this tune into interleaved stereo out, at the rate given at
  // creation; scratch holds 2 * frames.
  void mixInto(float* out, int frames, float* scratch);

  bool playing() const { return running_; }
  // Still rendering: playing, fading out, or letting its voices die away unheard.
  bool busy() const { return running_ || fading_ || drain_left_ > 0; }
  bool atEnd() const { return at_end_; }
  int tick() const;

 private:
  void markEnded();
  void silence();
  void pinInstruments(int font_id);
  // The player's events go to the synth through here: a note struck again ends the tails of
  // its earlier strokes.
  static int onMidiEvent(void* self, fluid_midi_event_t* event);
  // Gives the voices still sounding on this key a quick release.
  void shortenEarlierStrokes(int channel, int key);

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  fluid_sfont_t* borrowed_ = nullptr;  // the owner's SoundFont, handed back before deletion
  std::vector<std::pair<int, int>> instruments_;  // (bank, program) the tune uses
  int total_ticks_ = 0;
  bool audible_ = false;  // a SoundFont is loaded; without one the synth only keeps time
  bool running_ = false;
  bool at_end_ = false;
  bool fading_ = false;  // stopped, still rendering its fade-out
  int drain_left_ = 0;   // frames of unheard rendering left after the fade
  float gain_ = 0.0f;

  // The synth's output, stretched to the output rate.
  double step_ = 1.0;  // synth frames per output frame
  Stretch stretch_;
};

}  // namespace audio

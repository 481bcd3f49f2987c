#include "audio/engine/tune_player.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/engine/midi_programs.h"

namespace audio {
namespace {

// The tunes peak near 0.5 at this gain, which leaves room for an effect and a click on top.
constexpr double kSynthGain = 0.5;
// Voices per tune: room for the busiest bar of ours, so no voice is ever stolen (a stolen voice
// stops dead, with a click).
constexpr int kPolyphony = 64;
// The drum kit's release, in timecents added to the kit's own: a quarter as long. Our cymbals are
// struck again long before their tails die away; the overlapping tails were two thirds of all
// voices and of the work.
constexpr float kDrumReleaseChange = -2400.0f;
constexpr int kDrumChannel = 9;
// The release, in timecents, of a note's voices once the same key sounds again on its channel:
// the whole range in an eighth of a second. A real string or cymbal struck again does not go on
// ringing beside its new stroke, which covers the little left of the old one. Even shortened,
// the hi-hats' and the ride's tails under their next strokes, and the piano's under its next
// chord, were half of all voices of the first tune and as much of its synthesis.
constexpr float kStruckAgainRelease = -3600.0f;
// The synth renders at this rate at most, and its output is stretched to the device's. Most of
// the small SoundFont's samples are recordings at 22 kHz or less, so little is lost, and the
// synthesis, by far the engine's largest cost, shrinks by a quarter against 32 kHz.
constexpr int kSynthRate = 24000;

}  // namespace

TunePlayer::TunePlayer(int sample_rate, const std::vector<std::uint8_t>& midi_file)
    : step_(static_cast<double>(std::min(sample_rate, kSynthRate)) / sample_rate), stretch_(step_) {
  settings_ = new_fluid_settings();
  if (settings_ == nullptr) return;
  fluid_settings_setnum(settings_, "synth.sample-rate", std::min(sample_rate, kSynthRate));
  fluid_settings_setnum(settings_, "synth.gain", kSynthGain);
  fluid_settings_setint(settings_, "synth.polyphony", kPolyphony);
  // Only the instruments the tunes use are read into memory (a few megabytes rather than the
  // whole SoundFont), and they are read while loading, not when a tune first reaches them.
  fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings_, "synth.chorus.active", 0);
  fluid_settings_setint(settings_, "synth.reverb.active", 0);
  // Only the rendering thread touches the synth once it is built.
  fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
  // The player must count the synth's samples, never the wall clock.
  fluid_settings_setstr(settings_, "player.timing-source", "sample");
  // Each synth plays one tune, which sets up its own channels; a reset would also undo the
  // drum kit's shorter release.
  fluid_settings_setint(settings_, "player.reset-synth", 0);
  synth_ = new_fluid_synth(settings_);
  if (synth_ == nullptr) return;
  // Linear interpolation: indistinguishable in these tunes, and the music then costs about a
  // percent of one core.
  fluid_synth_set_interp_method(synth_, -1, FLUID_INTERP_LINEAR);
  fluid_synth_set_gen(synth_, kDrumChannel, GEN_VOLENVRELEASE, kDrumReleaseChange);
  instruments_ = midiPrograms(midi_file);
  player_ = new_fluid_player(synth_);
  if (player_ != nullptr)
    fluid_player_set_playback_callback(player_, &TunePlayer::onMidiEvent, this);
  if (player_ != nullptr &&
      fluid_player_add_mem(player_, midi_file.data(), midi_file.size()) != FLUID_OK) {
    delete_fluid_player(player_);
    player_ = nullptr;
  }
}

TunePlayer::~TunePlayer() {
  if (player_ != nullptr) delete_fluid_player(player_);
  if (borrowed_ != nullptr) fluid_synth_remove_sfont(synth_, borrowed_);
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
}

bool TunePlayer::loadSoundFont(const std::string& path) {
  if (synth_ == nullptr) return false;
  const int id = fluid_synth_sfload(synth_, path.c_str(), 1);
  if (id == FLUID_FAILED) return false;
  pinInstruments(id);
  audible_ = true;
  return true;
}

void TunePlayer::shareSoundFont(const TunePlayer& owner) {
  if (synth_ == nullptr || owner.synth_ == nullptr || !owner.audible_) return;
  fluid_sfont_t* font = fluid_synth_get_sfont(owner.synth_, 0);
  if (font == nullptr) return;
  const int id = fluid_synth_add_sfont(synth_, font);
  if (id == FLUID_FAILED) return;
  borrowed_ = font;
  pinInstruments(id);
  audible_ = true;
}

void TunePlayer::pinInstruments(int font_id) {
  // Pinned, a preset keeps its samples when a channel changes program, so the sound thread never
  // reads the file.
  // The piano and the standard kit are what every channel holds after a reset.
  fluid_synth_pin_preset(synth_, font_id, 0, 0);
  fluid_synth_pin_preset(synth_, font_id, 128, 0);
  for (const auto& [bank, program] : instruments_)
    fluid_synth_pin_preset(synth_, font_id, bank, program);
}

int TunePlayer::onMidiEvent(void* self, fluid_midi_event_t* event) {
  auto* tune = static_cast<TunePlayer*>(self);
  constexpr int kNoteOn = 0x90;
  if (fluid_midi_event_get_type(event) == kNoteOn && fluid_midi_event_get_velocity(event) > 0)
    tune->shortenEarlierStrokes(fluid_midi_event_get_channel(event),
                                fluid_midi_event_get_key(event));
  return fluid_synth_handle_midi_event(tune->synth_, event);
}

void TunePlayer::shortenEarlierStrokes(int channel, int key) {
  std::array<fluid_voice_t*, kPolyphony> voices{};
  fluid_synth_get_voicelist(synth_, voices.data(), kPolyphony, -1);
  // The channel's own change to the release (the drum kit's) is added to a voice's, so it is
  // taken out again.
  const double release =
      kStruckAgainRelease - fluid_synth_get_gen(synth_, channel, GEN_VOLENVRELEASE);
  for (fluid_voice_t* v : voices) {
    if (v == nullptr || fluid_voice_get_channel(v) != channel || fluid_voice_get_key(v) != key)
      continue;
    // Takes effect when the new note releases them, as the synth does to every earlier voice of
    // its key; the note's event also hands the change to the rendering.
    fluid_voice_gen_set(v, GEN_VOLENVRELEASE, static_cast<float>(release));
    fluid_voice_update_param(v, GEN_VOLENVRELEASE);
  }
}

void TunePlayer::play() {
  if (player_ == nullptr || running_) return;
  if (at_end_) {
    // One more pass through the file, from its first tick.
    fluid_player_set_loop(player_, 1);
    fluid_player_seek(player_, 0);
    at_end_ = false;
  }
  fluid_player_play(player_);
  running_ = true;
  fading_ = false;
  drain_left_ = 0;
}

void TunePlayer::stop() {
  if (!running_) return;
  fluid_player_stop(player_);
  running_ = false;
  fading_ = true;
}

int TunePlayer::tick() const {
  return player_ != nullptr ? fluid_player_get_current_tick(player_) : 0;
}

void TunePlayer::markEnded() {
  fluid_player_stop(player_);
  running_ = false;
  fading_ = true;
  at_end_ = true;
}

void TunePlayer::silence() {
  fading_ = false;
  gain_ = 0.0f;
  fluid_synth_all_sounds_off(synth_, -1);
  drain_left_ = kDrainFrames;
}

void TunePlayer::mixInto(float* out, int frames, float* scratch) {
  if (!running_ && !fading_ && drain_left_ == 0) return;
  if (!running_ && !fading_) {
    // Unheard, so no stretching: the synth's frames for this stretch of time, then the next
    // sound starts from silence.
    const int synth_frames = std::min(frames, static_cast<int>(std::ceil(frames * step_)));
    fluid_synth_write_float(synth_, synth_frames, scratch, 0, 2, scratch, 1, 2);
    drain_left_ = std::max(0, drain_left_ - frames);
    stretch_.clear();
    return;
  }
  constexpr float kStep = 1.0f / kFadeFrames;
  stretch_.mixInto(audible_ ? out : nullptr, frames, gain_, running_, kStep, [this](float* block) {
    fluid_synth_write_float(synth_, Stretch::kBlockFrames, block, 0, 2, block, 1, 2);
  });
  if (fading_ && gain_ <= 0.0f) {
    silence();
    return;
  }
  if (running_) {
    // The file is parsed on the first rendered block, so its length is known only then.
    if (total_ticks_ <= 0) total_ticks_ = fluid_player_get_total_ticks(player_);
    if ((total_ticks_ > 0 && tick() >= total_ticks_) ||
        fluid_player_get_status(player_) == FLUID_PLAYER_DONE)
      markEnded();
  }
}

}  // namespace audio

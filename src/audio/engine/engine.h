// Engine: the game's real sound. Three MIDI tunes through FluidSynth, the click player and one
// effect voice, mixed by render() into SDL's float stereo device. The game's thread only queues
// commands; a background thread opens the device and loads everything at start, and commands
// queued before that are applied once it is done. While nothing sounds the device's thread
// rests and costs nothing; the next command wakes it for the very next buffer.
// The music plays a device buffer late: each call's tune commands wait with its frames until
// the music is due, and then the music of two calls is mixed at once, each exactly as it would
// have been in its own call. FluidSynth's work, most of the engine's, then runs once every other
// wake-up with its voices and samples still in the caches. Clicks and effects are not delayed.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "audio/audio.h"
#include "audio/engine/clip.h"
#include "audio/engine/spsc_queue.h"

namespace audio {

struct EngineOptions {
  bool open_device = true;  // false: no device, the owner calls render() (tests, benchmarks)
  // 32 kHz: full-sounding tunes for about two thirds of the work of 44.1 kHz.
  int sample_rate = 32000;
  std::vector<std::filesystem::path> media_dirs;  // empty: defaultMediaDirs()
  std::vector<std::string> soundfonts;            // empty: defaultSoundFonts()
  // How late the music plays, in frames: one device buffer (Engine::kChunkFrames); 0 mixes it
  // in the call that asks for it.
  int music_lag_frames = 1024;
};

// What the background load found.
struct EngineReport {
  std::string soundfont;             // empty: the music is silent
  std::string driver;                // SDL's audio driver; empty without a device
  int device_frames = 0;             // frames of one device buffer
  std::vector<std::string> missing;  // media files not found or not readable
};

// What the device has done so far, for tests and benchmarks.
struct EngineStats {
  bool ready = false;                // the load is done
  bool resting = false;              // the device's thread waits for the next sound
  std::uint64_t device_blocks = 0;   // buffers the device asked for and got
  std::uint64_t audible_blocks = 0;  // those of them in which something sounded
  EngineReport report;               // meaningful once ready
};

class Engine final : public Audio {
 public:
  // Frames mixed at a time; the device asks for about this many.
  static constexpr int kChunkFrames = 1024;
  // Where the effects and the click sit in the mix. With the tunes peaking near 0.5, a tune, an
  // effect and a click at their loudest together stay just inside full scale.
  static constexpr float kEffectLevel = 0.4f;
  static constexpr float kClickLevel = 0.3f;

  explicit Engine(EngineOptions options = {});
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Called from one thread, the game's.
  void playEffect(std::string_view file) override;
  void play(MediaPlayer player) override;
  void stop(MediaPlayer player) override;

  // Mixes the next frames as interleaved stereo float. The device's callback calls it; without
  // a device, its owner does. Silence until the load is done.
  void render(float* out, int frames);
  // The device's callback: rests first while nothing sounds and nothing is asked, then renders.
  void renderForDevice(float* out, int frames);

  // Waits for the background load; true once it is done.
  bool waitUntilReady(std::chrono::milliseconds timeout) const;
  // What the load found; call after waitUntilReady returned true.
  const EngineReport& report() const { return report_; }
  int sampleRate() const { return options_.sample_rate; }
  EngineStats stats() const;

  // The rendering thread's view of a MIDI player, for tests: its tick (-1 before the load or
  // for the click player) and whether it is playing.
  int tuneTick(MediaPlayer player) const;
  bool tunePlaying(MediaPlayer player) const;

 private:
  struct Loaded;
  struct Command {
    enum Kind : std::uint8_t { Play, Stop, Effect } kind = Play;
    std::int8_t target = 0;  // the player's number, or the effect's index (-1: unknown file)
  };
  // One call of render whose music is not mixed yet: its frames and its tune commands.
  struct Call {
    int frames = 0;
    int tune_commands = 0;
  };

  void load();
  bool openDevice();
  void apply(Loaded& media, const Command& command);
  static bool forTune(const Command& command);
  void mixMusic(Loaded& media);
  void queue(const Command& command);
  void rest();

  EngineOptions options_;
  SpscQueue<Command, 1024> commands_;
  std::unique_ptr<Loaded> owned_;
  std::atomic<Loaded*> loaded_{nullptr};
  EngineReport report_;
  mutable std::mutex ready_mutex_;
  mutable std::condition_variable ready_changed_;
  bool ready_ = false;
  std::atomic<bool> cancel_{false};
  std::uint32_t device_ = 0;
  bool sdl_audio_ = false;

  // The device's rest: its thread waits here while nothing sounds, until a command comes.
  std::mutex rest_mutex_;
  std::condition_variable rest_changed_;
  std::atomic<bool> resting_{false};
  std::atomic<std::uint64_t> device_blocks_{0};
  std::atomic<std::uint64_t> audible_blocks_{0};

  // Rendering thread only.
  bool silent_ = true;          // after the last render nothing sounds or fades any more
  bool block_sounded_ = false;  // something sounded in the last render
  std::vector<float> scratch_;
  // The music's lane: the calls not mixed yet with their tune commands, oldest first, and the
  // music mixed and not yet played.
  std::vector<Call> calls_;
  std::vector<Command> tune_commands_;
  std::vector<float> music_;  // interleaved stereo, music_frames_ of it
  int music_frames_ = 0;
  int music_audible_ = 0;  // frames of music_ up to the end of the last that sounded
  Voice effect_;
  Voice effect_tail_;  // the effect just cut, fading out
  Voice click_;

  std::thread loader_;  // last: starts once everything above exists
};

}  // namespace audio

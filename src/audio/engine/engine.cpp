#include "audio/engine/engine.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "audio/engine/media_lookup.h"
#include "audio/engine/tune_player.h"

namespace audio {
namespace {

constexpr std::array<std::string_view, 3> kTuneFiles = {"Music.mid", "Music2.mid", "Intro.mid"};
constexpr std::string_view kClickFile = "Click.wav";
constexpr std::array<std::string_view, 4> kEffectFiles = {"intro.wav", "click.wav", "yes.wav",
                                                          "ok_hack.wav"};

// The tune slot of a media player, -1 for the click player.
int tuneSlot(MediaPlayer p) {
  switch (p) {
    case MediaPlayer::Music1:
      return 0;
    case MediaPlayer::Music2:
      return 1;
    case MediaPlayer::Intro:
      return 2;
    case MediaPlayer::Click:
      return -1;
  }
  return -1;
}

bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void deviceCallback(void* engine, Uint8* stream, int bytes) {
  static_cast<Engine*>(engine)->renderForDevice(reinterpret_cast<float*>(stream),
                                                bytes / static_cast<int>(2 * sizeof(float)));
}

// FluidSynth reports every candidate SoundFont that is not there and every instrument a font
// lacks; the engine says on its own one line what the player needs to know.
void quietFluidSynth() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
  });
}

// Without a sound card, ALSA prints a screenful of its own lines while SDL probes it; the engine
// says it in one line instead. SDL opens the same library later and inherits the handler.
void silentAlsaHandler(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
      set(silentAlsaHandler);
  }
}

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& s : items)
    out += (out.empty() ? "" : ", ") + s;
  return out;
}

}  // namespace

struct Engine::Loaded {
  std::array<std::unique_ptr<TunePlayer>, 3> tunes;
  TunePlayer* font_owner = nullptr;  // the tune whose synth loaded the shared SoundFont
  std::array<std::optional<Clip>, 4> effects;
  std::optional<Clip> click;

  Loaded() = default;
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;
  ~Loaded() {
    // The tunes that borrow the SoundFont hand it back before its owner goes.
    for (auto& t : tunes)
      if (t.get() != font_owner) t.reset();
  }

  bool sounding(const Voice& a, const Voice& b, const Voice& c) const {
    if (a.playing || b.playing || c.playing) return true;
    return std::any_of(tunes.begin(), tunes.end(), [](const auto& t) { return t && t->busy(); });
  }
};

Engine::Engine(EngineOptions options) : options_(std::move(options)), scratch_(2 * kChunkFrames) {
  // The lag starts as silence; room for it and for two calls of the device's size, so that the
  // sound thread does not allocate.
  music_frames_ = std::max(0, options_.music_lag_frames);
  music_.assign(2 * static_cast<std::size_t>(music_frames_ + 2 * kChunkFrames), 0.0f);
  calls_.reserve(16);
  tune_commands_.reserve(64);
  quietFluidSynth();
  loader_ = std::thread([this] {
    load();
    // SDL keeps per-thread data (its error text) that only its own threads free.
    SDL_TLSCleanup();
  });
}

Engine::~Engine() {
  cancel_ = true;
  {
    // A resting device's thread holds SDL's lock of the device, which closing it takes.
    std::lock_guard lock(rest_mutex_);
    rest_changed_.notify_all();
  }
  if (loader_.joinable()) loader_.join();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (sdl_audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Engine::playEffect(std::string_view file) {
  std::int8_t index = -1;
  for (std::size_t i = 0; i < kEffectFiles.size(); ++i)
    if (sameName(file, kEffectFiles[i])) index = static_cast<std::int8_t>(i);
  queue({Command::Effect, index});
}

void Engine::play(MediaPlayer player) {
  queue({Command::Play, static_cast<std::int8_t>(player)});
}

void Engine::stop(MediaPlayer player) {
  queue({Command::Stop, static_cast<std::int8_t>(player)});
}

void Engine::queue(const Command& command) {
  commands_.push(command);
  // Either the device's thread sees the command before it rests, or this sees it resting.
  std::atomic_thread_fence(std::memory_order_seq_cst);
  if (resting_.load()) {
    std::lock_guard lock(rest_mutex_);
    rest_changed_.notify_one();
  }
}

void Engine::rest() {
  std::unique_lock lock(rest_mutex_);
  resting_.store(true);
  std::atomic_thread_fence(std::memory_order_seq_cst);
  rest_changed_.wait(lock, [this] { return !commands_.empty() || cancel_; });
  resting_.store(false);
}

void Engine::renderForDevice(float* out, int frames) {
  // The buffer before the rest was silence, and what follows it starts from silence, so the
  // device's stall is not heard; the click or effect that ends it comes in this very buffer,
  // music in the next.
  if (silent_ && commands_.empty() && !cancel_) rest();
  render(out, frames);
  device_blocks_.fetch_add(1, std::memory_order_relaxed);
  if (block_sounded_) audible_blocks_.fetch_add(1, std::memory_order_relaxed);
}

EngineStats Engine::stats() const {
  EngineStats s;
  {
    std::lock_guard lock(ready_mutex_);
    s.ready = ready_;
  }
  if (s.ready) s.report = report_;
  s.resting = resting_.load();
  s.device_blocks = device_blocks_.load(std::memory_order_relaxed);
  s.audible_blocks = audible_blocks_.load(std::memory_order_relaxed);
  return s;
}

bool Engine::waitUntilReady(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(ready_mutex_);
  return ready_changed_.wait_for(lock, timeout, [this] { return ready_; });
}

int Engine::tuneTick(MediaPlayer player) const {
  const Loaded* media = loaded_.load(std::memory_order_acquire);
  const int slot = tuneSlot(player);
  if (media == nullptr || slot < 0 || !media->tunes[static_cast<std::size_t>(slot)]) return -1;
  return media->tunes[static_cast<std::size_t>(slot)]->tick();
}

bool Engine::tunePlaying(MediaPlayer player) const {
  const Loaded* media = loaded_.load(std::memory_order_acquire);
  const int slot = tuneSlot(player);
  if (media == nullptr || slot < 0 || !media->tunes[static_cast<std::size_t>(slot)]) return false;
  return media->tunes[static_cast<std::size_t>(slot)]->playing();
}

bool Engine::openDevice() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  quietAlsa();
  std::string why;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt == 1) {
      // Same game, no sound: the dummy driver consumes the output at the real pace.
      std::fprintf(stderr, "audio: no sound device (%s); playing silently\n", why.c_str());
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (attempt == 1) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) {
      why = SDL_GetError();
      continue;
    }
    SDL_AudioSpec want{};
    want.freq = options_.sample_rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kChunkFrames;
    want.callback = deviceCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0) {
      sdl_audio_ = true;
      report_.driver = SDL_GetCurrentAudioDriver();
      report_.device_frames = have.samples;
      SDL_PauseAudioDevice(device_, 0);
      return true;
    }
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  std::fprintf(stderr, "audio: no audio output at all (%s)\n", why.c_str());
  return false;
}

void Engine::load() {
  if (options_.open_device) openDevice();
  auto media = std::make_unique<Loaded>();
  const auto dirs = options_.media_dirs.empty() ? defaultMediaDirs() : options_.media_dirs;

  for (std::size_t i = 0; i < kTuneFiles.size(); ++i) {
    const auto path = findMedia(kTuneFiles[i], dirs);
    const auto bytes = path ? readFile(*path) : std::vector<std::uint8_t>{};
    auto tune = bytes.size() >= 14 && std::equal(bytes.begin(), bytes.begin() + 4, "MThd")
                    ? std::make_unique<TunePlayer>(options_.sample_rate, bytes)
                    : nullptr;
    if (tune && tune->valid())
      media->tunes[i] = std::move(tune);
    else
      report_.missing.emplace_back(kTuneFiles[i]);
  }

  // One SoundFont for all three synths, loaded once.
  TunePlayer* first = nullptr;
  for (auto& t : media->tunes)
    if (t && first == nullptr) first = t.get();
  if (first != nullptr) {
    const auto fonts = options_.soundfonts.empty() ? defaultSoundFonts() : options_.soundfonts;
    for (const auto& font : fonts) {
      if (cancel_) return;
      if (fluid_is_soundfont(font.c_str()) && first->loadSoundFont(font)) {
        report_.soundfont = font;
        media->font_owner = first;
        break;
      }
    }
    if (report_.soundfont.empty()) {
      std::fprintf(stderr,
                   "audio: no General MIDI SoundFont found, so the music is silent; install "
                   "fluid-soundfont-gm or point TYLVAREN_SOUNDFONT at an .sf2 file\n");
    } else {
      for (auto& t : media->tunes)
        if (t && t.get() != first) t->shareSoundFont(*first);
    }
  }

  std::string why;
  for (std::size_t i = 0; i <= kEffectFiles.size(); ++i) {
    if (cancel_) return;
    const std::string_view name = i < kEffectFiles.size() ? kEffectFiles[i] : kClickFile;
    const auto path = findMedia(name, dirs);
    std::optional<Clip> clip = path ? loadClip(*path, options_.sample_rate, why) : std::nullopt;
    if (!clip) report_.missing.emplace_back(name);
    (i < kEffectFiles.size() ? media->effects[i] : media->click) = std::move(clip);
  }

  if (!report_.missing.empty()) {
    std::string where;
    for (const auto& d : dirs)
      where += (where.empty() ? "" : ", ") + d.string();
    std::fprintf(stderr, "audio: missing or unreadable: %s (looked in %s)\n",
                 joined(report_.missing).c_str(), where.c_str());
  }

  owned_ = std::move(media);
  loaded_.store(owned_.get(), std::memory_order_release);
  {
    std::lock_guard lock(ready_mutex_);
    ready_ = true;
  }
  ready_changed_.notify_all();
}

void Engine::apply(Loaded& media, const Command& command) {
  if (command.kind == Command::Effect) {
    // One effect voice: the new effect cuts the one still playing.
    if (effect_.playing) {
      effect_tail_ = effect_;
      effect_tail_.fadeOut();
    }
    const auto i = static_cast<std::size_t>(command.target);
    effect_.start(command.target >= 0 && media.effects[i] ? &*media.effects[i] : nullptr,
                  kEffectLevel);
    return;
  }
  const auto player = static_cast<MediaPlayer>(command.target);
  if (player == MediaPlayer::Click) {
    if (!media.click) return;
    if (command.kind == Command::Stop) {
      click_.playing = false;
    } else if (!click_.playing) {
      if (click_.clip == nullptr || click_.atEnd()) click_.start(&*media.click, kClickLevel);
      click_.playing = true;
    }
    return;
  }
  const int slot = tuneSlot(player);
  TunePlayer* tune = slot >= 0 ? media.tunes[static_cast<std::size_t>(slot)].get() : nullptr;
  if (tune == nullptr) return;
  if (command.kind == Command::Play)
    tune->play();
  else
    tune->stop();
}

bool Engine::forTune(const Command& command) {
  return command.kind != Command::Effect &&
         static_cast<MediaPlayer>(command.target) != MediaPlayer::Click;
}

void Engine::mixMusic(Loaded& media) {
  std::size_t next = 0;
  for (const Call& call : calls_) {
    for (int k = 0; k < call.tune_commands; ++k)
      apply(media, tune_commands_[next++]);
    const auto needed = 2 * static_cast<std::size_t>(music_frames_ + call.frames);
    if (music_.size() < needed) music_.resize(needed);
    float* music = music_.data() + 2 * music_frames_;
    std::fill_n(music, 2 * call.frames, 0.0f);
    const auto busy = [&media] {
      return std::any_of(media.tunes.begin(), media.tunes.end(),
                         [](const auto& t) { return t && t->busy(); });
    };
    const bool sounded = busy();
    // In the pieces the call itself would have mixed.
    for (int done = 0; done < call.frames;) {
      const int n = std::min(call.frames - done, kChunkFrames);
      for (auto& tune : media.tunes)
        if (tune) tune->mixInto(music + 2 * done, n, scratch_.data());
      done += n;
    }
    music_frames_ += call.frames;
    if (sounded || busy()) music_audible_ = music_frames_;
  }
  calls_.clear();
  tune_commands_.clear();
}

void Engine::render(float* out, int frames) {
  std::fill_n(out, 2 * frames, 0.0f);
  Loaded* media = loaded_.load(std::memory_order_acquire);
  if (media == nullptr) {
    silent_ = true;
    block_sounded_ = false;
    return;
  }
  Call call{frames, 0};
  for (Command c; commands_.pop(c);) {
    if (forTune(c)) {
      tune_commands_.push_back(c);
      ++call.tune_commands;
    } else {
      apply(*media, c);
    }
  }
  calls_.push_back(call);
  // The music due now, mixed with that of the calls since, once what was mixed ahead is used up.
  if (music_frames_ < frames) mixMusic(*media);
  std::copy_n(music_.begin(), 2 * frames, out);
  std::copy(music_.begin() + 2 * frames, music_.begin() + 2 * music_frames_, music_.begin());
  music_frames_ -= frames;
  const bool music_heard = music_audible_ > 0;
  music_audible_ = std::max(0, music_audible_ - frames);

  const bool sounded = media->sounding(effect_, effect_tail_, click_);
  for (int done = 0; done < frames;) {
    const int n = std::min(frames - done, kChunkFrames);
    float* chunk = out + 2 * done;
    effect_tail_.mixInto(chunk, n);
    effect_.mixInto(chunk, n);
    click_.mixInto(chunk, n);
    done += n;
  }
  // Music still to play, or tune commands still to apply, keep the device going.
  silent_ = !media->sounding(effect_, effect_tail_, click_) && music_audible_ == 0 &&
            tune_commands_.empty();
  block_sounded_ = sounded || music_heard || !silent_;
  // The last guard only: the levels above keep ordinary play inside full scale.
  for (int i = 0; i < 2 * frames; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace audio

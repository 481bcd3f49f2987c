/*
 * Loads the sound module on a thread of its own and passes the engine it creates to the GUI
 * thread. Until adopt has taken the engine, requests wait in pending_; from then on they go
 * straight to it. The loader writes only loaded_ and module_, under the mutex, while engine_ and
 * pending_ belong to the GUI thread and need no lock.
 */
#include "app/late_audio.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace app {

void prepareSoundLibraries() {
  ::setenv("OMP_WAIT_POLICY", "PASSIVE", 0);
  ::setenv("OMP_NUM_THREADS", "1", 0);
}

LateAudio::~LateAudio() {
  // The thread uses this object's members, so it must end before they are destroyed; a load under
  // way is waited for, not cancelled.
  if (loader_.joinable()) loader_.join();
}

std::string soundModulePath() {
  const QString bin = QCoreApplication::applicationDirPath();
  const bool uninstalled = QFileInfo::exists(bin + "/CMakeCache.txt");
  const QString dir = uninstalled ? bin : bin + "/" TYLVAREN_MODULE_FROM_BIN;
  return QDir::cleanPath(dir + "/libtylvaren_sound.so").toStdString();
}

void LateAudio::load(std::string path) {
  // When the module is not there, dlerror says so.
  loader_ = std::thread([this, path = std::move(path)] {
    // RTLD_NOW makes a missing symbol fail here, where it can be reported, rather than at some
    // later call.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Create = audio::Audio* (*)();
    auto create =
        module ? reinterpret_cast<Create>(dlsym(module, "tylvaren_sound_create")) : nullptr;
    if (!create) {
      std::fprintf(stderr, "tylvaren: no sound: %s\n", module ? "bad sound module" : dlerror());
      return;
    }
    {
      std::lock_guard lock(mutex_);
      loaded_.reset(create());
      module_ = module;
    }
    QMetaObject::invokeMethod(
        &context_, [this] { adopt(); }, Qt::QueuedConnection);
  });
}

void LateAudio::adopt() {
  {
    std::lock_guard lock(mutex_);
    engine_ = std::move(loaded_);
  }
  if (!engine_) return;
  // Oldest first, so a Play followed by a Stop leaves the player stopped.
  for (const Command& c : pending_) {
    switch (c.kind) {
      case Command::Effect:
        engine_->playEffect(c.file);
        break;
      case Command::Play:
        engine_->play(c.player);
        break;
      case Command::Stop:
        engine_->stop(c.player);
        break;
    }
  }
  pending_.clear();
}

std::optional<audio::EngineStats> LateAudio::stats() const {
  if (!engine_) return std::nullopt;
  using Stats = void (*)(const audio::Audio*, audio::EngineStats*);
  // Reading module_ without the lock is fine here: engine_ is set only after adopt has held the
  // mutex the loader wrote it under.
  auto get = reinterpret_cast<Stats>(dlsym(module_, "tylvaren_sound_stats"));
  if (get == nullptr) return std::nullopt;
  audio::EngineStats s;
  get(engine_.get(), &s);
  return s;
}

void LateAudio::playEffect(std::string_view file) {
  if (engine_) return engine_->playEffect(file);
  // A new effect cuts the one before: only the last one still waiting matters.
  std::erase_if(pending_, [](const Command& c) { return c.kind == Command::Effect; });
  // Appended after the erase, so the effect also comes behind the plays and stops already waiting.
  // Click only fills the field; adopt does not read it for an effect.
  pending_.push_back({Command::Effect, std::string(file), audio::MediaPlayer::Click});
}

void LateAudio::play(audio::MediaPlayer player) {
  if (engine_) return engine_->play(player);
  pending_.push_back({Command::Play, {}, player});
}

void LateAudio::stop(audio::MediaPlayer player) {
  if (engine_) return engine_->stop(player);
  pending_.push_back({Command::Stop, {}, player});
}

}  // namespace app

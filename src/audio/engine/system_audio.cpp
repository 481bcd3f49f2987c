/*
 * Builds an Engine with its default options as the game's Audio.
 */
#include "audio/engine/system_audio.h"

#include "audio/engine/engine.h"

namespace audio {

std::unique_ptr<Audio> createSystemAudio() {
  return std::make_unique<Engine>();
}

}  // namespace audio

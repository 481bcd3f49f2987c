// The game's real sound, for the program to create once at start.
#pragma once

#include <memory>

#include "audio/audio.h"

namespace audio {

// Returns at once: the device opens and the media load on a background thread. Without a sound
// device, a SoundFont or the media files it still works, silently where it must, and says why
// on stderr.
std::unique_ptr<Audio> createSystemAudio();

}  // namespace audio

// The sound engine as a module the program loads after its first frame, so that the libraries
// behind it (SDL, FluidSynth and theirs) cost nothing on the way to the start screen.
#include "audio/engine/engine.h"
#include "audio/engine/system_audio.h"

extern "C" __attribute__((visibility("default"))) audio::Audio* tylvaren_sound_create() {
  return audio::createSystemAudio().release();
}

// What the engine made by tylvaren_sound_create has done, for the benchmarks.
extern "C" __attribute__((visibility("default"))) void tylvaren_sound_stats(
    const audio::Audio* sound, audio::EngineStats* out) {
  *out = static_cast<const audio::Engine*>(sound)->stats();
}

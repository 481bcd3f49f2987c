// The sound engine as a module the program loads after its first frame, so that the libraries
// behind it (SDL, FluidSynth and theirs) cost nothing on the way to the start screen.
#include "audio/engine/system_audio.h"

extern "C" __attribute__((visibility("default"))) audio::Audio* tylvaren_sound_create() {
  return audio::createSystemAudio().release();
}

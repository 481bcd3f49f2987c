/*
 * Decodes a WAV file into stereo floats and mixes playings of it into an output buffer. A Voice
 * only points at its Clip, which must therefore outlive the playing. After start, each mixInto
 * call carries on from the last position until the clip ends or a fade reaches zero.
 */
#include "audio/engine/clip.h"

#include <SDL.h>

#include <algorithm>

namespace audio {

std::optional<Clip> loadClip(const std::filesystem::path& file, int sample_rate,
                             std::string& error) {
  SDL_AudioSpec source{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &source, &data, &length) == nullptr) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_AudioStream* stream =
      SDL_NewAudioStream(source.format, source.channels, source.freq, AUDIO_F32SYS, 2, sample_rate);
  std::optional<Clip> clip;
  if (stream != nullptr && SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    clip.emplace();
    clip->samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) /
                         sizeof(float));
    const int got = SDL_AudioStreamGet(stream, clip->samples.data(),
                                       static_cast<int>(clip->samples.size() * sizeof(float)));
    // Keeps whole stereo frames only: 28 bytes are 7 floats, and 7 / 2 * 2 leaves 6. A failed read
    // counts as 0 bytes and gives an empty clip.
    clip->samples.resize(static_cast<std::size_t>(std::max(got, 0)) / sizeof(float) / 2 * 2);
  } else {
    error = SDL_GetError();
  }
  if (stream != nullptr) SDL_FreeAudioStream(stream);
  SDL_FreeWAV(data);
  return clip;
}

void Voice::start(const Clip* c, float at_level) {
  clip = c;
  level = at_level;
  position = 0;
  playing = c != nullptr;
  gain = 1.0f;
  fade_step = 0.0f;
}

void Voice::mixInto(float* out, int frames) {
  if (!playing) return;
  const std::size_t end = clip->frames();
  for (int i = 0; i < frames; ++i) {
    if (position >= end) {
      playing = false;
      return;
    }
    if (fade_step > 0.0f) {
      // Lowered before the frame is mixed: from a gain of 1 in steps of 1/128, the first faded
      // frame plays at 127/128 and the 128th ends the voice.
      gain -= fade_step;
      if (gain <= 0.0f) {
        playing = false;
        return;
      }
    }
    const float g = gain * level;
    out[2 * i] += clip->samples[2 * position] * g;
    out[2 * i + 1] += clip->samples[2 * position + 1] * g;
    ++position;
  }
}

}  // namespace audio

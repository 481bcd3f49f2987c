// Our own tunes and sound effects: the eight media files the game plays, made by code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "song.h"

namespace media {

inline constexpr int kEffectRate = 44100;

// The three tunes: tune 1 ("Music.mid"), tune 2 ("Music2.mid"), the start screen's ("Intro.mid").
Song tuneOne();
Song tuneTwo();
Song tuneIntro();

// The effects as mono samples in [-1, 1] at kEffectRate.
std::vector<float> clickSound();      // a short dry click
std::vector<float> introJingle();     // the start-up jingle
std::vector<float> yesChime();        // a short affirmative chime
std::vector<float> successFanfare();  // a bright fanfare for a success

// A 16-bit PCM mono WAV file.
std::vector<std::uint8_t> writeWav(const std::vector<float>& samples, int rate);

struct MediaFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// Every file, under the name the game asks for ("Click.wav" and "click.wav" both exist).
std::vector<MediaFile> allMediaFiles();

}  // namespace media

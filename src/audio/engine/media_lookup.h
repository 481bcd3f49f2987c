// Where the engine finds its media files and its General MIDI SoundFont.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

// The working directory, the program's own directory, then the installation's data folder found
// from it (<program dir>/../share/tylvaren by default).
std::vector<std::filesystem::path> defaultMediaDirs();

// The first folder holding the file: its exact name first, then the same name in other
// letter case (so "Click.wav" and "click.wav" find each other).
std::optional<std::filesystem::path> findMedia(std::string_view name,
                                               const std::vector<std::filesystem::path>& dirs);

// SoundFonts to try, best first: $TYLVAREN_SOUNDFONT, the small TimGM6mb set, FluidSynth's
// synth.default-soundfont, then the other General MIDI fonts Debian installs.
std::vector<std::string> defaultSoundFonts();

}  // namespace audio

/*
 * Builds the ordered lists of places to look for media files and SoundFonts, and searches folders
 * for one file. The order is the priority, since findMedia returns the first hit. The SoundFont
 * paths are not checked against the disk, so an entry may not exist.
 */
#include "audio/engine/media_lookup.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace audio {
namespace {

// Taking each byte as unsigned char keeps those above 127 from reaching tolower as negative
// values, which it does not accept.
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

std::vector<std::filesystem::path> defaultMediaDirs() {
  std::vector<std::filesystem::path> dirs;
  std::error_code ec;
  auto cwd = std::filesystem::current_path(ec);
  if (!ec) dirs.push_back(cwd);
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    dirs.push_back(exe.parent_path());
    // The path is tidied as text, without touching the disk: /usr/bin with ../share/tylvaren gives
    // /usr/share/tylvaren.
    dirs.push_back((exe.parent_path() / TYLVAREN_DATA_FROM_BIN).lexically_normal());
  }
  return dirs;
}

std::optional<std::filesystem::path> findMedia(std::string_view name,
                                               const std::vector<std::filesystem::path>& dirs) {
  const std::string wanted = lower(name);
  for (const auto& dir : dirs) {
    std::error_code ec;
    const auto exact = dir / std::string(name);
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    // A folder that cannot be opened sets ec and is passed over. This scan runs before the next
    // folder is tried, so another letter case here wins over the exact name further on.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
      if (lower(it->path().filename().string()) == wanted && it->is_regular_file(ec))
        return it->path();
  }
  return std::nullopt;
}

std::vector<std::string> defaultSoundFonts() {
  std::vector<std::string> fonts;
  if (const char* env = std::getenv("TYLVAREN_SOUNDFONT"); env != nullptr && *env != '\0')
    fonts.emplace_back(env);
  // The small General MIDI set first: the instruments of our tunes take about 6 MB of it, where
  // the large sets (FluidSynth's usual default) take 30 MB and more for the same instruments.
  fonts.emplace_back("/usr/share/sounds/sf2/TimGM6mb.sf2");
  if (fluid_settings_t* settings = new_fluid_settings()) {
    char* path = nullptr;
    if (fluid_settings_dupstr(settings, "synth.default-soundfont", &path) == FLUID_OK && path) {
      if (*path != '\0') fonts.emplace_back(path);
      // The list has its own copy by now; the string from dupstr is the caller's to free.
      fluid_free(path);
    }
    delete_fluid_settings(settings);
  }
  for (const char* path :
       {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
    fonts.emplace_back(path);
  return fonts;
}

}  // namespace audio

/*
 * Gives a test its own scratch folder on disk, filled with chosen bytes or with the game's media,
 * one file of which can be given other contents.
 */
#include "audio/support.h"

#include <unistd.h>

#include <fstream>

#include "media.h"

namespace audio_test {

TempDir::TempDir(const std::string& tag) {
  static int counter = 0;
  path_ =
      std::filesystem::temp_directory_path() /
      ("tylvaren_audio_" + tag + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
  // A process id can recur, so leftovers under the same name are cleared first.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void TempDir::writeMediaWith(const std::string& name,
                             const std::vector<std::uint8_t>& bytes) const {
  for (const auto& f : media::allMediaFiles())
    write(f.name, f.name == name ? bytes : f.bytes);
}

}  // namespace audio_test

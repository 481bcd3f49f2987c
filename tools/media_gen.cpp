// Writes our tunes and sound effects into a folder: media_gen <folder>.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "media.h"

// Returns 0 when every file is written, 2 for a wrong number of arguments and 1 for a failure. The
// first file that fails ends the run; those written before it stay in the folder.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    // Makes missing parent folders too and accepts a folder that already exists; a failure throws
    // and ends in the catch below.
    std::filesystem::create_directories(dir);
    for (const media::MediaFile& f : media::allMediaFiles()) {
      const auto path = dir / f.name;
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(f.bytes.data()),
                static_cast<std::streamsize>(f.bytes.size()));
      if (!out) {
        std::fprintf(stderr, "media_gen: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "media_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}

/*
 * Sorts the command line into the program's own options and the arguments left for Qt, and plays a
 * recorded game back without a window. parseOptions reports misuse only through the error field,
 * so a caller must look there before using the other fields. runReplay feeds the file's text
 * through the parser to replayGame and turns the outcome into an exit status: 2 when the replay
 * cannot start, 1 when it diverges or its save cannot be written, 0 otherwise.
 */
#include "app/command_line.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "game/replay_game.h"
#include "ui/replay/replay_format.h"

namespace app {

Options parseOptions(int argc, char** argv, const char* recordFromEnvironment) {
  Options o;
  // Set before the arguments are read, so that a --record among them replaces it.
  if (recordFromEnvironment) o.record = recordFromEnvironment;
  if (argc > 0) o.rest.push_back(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string* value = nullptr;
    if (arg == "--record") value = &o.record;
    if (arg == "--replay") value = &o.replay;
    if (arg == "--save-to") value = &o.saveTo;
    if (arg == "--files") value = &o.files;
    if (!value) {
      o.rest.push_back(argv[i]);
      continue;
    }
    // An empty value counts as a missing one, but a value may look like an option: "--record
    // --replay" records to a file named "--replay".
    if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
      o.error = std::string(arg) + " needs a file name";
      return o;
    }
    *value = argv[++i];
  }
  if (o.replay.empty() && (!o.saveTo.empty() || !o.files.empty())) {
    o.error = "--save-to and --files go with --replay";
  }
  // Ends the array the way argv ends; it is no argument, so the count for Qt is size() - 1.
  o.rest.push_back(nullptr);
  return o;
}

namespace {

// A folder of the replay's own in the system's temporary folder, gone when the replay is.
struct TempFolder {
  std::string path;
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tylvaren-replay-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place. If it fails, path stays empty, which the
    // destructor and runReplay both test for.
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

int runReplay(const Options& o) {
  std::ifstream in(o.replay, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "tylvaren: cannot read %s: %s\n", o.replay.c_str(), std::strerror(errno));
    return 2;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  ui::replay::Parsed parsed = ui::replay::parse(text);
  if (parsed.error) {
    std::fprintf(stderr, "tylvaren: %s:%d: refused: %s\n", o.replay.c_str(), parsed.error->line,
                 parsed.error->message.c_str());
    return 2;
  }
  TempFolder temp;
  std::string files = o.files;
  if (files.empty()) {
    files = temp.path;
  } else {
    std::error_code ec;
    // The error is not looked at here, because the is_directory test below decides for both kinds
    // of folder.
    std::filesystem::create_directories(files, ec);
  }
  if (files.empty() || !std::filesystem::is_directory(files)) {
    std::fprintf(stderr, "tylvaren: no folder for the replay's files\n");
    return 2;
  }
  const game::ReplayResult result = game::replayGame(std::move(parsed.entries), files);
  if (result.stop) {
    std::fprintf(stderr, "tylvaren: %s: the replay diverged at %s\n", o.replay.c_str(),
                 result.stop->message().c_str());
    return 1;
  }
  if (!o.saveTo.empty()) {
    if (result.saveFile.empty()) {
      std::fprintf(stderr, "tylvaren: the final game cannot be written as a save file\n");
      return 1;
    }
    std::ofstream out(o.saveTo, std::ios::binary | std::ios::trunc);
    out << result.saveFile;
    // Closing flushes what is still buffered, so a write that fails only now is caught by the test
    // below.
    out.close();
    if (!out) {
      std::fprintf(stderr, "tylvaren: cannot write %s: %s\n", o.saveTo.c_str(),
                   std::strerror(errno));
      return 1;
    }
    return 0;
  }
  for (const std::string& line : result.lines)
    std::printf("%s\n", line.c_str());
  return 0;
}

}  // namespace app

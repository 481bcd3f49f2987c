// Recorder: writes a replay as the game is played, one line per event or answer. By default
// each line is on its way to the disk before the game goes on, so that a crash keeps
// everything up to it; a program that plays millions of events (the soak) may buffer instead.
#pragma once

#include <cstdio>
#include <string>

#include "ui/model/journal.h"
#include "ui/replay/replay_format.h"

namespace ui::replay {

class Recorder : public Journal {
 public:
  enum class Flush { EveryLine, Buffered };
  // Creates (or replaces) the file and writes the header; see ok() and error().
  explicit Recorder(const std::string& path, Flush flush = Flush::EveryLine);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // False once the file could not be created or a line could not be written.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  // Lines written, the header included.
  long lines() const { return lines_; }
  // Writes out what is buffered and closes the file; later events are not recorded.
  void finish();

  void event(const JournalEvent& e) override;
  MessageResult messageAnswer(std::string_view text, MessageResult given) override;
  std::optional<std::string> fileAnswer(FileQuestion question,
                                        std::optional<std::string> given) override;
  Point cursorAnswer(Point given) override;
  std::uint64_t seedAnswer(std::uint64_t given) override;

 private:
  void write(const Entry& e);
  void writeLine(const std::string& line);

  std::string path_;
  std::FILE* out_ = nullptr;
  Flush flush_;
  long lines_ = 0;
  std::string error_;
};

}  // namespace ui::replay

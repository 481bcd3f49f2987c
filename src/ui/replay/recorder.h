// Recorder: writes a replay as the game is played, one line per event or answer. The lines go
// into the file's end mapped in memory, so each is in the file the moment it is written, a crash
// of the program included, and costs no system call: at idle the clock's lines cost nothing one
// can measure. A file cut short by a crash ends in zero bytes, which a replay reads as its end.
#pragma once

#include <cstddef>
#include <string>

#include "ui/model/journal.h"
#include "ui/replay/replay_format.h"

namespace ui::replay {

class Recorder : public Journal {
 public:
  // Creates (or replaces) the file and writes the header; see ok() and error().
  explicit Recorder(const std::string& path);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // False once the file could not be created or a line could not be written.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  // Lines written, the header included.
  long lines() const { return lines_; }
  // Gives the file its final length and closes it; later events are not recorded.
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
  bool grow(std::size_t needed);
  void fail(const char* step);

  std::string path_;
  int fd_ = -1;
  char* map_ = nullptr;   // the file from base_ to capacity_
  std::size_t base_ = 0;  // where the mapping starts, a whole number of pages in
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  long lines_ = 0;
  std::string error_;
};

}  // namespace ui::replay

// Reading and writing whole save files. A write goes to a temporary file in the same folder,
// every step checked, and replaces the old file only once the new one is safely on disk; a
// read takes at most a bounded number of bytes. Nothing else in the game touches files.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace save {

// The system calls a write and a read make, behind one interface so that tests can make any
// of them fail. Each returns what its POSIX namesake returns and leaves errno set.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
  virtual ssize_t read(int fd, void* data, std::size_t size) = 0;
  virtual int fsync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  virtual int unlink(const char* path) = 0;
};

// The real one.
FileSystem& systemFileSystem();

// What went wrong: the step and the platform's own text for the error.
struct IoError {
  std::string step;        // "создание файла", "запись", ...
  int code = 0;            // errno
  std::string systemText;  // strerror(code)
  // The new file already stands in the old one's place, only its folder entry may not have
  // reached the disk.
  bool replaced = false;
};

// Writes `bytes` as the file `path`: the previous file stays byte for byte unless the new
// one is complete and synced. The temporary file is removed after any failure.
std::optional<IoError> writeFileSafely(const std::string& path, std::string_view bytes,
                                       FileSystem& fs = systemFileSystem());

struct ReadResult {
  std::string bytes;
  bool tooLarge = false;  // the file holds more than the limit; `bytes` is then incomplete
  std::optional<IoError> error;
};

// Reads up to `limit` bytes of `path`; more than that marks the file as too large.
ReadResult readFileLimited(const std::string& path, std::size_t limit,
                           FileSystem& fs = systemFileSystem());

// The folder of a path ("." for a bare name).
std::string folderOf(const std::string& path);

}  // namespace save

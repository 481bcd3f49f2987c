// Reading and writing whole save files. A write goes to a temporary file in the same folder,
// every step checked, and replaces the old file only once the new one is safely on disk; a
// read takes at most a bounded number of bytes. Nothing else in the game touches files.
//
// The temporary is the hidden ".tylvaren-PID-N.tmp" beside the file written, whatever that
// file's name (so a name of the longest length the system allows still saves). It is removed
// after any failure; one that a crash left behind is removed by the next save into that
// folder once the game that made it no longer runs.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  virtual int lstat(const char* path, struct stat* st) = 0;
  virtual ssize_t readlink(const char* path, char* buffer, std::size_t size) = 0;
  virtual int access(const char* path, int mode) = 0;
  virtual int fchmod(int fd, mode_t mode) = 0;
  virtual int fchown(int fd, uid_t owner, gid_t group) = 0;
  // The names in a folder; false when it cannot be read.
  virtual bool listFolder(const char* path, std::vector<std::string>& names) = 0;
};

// The real one.
FileSystem& systemFileSystem();

// What went wrong: the step and the platform's own text for the error.
struct IoError {
  std::string step;        // "создание файла", "запись", ...
  int code = 0;            // errno
  std::string systemText;  // strerror(code)
  std::string reason;      // the common causes said in Russian, else the system's own text
  // The new file already stands in the old one's place, only its folder entry may not have
  // reached the disk.
  bool replaced = false;
};

// What an error code means for the player: the common causes in Russian, the system's own
// text for the rest. `writing` tells a missing folder from a missing file.
std::string errorReason(int code, bool writing);

// Writes `bytes` as the file `path`: the previous file stays byte for byte unless the new
// one is complete and synced. A symbolic link is written through: its target gets the new
// content. An existing file keeps its permissions (and its owner, where the system lets us);
// one that may not be written is refused, as a read-only file should be.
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

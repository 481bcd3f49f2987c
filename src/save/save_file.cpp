#include "save/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace save {

namespace {

class PosixFileSystem : public FileSystem {
 public:
  int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    return ::write(fd, data, size);
  }
  ssize_t read(int fd, void* data, std::size_t size) override { return ::read(fd, data, size); }
  int fsync(int fd) override { return ::fsync(fd); }
  int close(int fd) override { return ::close(fd); }
  int rename(const char* from, const char* to) override { return std::rename(from, to); }
  int unlink(const char* path) override { return ::unlink(path); }
};

IoError errorOf(std::string step, int code) {
  return {std::move(step), code, std::strerror(code)};
}

// Writes everything, going on after a short write; a write of zero bytes counts as a full disk.
bool writeAll(FileSystem& fs, int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = fs.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Creates the temporary file beside the target under a name nobody else uses.
int createTemporary(FileSystem& fs, const std::string& path, std::string& tempPath) {
  for (int attempt = 0;; ++attempt) {
    tempPath = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = fs.open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt == 99) return fd;
  }
}

}  // namespace

FileSystem& systemFileSystem() {
  static PosixFileSystem fs;
  return fs;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::optional<IoError> writeFileSafely(const std::string& path, std::string_view bytes,
                                       FileSystem& fs) {
  // A file-size limit must fail the write (EFBIG), not end the game with a signal.
  static const bool ignoreFileSizeSignal = [] {
    return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  }();
  (void)ignoreFileSizeSignal;
  std::string temp;
  const int fd = createTemporary(fs, path, temp);
  if (fd < 0) return errorOf("создание файла", errno);

  // Every failure after this point removes the temporary file; the target is untouched.
  auto fail = [&](std::string step, bool open) {
    const int code = errno;
    if (open) fs.close(fd);
    fs.unlink(temp.c_str());
    return errorOf(std::move(step), code);
  };
  if (!writeAll(fs, fd, bytes)) return fail("запись", true);
  if (fs.fsync(fd) != 0) return fail("сброс на диск", true);
  if (fs.close(fd) != 0) return fail("закрытие файла", false);
  if (fs.rename(temp.c_str(), path.c_str()) != 0) return fail("замена файла", false);

  // The new name is in place; syncing the folder makes the rename itself survive a crash.
  const std::string folder = folderOf(path);
  const int dir = fs.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  int code = dir < 0 ? errno : 0;
  if (dir >= 0) {
    if (fs.fsync(dir) != 0 && errno != EINVAL) code = errno;  // EINVAL: no sync for folders
    fs.close(dir);
  }
  if (code == 0) return std::nullopt;
  IoError error = errorOf("сброс папки на диск", code);
  error.replaced = true;
  return error;
}

ReadResult readFileLimited(const std::string& path, std::size_t limit, FileSystem& fs) {
  ReadResult r;
  // Non-blocking, so that a pipe chosen by mistake reads as empty instead of hanging the game.
  const int fd = fs.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) {
    r.error = errorOf("открытие файла", errno);
    return r;
  }
  char buffer[8192];
  while (true) {
    const ssize_t n = fs.read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.error = errorOf("чтение", errno);
      break;
    }
    if (n == 0) break;
    r.bytes.append(buffer, static_cast<std::size_t>(n));
    if (r.bytes.size() > limit) {
      r.tooLarge = true;
      break;
    }
  }
  fs.close(fd);
  return r;
}

}  // namespace save

#include "save/save_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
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
  int lstat(const char* path, struct stat* st) override { return ::lstat(path, st); }
  ssize_t readlink(const char* path, char* buffer, std::size_t size) override {
    return ::readlink(path, buffer, size);
  }
  int access(const char* path, int mode) override { return ::access(path, mode); }
  int fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
  bool listFolder(const char* path, std::vector<std::string>& names) override {
    DIR* dir = ::opendir(path);
    if (!dir) return false;
    while (const dirent* e = ::readdir(dir))
      names.emplace_back(e->d_name);
    ::closedir(dir);
    return true;
  }
};

IoError errorOf(std::string step, int code, bool writing = true) {
  return {std::move(step), code, std::strerror(code), errorReason(code, writing)};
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

std::string inFolder(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

constexpr std::string_view kTempPrefix = ".tylvaren-";
constexpr std::string_view kTempSuffix = ".tmp";

// Digits only, at least one.
bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that made a temporary of ours, by its name; 0 for a name that is not one. Both
// this version's names (".tylvaren-PID-N.tmp") and those of earlier versions ("NAME.sav" with
// ".tmpPID-N" behind it) count.
pid_t temporaryOwner(std::string_view name) {
  std::string_view pidAndCount;
  if (name.starts_with(kTempPrefix) && name.ends_with(kTempSuffix)) {
    pidAndCount =
        name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
  } else {
    const std::size_t tmp = name.rfind(".tmp");
    if (tmp == std::string_view::npos || tmp < 4) return 0;
    std::string ext(name.substr(tmp - 4, 4));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != ".sav") return 0;
    pidAndCount = name.substr(tmp + 4);
  }
  const std::size_t dash = pidAndCount.find('-');
  if (dash == std::string_view::npos) return 0;
  const std::string_view pid = pidAndCount.substr(0, dash);
  if (!allDigits(pid) || !allDigits(pidAndCount.substr(dash + 1)) || pid.size() > 9) return 0;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

// A temporary is stale once its game is gone; one an hour older than ours (by the file
// system's own clock) is stale whoever made it: a process of that number on another machine,
// or one that took the number over.
bool stale(FileSystem& fs, const std::string& path, pid_t owner, const struct stat* ours) {
  if (owner == ::getpid()) return false;
  if (::kill(owner, 0) != 0 && errno == ESRCH) return true;
  struct stat st {};
  if (!ours || fs.lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ours->st_mtime - st.st_mtime > 3600;
}

// Removes what crashed saves left in the folder; nothing here may stop the save.
void removeStaleTemporaries(FileSystem& fs, const std::string& folder, const std::string& ours) {
  std::vector<std::string> names;
  if (!fs.listFolder(folder.c_str(), names)) return;
  struct stat oursStat {};
  const bool dated = fs.lstat(ours.c_str(), &oursStat) == 0;
  for (const std::string& name : names) {
    const pid_t owner = temporaryOwner(name);
    if (owner <= 0) continue;
    const std::string path = inFolder(folder, name);
    if (path != ours && stale(fs, path, owner, dated ? &oursStat : nullptr)) {
      fs.unlink(path.c_str());
    }
  }
}

// Creates the temporary file beside the target under a name nobody else uses.
int createTemporary(FileSystem& fs, const std::string& folder, std::string& tempPath) {
  for (int attempt = 0;; ++attempt) {
    tempPath = inFolder(folder, std::string(kTempPrefix) + std::to_string(::getpid()) + "-" +
                                    std::to_string(attempt) + std::string(kTempSuffix));
    const int fd = fs.open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt == 99) return fd;
  }
}

// The file a path names after following its symbolic links, as the system would follow them
// (a link's relative target is taken from the link's folder); errno set on failure.
std::optional<std::string> followLinks(FileSystem& fs, std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (fs.lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return path;  // a new file, or the missing target of a link
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = fs.readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) >= target.size()) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(n));
    path = target.starts_with('/') ? target : inFolder(folderOf(path), target);
  }
  errno = ELOOP;
  return std::nullopt;
}

// 0 when we may write the existing file, else why not: the system's answer, and for the
// superuser, whom the system lets write anything, whether anybody may.
int writeRefusal(FileSystem& fs, const std::string& path, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 ? 0 : EACCES;
  return fs.access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

}  // namespace

std::string errorReason(int code, bool writing) {
  switch (code) {
    case ENOSPC:
    case EDQUOT:
      return "на диске не осталось места";
    case EROFS:
      return "диск доступен только для чтения";
    case EACCES:
    case EPERM:
      return writing ? "нет прав на запись в этот файл или папку"
                     : "нет прав на чтение этого файла или папки";
    case ENOENT:
      return writing ? "такой папки нет (её удалили или переименовали)" : "такого файла нет";
    case ENOTDIR:
      return "в пути к файлу вместо папки стоит файл";
    case ENAMETOOLONG:
      return "слишком длинное имя файла";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case EISDIR:
      return "под этим именем уже есть папка";
    case EFBIG:
      return "файл вышел бы больше, чем разрешено";
    case ELOOP:
      return "символьные ссылки ведут по кругу";
    case EIO:
      return "ошибка чтения или записи на диске";
    case ETXTBSY:
    case EBUSY:
      return "файл занят другой программой";
    default:
      return std::strerror(code);
  }
}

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

  const std::optional<std::string> followed = followLinks(fs, path);
  if (!followed) return errorOf("проверка файла", errno);
  const std::string& target = *followed;
  struct stat existing {};
  const bool exists = fs.lstat(target.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return errorOf("проверка файла", errno);
  if (exists && S_ISDIR(existing.st_mode)) return errorOf("проверка файла", EISDIR);
  if (exists) {
    if (const int refusal = writeRefusal(fs, target, existing)) {
      return errorOf("проверка файла", refusal);
    }
  }

  const std::string folder = folderOf(target);
  std::string temp;
  const int fd = createTemporary(fs, folder, temp);
  if (fd < 0) return errorOf("создание файла", errno);
  removeStaleTemporaries(fs, folder, temp);

  // Every failure after this point removes the temporary file; the target is untouched.
  auto fail = [&](std::string step, bool open) {
    const int code = errno;
    if (open) fs.close(fd);
    fs.unlink(temp.c_str());
    return errorOf(std::move(step), code);
  };
  if (exists) {
    // The owner only where the system allows it (it rarely does): a game saved over somebody
    // else's writable file becomes ours, as with any program that replaces a file.
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
      (void)fs.fchown(fd, existing.st_uid, existing.st_gid);
    }
    if (fs.fchmod(fd, existing.st_mode & 07777) != 0) return fail("права файла", true);
  }
  if (!writeAll(fs, fd, bytes)) return fail("запись", true);
  if (fs.fsync(fd) != 0) return fail("сброс на диск", true);
  if (fs.close(fd) != 0) return fail("закрытие файла", false);
  if (fs.rename(temp.c_str(), target.c_str()) != 0) return fail("замена файла", false);

  // The new name is in place; syncing the folder makes the rename itself survive a crash. A
  // folder we may write but not read (0300) cannot be opened for that: the file is whole and
  // synced, and a crash before the folder reaches the disk leaves the previous file, whole.
  const int dir = fs.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  int code = dir < 0 && errno != EACCES ? errno : 0;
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
    r.error = errorOf("открытие файла", errno, false);
    return r;
  }
  char buffer[8192];
  while (true) {
    const ssize_t n = fs.read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.error = errorOf("чтение", errno, false);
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

#include "save/save_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "save_support.h"

namespace {

using save_testing::FailingFileSystem;
using save_testing::readBytes;
using save_testing::ScratchFolder;
using save_testing::writeBytes;

const std::string kOld = "the previous game\r\n";
const std::string kNew(5000, 'n');

TEST(SaveFile, AWriteReplacesTheFileAndLeavesNothingElse) {
  ScratchFolder dir;
  const std::string path = dir.file("game.sav");
  writeBytes(path, kOld);
  EXPECT_FALSE(save::writeFileSafely(path, kNew));
  EXPECT_EQ(readBytes(path), kNew);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"game.sav"});
  // A bare name goes to the working folder's file of that name.
  EXPECT_EQ(save::folderOf("game.sav"), ".");
  EXPECT_EQ(save::folderOf("/game.sav"), "/");
  EXPECT_EQ(save::folderOf(path), dir.path());
}

// Counts the operations of one successful write, to fail each of them in turn.
int operationsOfAWrite() {
  ScratchFolder dir;
  FailingFileSystem counter(0, false);
  EXPECT_FALSE(save::writeFileSafely(dir.file("game.sav"), kNew, counter));
  return counter.calls();
}

TEST(SaveFile, AnyFailingStepReportsTheSystemsTextAndKeepsTheOldFile) {
  const int operations = operationsOfAWrite();
  ASSERT_GE(operations, 6);  // open, write, fsync, close, rename, folder open, fsync, close
  for (bool fromThenOn : {false, true}) {
    for (int n = 1; n <= operations; ++n) {
      ScratchFolder dir;
      const std::string path = dir.file("game.sav");
      writeBytes(path, kOld);
      FailingFileSystem fs(n, fromThenOn, ENOSPC);
      const auto error = save::writeFileSafely(path, kNew, fs);
      const std::string where = "operation " + std::to_string(n) + (fromThenOn ? " on" : " once");
      const bool renamed = readBytes(path) == kNew;
      if (!error) {
        // Only a failing clean-up or folder close may pass unreported: the new file is whole.
        EXPECT_TRUE(renamed) << where;
        continue;
      }
      EXPECT_EQ(error->code, ENOSPC) << where;
      EXPECT_EQ(error->systemText, std::strerror(ENOSPC)) << where;
      EXPECT_FALSE(error->step.empty()) << where;
      // Either the old file byte for byte, or (a failure after the rename, said so) the new one
      // whole.
      EXPECT_EQ(renamed ? kNew : kOld, readBytes(path)) << where;
      EXPECT_EQ(error->replaced, renamed) << where;
      if (!fs.unlinkFailed()) {
        EXPECT_EQ(dir.entries().size(), 1u) << where;
      }
    }
  }
}

TEST(SaveFile, AShortWriteIsFinishedAndAWriteOfNothingCountsAsAFullDisk) {
  struct Trickle : save_testing::FailingFileSystem {
    Trickle() : FailingFileSystem(0, false) {}
    int zeroAfter = -1;
    int writes = 0;
    ssize_t write(int fd, const void* d, std::size_t n) override {
      if (writes++ == zeroAfter) return 0;
      return FailingFileSystem::write(fd, d, std::min<std::size_t>(n, 7));
    }
  };
  ScratchFolder dir;
  const std::string path = dir.file("game.sav");
  writeBytes(path, kOld);
  Trickle slow;
  EXPECT_FALSE(save::writeFileSafely(path, kNew, slow));
  EXPECT_EQ(readBytes(path), kNew);

  writeBytes(path, kOld);
  Trickle full;
  full.zeroAfter = 3;
  const auto error = save::writeFileSafely(path, kNew, full);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ENOSPC);
  EXPECT_EQ(readBytes(path), kOld);
  EXPECT_EQ(dir.entries().size(), 1u);
}

TEST(SaveFile, AReadOnlyFolderRefusesTheWrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  ScratchFolder dir;
  const std::string path = dir.file("game.sav");
  writeBytes(path, kOld);
  ::chmod(dir.path().c_str(), 0555);
  const auto error = save::writeFileSafely(path, kNew);
  ::chmod(dir.path().c_str(), 0755);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, EACCES);
  EXPECT_EQ(readBytes(path), kOld);
}

TEST(SaveFile, AFolderThatVanishedIsReported) {
  std::string path;
  {
    ScratchFolder dir;
    path = dir.file("game.sav");
  }
  const auto error = save::writeFileSafely(path, kNew);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ENOENT);
  EXPECT_EQ(error->systemText, std::strerror(ENOENT));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A real file-size limit, in a child process so that the limit binds nobody else.
TEST(SaveFile, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
  ScratchFolder dir;
  const std::string path = dir.file("game.sav");
  writeBytes(path, kOld);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto error = save::writeFileSafely(path, kNew);
    ::_exit(error && error->code == EFBIG ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "no EFBIG reported";
  EXPECT_EQ(readBytes(path), kOld);
  EXPECT_EQ(dir.entries().size(), 1u);
}

mode_t modeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(SaveFile, ASymbolicLinkIsWrittenThroughAndStaysALink) {
  ScratchFolder dir;
  std::filesystem::create_directory(dir.file("games"));
  const std::string target = dir.file("games/real.sav");
  writeBytes(target, kOld);
  // One link relative to its own folder, one absolute, one chained to the first.
  std::filesystem::create_symlink("games/real.sav", dir.file("relative.sav"));
  std::filesystem::create_symlink(target, dir.file("absolute.sav"));
  std::filesystem::create_symlink("relative.sav", dir.file("chained.sav"));
  for (const char* link : {"relative.sav", "absolute.sav", "chained.sav"}) {
    writeBytes(target, kOld);
    const std::string content = kNew + link;
    EXPECT_FALSE(save::writeFileSafely(dir.file(link), content)) << link;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file(link))) << link;
    EXPECT_EQ(readBytes(target), content) << link;
  }
  // A link to a file not yet there makes the file.
  std::filesystem::create_symlink("games/new.sav", dir.file("dangling.sav"));
  EXPECT_FALSE(save::writeFileSafely(dir.file("dangling.sav"), kNew));
  EXPECT_EQ(readBytes(dir.file("games/new.sav")), kNew);
  // Links in a circle are an error, not a hang.
  std::filesystem::create_symlink("loop2.sav", dir.file("loop1.sav"));
  std::filesystem::create_symlink("loop1.sav", dir.file("loop2.sav"));
  const auto loop = save::writeFileSafely(dir.file("loop1.sav"), kNew);
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->code, ELOOP);
}

TEST(SaveFile, TheFileKeepsItsPermissionsAndAReadOnlyOneIsRefused) {
  ScratchFolder dir;
  const std::string path = dir.file("game.sav");
  for (mode_t mode : {0600, 0640, 0664, 0604}) {
    writeBytes(path, kOld);
    ::chmod(path.c_str(), mode);
    EXPECT_FALSE(save::writeFileSafely(path, kNew)) << std::oct << mode;
    EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
    EXPECT_EQ(readBytes(path), kNew);
  }
  // A file nobody may write is the player's own protection, kept also from the superuser.
  for (mode_t mode : {0444, 0400}) {
    writeBytes(path, kOld);
    ::chmod(path.c_str(), mode);
    const auto error = save::writeFileSafely(path, kNew);
    ASSERT_TRUE(error) << std::oct << mode;
    EXPECT_EQ(error->code, EACCES);
    EXPECT_EQ(error->reason, "нет прав на запись в этот файл или папку");
    EXPECT_EQ(readBytes(path), kOld);
    EXPECT_EQ(modeOf(path), mode);
    EXPECT_EQ(dir.entries().size(), 1u);
    ::chmod(path.c_str(), 0644);
  }
}

TEST(SaveFile, AFileOfAnotherUserThatWeMayNotWriteIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write every file";
  ScratchFolder dir;
  const std::string path = dir.file("game.sav");
  writeBytes(path, kOld);
  ::chmod(path.c_str(), 0464);  // the group may write, the owner may not
  const auto error = save::writeFileSafely(path, kNew);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, EACCES);
  EXPECT_EQ(readBytes(path), kOld);
}

// A temporary left by a crash (a game that is gone) goes at the next save into its folder,
// of this version's naming and the earlier one's; one of a running game, and files that only
// look alike, stay.
TEST(SaveFile, TemporariesOfCrashedSavesAreRemovedByTheNextSave) {
  ScratchFolder dir;
  const pid_t gone = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }();
  const std::string g = std::to_string(gone);
  const std::string alive = std::to_string(::getppid());
  const std::vector<std::string> stale = {".tylvaren-" + g + "-0.tmp", ".tylvaren-" + g + "-7.tmp",
                                          "game.sav.tmp" + g + "-0", "other.SAV.tmp" + g + "-3"};
  const std::vector<std::string> kept = {".tylvaren-" + alive + "-0.tmp",
                                         "notes.txt.tmp" + g + "-0", ".tylvaren-x-0.tmp",
                                         "game.sav.tmp" + g};
  for (const auto& name : stale)
    writeBytes(dir.file(name), "half a game");
  for (const auto& name : kept)
    writeBytes(dir.file(name), "somebody's");
  EXPECT_FALSE(save::writeFileSafely(dir.file("game.sav"), kNew));
  std::vector<std::string> left = dir.entries();
  std::sort(left.begin(), left.end());
  std::vector<std::string> want = kept;
  want.push_back("game.sav");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(left, want);
}

// The temporary's name does not grow with the file's: the longest name the system allows saves.
TEST(SaveFile, AFileNameOfTheLongestLengthSaves) {
  ScratchFolder dir;
  const std::string name = std::string(NAME_MAX - 4, 'x') + ".sav";
  ASSERT_EQ(name.size(), 255u);
  EXPECT_FALSE(save::writeFileSafely(dir.file(name), kNew));
  EXPECT_EQ(readBytes(dir.file(name)), kNew);
  const std::string cyrillic = [] {
    std::string s;
    for (int i = 0; i < 125; ++i)
      s += "я";  // two bytes each
    return s + ".sav";
  }();
  ASSERT_EQ(cyrillic.size(), 254u);
  EXPECT_FALSE(save::writeFileSafely(dir.file(cyrillic), kNew));
  EXPECT_EQ(dir.entries().size(), 2u);
}

// A folder we may write but not read: the save is complete, so it is not reported as failed.
TEST(SaveFile, AFolderWithoutReadPermissionStillSavesWithoutAFalseAlarm) {
  ScratchFolder dir;
  const std::string path = dir.file("game.sav");
  // The folder's open for its sync is refused, as in a folder of mode 0300 (root is never
  // refused, so the refusal is made here).
  struct Unreadable : save_testing::FailingFileSystem {
    Unreadable() : FailingFileSystem(0, false) {}
    int open(const char* p, int f, mode_t m) override {
      if (f & O_DIRECTORY) {
        errno = EACCES;
        return -1;
      }
      return FailingFileSystem::open(p, f, m);
    }
    bool listFolder(const char*, std::vector<std::string>&) override {
      errno = EACCES;
      return false;
    }
  } fs;
  EXPECT_FALSE(save::writeFileSafely(path, kNew, fs));
  EXPECT_EQ(readBytes(path), kNew);

  if (::geteuid() == 0) return;  // the real folder below binds no superuser
  writeBytes(path, kOld);
  ::chmod(dir.path().c_str(), 0300);
  const auto error = save::writeFileSafely(path, kNew);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_FALSE(error) << error->step << ": " << error->reason;
  EXPECT_EQ(readBytes(path), kNew);
}

// The common causes are said in Russian; any other keeps the system's own text.
TEST(SaveFile, ErrorsAreToldInThePlayersLanguage) {
  const struct {
    int code;
    bool writing;
    const char* text;
  } cases[] = {
      {ENOSPC, true, "на диске не осталось места"},
      {EDQUOT, true, "на диске не осталось места"},
      {EROFS, true, "диск доступен только для чтения"},
      {EACCES, true, "нет прав на запись в этот файл или папку"},
      {EPERM, true, "нет прав на запись в этот файл или папку"},
      {EACCES, false, "нет прав на чтение этого файла или папки"},
      {ENOENT, true, "такой папки нет (её удалили или переименовали)"},
      {ENOENT, false, "такого файла нет"},
      {ENOTDIR, true, "в пути к файлу вместо папки стоит файл"},
      {ENAMETOOLONG, true, "слишком длинное имя файла"},
      {EMFILE, true, "открыто слишком много файлов"},
      {ENFILE, false, "открыто слишком много файлов"},
      {EISDIR, true, "под этим именем уже есть папка"},
      {EFBIG, true, "файл вышел бы больше, чем разрешено"},
      {ELOOP, true, "символьные ссылки ведут по кругу"},
      {EIO, false, "ошибка чтения или записи на диске"},
      {EBUSY, true, "файл занят другой программой"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(save::errorReason(c.code, c.writing), c.text) << std::strerror(c.code);
  EXPECT_EQ(save::errorReason(EXDEV, true), std::strerror(EXDEV));

  // What a player meets: a read-only disk and a full one, through the whole write.
  ScratchFolder dir;
  struct ReadOnlyDisk : save_testing::FailingFileSystem {
    ReadOnlyDisk() : FailingFileSystem(0, false) {}
    int open(const char*, int, mode_t) override {
      errno = EROFS;
      return -1;
    }
  } rofs;
  const auto error = save::writeFileSafely(dir.file("game.sav"), kNew, rofs);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->step + ": " + error->reason, "создание файла: диск доступен только для чтения");
}

TEST(SaveFile, AReadStopsPastTheLimitAndReportsErrors) {
  ScratchFolder dir;
  const std::string path = dir.file("big.sav");
  writeBytes(path, std::string(20000, 'x'));
  const save::ReadResult big = save::readFileLimited(path, 10000);
  EXPECT_TRUE(big.tooLarge);
  EXPECT_LE(big.bytes.size(), 10000u + 8192u);

  const save::ReadResult small = save::readFileLimited(path, 20000);
  EXPECT_FALSE(small.tooLarge);
  EXPECT_EQ(small.bytes.size(), 20000u);

  const save::ReadResult missing = save::readFileLimited(dir.file("none.sav"), 100);
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->code, ENOENT);

  // A pipe chosen by mistake reads as empty at once instead of waiting for a writer.
  const std::string pipe = dir.file("pipe.sav");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const save::ReadResult fromPipe = save::readFileLimited(pipe, 100);
  EXPECT_FALSE(fromPipe.error);
  EXPECT_TRUE(fromPipe.bytes.empty());

  FailingFileSystem failingRead(2, false);  // open works, the first read fails
  const save::ReadResult broken = save::readFileLimited(path, 20000, failingRead);
  ASSERT_TRUE(broken.error);
  EXPECT_EQ(broken.error->code, EIO);
}

}  // namespace

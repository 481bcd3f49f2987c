#include "save/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

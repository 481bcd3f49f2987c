// Helpers of the save-file tests: a scratch folder, whole-file reads and writes, a late game
// with every block in use, and a file system that fails on purpose.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "save/save_file.h"
#include "save/save_format.h"

namespace save_testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tylvaren-save-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Names of everything in the folder.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_))
      names.push_back(e.path().filename().string());
    return names;
  }

 private:
  std::string path_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The lines of a file split at CR LF (the last, empty piece dropped).
inline std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines)
    bytes += l + "\r\n";
  return bytes;
}

// Late in a game: debts, a job, every piece of hardware, systems, an own BBS, the hacking
// hub and the attack window in use, settings switched off, the second tune.
inline core::GameState lateGame() {
  core::GameState s;
  s.Music_On = false;
  s.Sound_On = false;
  s.Idle_Hours = 37;
  s.Live_Mode = true;
  s.Auto_Budget = true;
  s.Month_Money = 412;
  s.Expenses = 50;
  s.Search_Target = 2;
  s.Virus_Attack = false;
  s.Virus_Odds = 360;
  s.Mes_Shown = true;
  s.Mes_Time = 5203;
  s.Day = 14;
  s.Month = 7;
  s.Year = 1999;
  s.Hour = 23;
  s.Total_Hours = 5207;
  s.Your_Name = "Вася Пупкин №1";
  s.Emoc = "Плохое";
  s.Money = -15;
  s.Status = "Хакер";
  s.Bonus = 204;
  s.Work = "Сисадмин";
  s.Work_Pay = 50;
  s.Hack_Cool = 230;
  s.Hack_Status = "Гуру";
  s.Computer = "Pentium";
  s.Memory = "64Mb";
  s.HDD = "2,5Gb";
  s.Modem = "28800bit";
  s.CD_ROM = "16xSpeed";
  s.SB = "Есть";
  s.Systema = "OS/2 5.0 Warp";
  s.Anti_Virus = "Хакерский";
  s.Language = "Delphi 3.0";
  s.BBS = "Ёжик BBS";
  s.BBS_Down = 120;
  s.BBS_Up = 75;
  s.BBS_Status = "Высокий";
  s.Soft = 1834;
  s.Budget_Rest = 7;
  s.Shop_Spare = 0;
  s.Search_Count = 4;
  s.Search_Ticks = 3;
  s.BBS_Mid_Due = false;
  s.BBS_High_Due = true;
  s.BBS_Msg_Count = 6;
  s.Transfer_Mode = 2;
  s.Transfer_Delay = 100;
  s.Virus_Closing = true;
  s.Virus_Click_Close = false;
  s.Info_Count = 12;
  s.Info_Phase = 1;
  s.Board_Paid = true;
  s.Hack_Pro = true;
  s.Offer_Kind = 3;
  s.Has_Cracker = true;
  s.Has_Access = true;
  s.Has_Mask = false;
  s.Has_Cool_Mask = true;
  s.Has_Bomb = true;
  s.Has_Net_Virus = false;
  s.Has_Net_Antivirus = true;
  s.Pro_Offer = 2;
  s.Task1_State = 1;
  s.Task2_State = 2;
  s.Task3_State = 1;
  s.Task4_State = 0;
  s.Pro1_State = 1;
  s.Pro2_State = 1;
  s.Pro3_State = 0;
  s.Pro4_State = 1;
  s.Pro5_State = 0;
  s.Pro1_Done = 1;
  s.Pro2_Done = 1;
  s.Pro3_Done = 0;
  s.Pro4_Done = 1;
  s.Pro5_Done = 0;
  s.Program_Count = 5;
  s.Program_Index = 2;
  s.Program_Run = true;
  s.Attack_Stage = 3;
  s.Key1_Pressed = true;
  s.Key2_Pressed = false;
  s.Key3_Pressed = true;
  return s;
}

inline save::MenuMarks lateMarks() {
  return {false, false, true, "Музон №2"};
}

// The real file system with one operation made to fail: the Nth call (counted over every
// operation), once or from then on, with the given error.
class FailingFileSystem : public save::FileSystem {
 public:
  FailingFileSystem(int failAt, bool fromThenOn, int error = EIO)
      : failAt_(failAt), fromThenOn_(fromThenOn), error_(error) {}
  int calls() const { return calls_; }
  int failures() const { return failures_; }

  int open(const char* p, int f, mode_t m) override { return fail() ? -1 : real().open(p, f, m); }
  ssize_t write(int fd, const void* d, std::size_t n) override {
    return fail() ? -1 : real().write(fd, d, n);
  }
  ssize_t read(int fd, void* d, std::size_t n) override {
    return fail() ? -1 : real().read(fd, d, n);
  }
  int fsync(int fd) override { return fail() ? -1 : real().fsync(fd); }
  // A failed close still closes, as the system's does.
  int close(int fd) override {
    const int r = real().close(fd);
    return fail() ? -1 : r;
  }
  int rename(const char* a, const char* b) override { return fail() ? -1 : real().rename(a, b); }
  int unlink(const char* p) override {
    if (!fail()) return real().unlink(p);
    unlinkFailed_ = true;
    return -1;
  }
  int lstat(const char* p, struct stat* st) override { return fail() ? -1 : real().lstat(p, st); }
  ssize_t readlink(const char* p, char* b, std::size_t n) override {
    return fail() ? -1 : real().readlink(p, b, n);
  }
  int access(const char* p, int m) override { return fail() ? -1 : real().access(p, m); }
  int fchmod(int fd, mode_t m) override { return fail() ? -1 : real().fchmod(fd, m); }
  int fchown(int fd, uid_t u, gid_t g) override { return fail() ? -1 : real().fchown(fd, u, g); }
  bool listFolder(const char* p, std::vector<std::string>& names) override {
    return fail() ? false : real().listFolder(p, names);
  }
  // The clean-up itself was made to fail, so a temporary file may be left.
  bool unlinkFailed() const { return unlinkFailed_; }

 private:
  static save::FileSystem& real() { return save::systemFileSystem(); }
  bool fail() {
    ++calls_;
    const bool f = calls_ == failAt_ || (fromThenOn_ && failAt_ > 0 && calls_ > failAt_);
    if (f) {
      ++failures_;
      errno = error_;
    }
    return f;
  }
  int failAt_;
  bool fromThenOn_;
  int error_;
  int calls_ = 0;
  int failures_ = 0;
  bool unlinkFailed_ = false;
};

}  // namespace save_testing

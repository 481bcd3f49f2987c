#include "ui/replay/recorder.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ui/model/form.h"

namespace ui::replay {

namespace {

// More than any save file holds: a bigger file is refused by the game as too large, and a
// replay that keeps its first part refuses it the same way.
constexpr std::size_t kMaxContent = 256 * 1024;
constexpr std::size_t kMapping = 1 << 20;  // the part of the file mapped at a time

std::optional<std::string> contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  while (bytes.size() <= kMaxContent && in.read(buffer, sizeof buffer).gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (bytes.size() > kMaxContent + 1) bytes.resize(kMaxContent + 1);
  return bytes;
}

Entry::Kind kindOf(JournalEvent::Kind k) {
  using J = JournalEvent::Kind;
  using E = Entry::Kind;
  switch (k) {
    case J::Timer:
      return E::Timer;
    case J::Click:
      return E::Click;
    case J::DblClick:
      return E::DblClick;
    case J::MouseMove:
      return E::Move;
    case J::MouseDown:
      return E::Down;
    case J::KeyDown:
      return E::Key;
    case J::KeyPress:
      return E::Char;
    case J::Menu:
      return E::Menu;
    case J::Close:
      return E::Close;
    case J::Focus:
      return E::Focus;
    case J::EditText:
      return E::Text;
    case J::Resize:
      return E::Resize;
  }
  return E::Timer;
}

}  // namespace

Recorder::Recorder(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    fail("cannot create it");
    return;
  }
  writeLine(headerLine());
}

Recorder::~Recorder() {
  finish();
}

void Recorder::fail(const char* step) {
  if (error_.empty()) error_ = path_ + ": " + step + ": " + std::strerror(errno);
}

// Only the end of the file is mapped, a window from the page the next line starts in: the
// pages written before it are the kernel's to keep and write out, so a long recording does not
// hold its whole file in the program's memory.
bool Recorder::grow(std::size_t needed) {
  static const auto kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t base = size_ / kPage * kPage;
  const std::size_t window = std::max(kMapping, (needed - base + kPage - 1) / kPage * kPage);
  if (map_) ::munmap(map_, capacity_ - base_);
  map_ = nullptr;
  if (::ftruncate(fd_, static_cast<off_t>(base + window)) != 0) {
    fail("cannot enlarge it");
    return false;
  }
  // The window's blocks are taken at once: the pages written then find them there (a long
  // recording spends a quarter less time in the kernel), and a full disk is told here rather
  // than by a signal at the first page that finds no room. Where the file system cannot take
  // them ahead, the pages are written as they come.
  if (::fallocate(fd_, 0, static_cast<off_t>(base), static_cast<off_t>(window)) != 0 &&
      (errno == ENOSPC || errno == EDQUOT)) {
    fail("cannot enlarge it");
    return false;
  }
  void* m =
      ::mmap(nullptr, window, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, static_cast<off_t>(base));
  if (m == MAP_FAILED) {
    fail("cannot map it");
    return false;
  }
  map_ = static_cast<char*>(m);
  base_ = base;
  capacity_ = base + window;
  return true;
}

void Recorder::writeLine(const std::string& line) {
  if (fd_ < 0 || !error_.empty()) return;
  const std::size_t needed = size_ + line.size() + 1;
  if (needed > capacity_ && !grow(needed)) return;
  char* at = map_ + (size_ - base_);
  std::memcpy(at, line.data(), line.size());
  at[line.size()] = '\n';
  size_ = needed;
  ++lines_;
}

void Recorder::finish() {
  if (fd_ < 0) return;
  if (map_) ::munmap(map_, capacity_ - base_);
  map_ = nullptr;
  if (::ftruncate(fd_, static_cast<off_t>(size_)) != 0) fail("cannot set its length");
  if (::close(fd_) != 0) fail("cannot close it");
  fd_ = -1;
}

void Recorder::write(const Entry& e) {
  writeLine(format(e));
}

void Recorder::event(const JournalEvent& j) {
  Entry e;
  e.kind = kindOf(j.kind);
  if (j.form) e.form = j.form->name();
  e.name = j.name;
  e.x = j.x;
  e.y = j.y;
  e.button = j.button;
  e.key = j.key;
  e.ch = j.ch;
  e.hostEdits = j.hostEdits;
  e.text = j.text;
  write(e);
}

MessageResult Recorder::messageAnswer(std::string_view text, MessageResult given) {
  Entry e;
  e.kind = Entry::Kind::Message;
  e.answer = given;
  e.text = text;
  write(e);
  return given;
}

std::optional<std::string> Recorder::fileAnswer(FileQuestion question,
                                                std::optional<std::string> given) {
  Entry e;
  e.kind = question == FileQuestion::Save ? Entry::Kind::Save : Entry::Kind::Open;
  e.cancelled = !given;
  if (given) {
    e.text = *given;
    // The replay's files stand in a folder of its own; one the player chose that was not
    // there must not be there in the replay either.
    const std::size_t slash = given->rfind('/');
    std::error_code ec;
    e.noFolder = slash != std::string::npos && slash > 0 &&
                 !std::filesystem::is_directory(given->substr(0, slash), ec);
    // A loaded file travels with the replay: the replay has no other way to it.
    if (question == FileQuestion::Open) e.content = contentOf(*given);
  }
  write(e);
  return given;
}

Point Recorder::cursorAnswer(Point given) {
  Entry e;
  e.kind = Entry::Kind::Cursor;
  e.x = given.x;
  e.y = given.y;
  write(e);
  return given;
}

std::uint64_t Recorder::seedAnswer(std::uint64_t given) {
  Entry e;
  e.kind = Entry::Kind::Seed;
  e.seed = given;
  write(e);
  return given;
}

}  // namespace ui::replay

// What the kernel counts for this process, read by the benchmarks at the start and the end of
// what they measure: CPU time, memory, and how often each thread woke up.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace bench {

// User and system CPU seconds of every thread, the finished ones too.
inline double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Memory {
  double rss_mb = 0;  // resident, shared library pages included
  double uss_mb = 0;  // resident and private to this process: what it alone costs
};

inline Memory memory() {
  std::ifstream in("/proc/self/smaps_rollup");
  Memory m;
  std::string line;
  std::getline(in, line);  // the range the totals cover
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    long kb = 0;
    if (!(fields >> key >> kb)) continue;
    if (key == "Rss:") m.rss_mb = static_cast<double>(kb) / 1024;
    if (key == "Private_Clean:" || key == "Private_Dirty:")
      m.uss_mb += static_cast<double>(kb) / 1024;
  }
  return m;
}

// Context switches so far of each live thread, by thread id, with the thread's name: one for
// each time it went to sleep and woke again (or was made to yield).
struct ThreadSwitches {
  std::string name;
  long switches = 0;
};

inline std::map<int, ThreadSwitches> threadSwitches() {
  std::map<int, ThreadSwitches> out;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    ThreadSwitches t;
    std::ifstream comm(task.path() / "comm");
    std::getline(comm, t.name);
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.find("ctxt_switches:") == std::string::npos) continue;
      long n = 0;
      std::istringstream(line.substr(line.find(':') + 1)) >> n;
      t.switches += n;
    }
    out[std::stoi(task.path().filename().string())] = t;
  }
  return out;
}

// Wake-ups per second between two readings, of all threads and of those whose name begins with
// prefix; threads that started in between count from zero.
struct WakeUps {
  double all = 0;
  double matching = 0;
};

inline WakeUps wakeUps(const std::map<int, ThreadSwitches>& before,
                       const std::map<int, ThreadSwitches>& after, double seconds,
                       const std::string& prefix) {
  WakeUps w;
  for (const auto& [tid, t] : after) {
    const auto was = before.find(tid);
    const double n =
        static_cast<double>(t.switches - (was != before.end() ? was->second.switches : 0));
    w.all += n / seconds;
    if (t.name.rfind(prefix, 0) == 0) w.matching += n / seconds;
  }
  return w;
}

}  // namespace bench

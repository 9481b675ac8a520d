#pragma once
// The process's resident memory, for benchmarks that print it.

#include <unistd.h>

#include <fstream>

namespace bench {

inline long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace bench

// Process start to the waiting room's first frame: the game binary started
// headless (paced to real time, as with a backend it is by default) on a fresh
// installation, against the development backend answering, a port that refuses
// connections, and the backend holding every request without an answer.
// The clock is the wall clock from just before the fork to the moment the
// trace line of the waiting room's opening has been written (the trace is
// flushed line by line); the game's own time of that line is printed beside it.
//
// Usage: bench_startup [runs per case, default 5]

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/DevBackend.h"

#ifndef TZ_GAME_BINARY
#error "TZ_GAME_BINARY must name the toothyzoo binary (see bench/CMakeLists.txt)"
#endif
#ifndef TZ_DEV_CONFIG
#error "TZ_DEV_CONFIG must name resources/Tambro/config.dev.json"
#endif

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr double kGiveUpSeconds = 30;  // a start that takes this long is reported as failed

struct Case {
  const char* name;
  bool refusing;
  nlohmann::json fault;  // on every path; null: none
};

struct Run {
  double wallSeconds = -1;  // -1: the waiting room never opened
  double gameSeconds = -1;
};

// The development configuration with every base address at `base`.
fs::path WriteConfig(const fs::path& folder, const std::string& base) {
  std::ifstream in(TZ_DEV_CONFIG);
  nlohmann::json config = nlohmann::json::parse(in);
  for (auto& [key, value] : config["backend"].items()) {
    std::string text = value.get<std::string>();
    value = base + text.substr(std::string("http://127.0.0.1:8765").size());
  }
  fs::path file = folder / "config.json";
  std::ofstream(file) << config.dump();
  return file;
}

// The trace's line of the waiting room's opening, once it is there.
std::optional<nlohmann::json> OpeningLine(const fs::path& trace) {
  std::ifstream in(trace);
  std::string line;
  while (std::getline(in, line)) {
    if (line.find("\"ev\":\"level\"") == std::string::npos) continue;
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.value("open", -1) == 0) return j;
  }
  return std::nullopt;
}

Run OneStart(const fs::path& folder, const fs::path& config) {
  fs::remove_all(folder / "data");
  const fs::path trace = folder / "trace.jsonl";
  fs::remove(trace);
  const std::string binary = TZ_GAME_BINARY, configText = config.string(), traceText = trace.string(),
                    dataText = (folder / "data").string();
  std::fflush(stdout);  // or the child would print the parent's buffered lines again
  const Clock::time_point start = Clock::now();
  pid_t child = fork();
  if (child == 0) {
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(binary.c_str(), binary.c_str(), "--headless", "--realtime", "--seconds", "60", "--config", configText.c_str(),
          "--data-dir", dataText.c_str(), "--events", traceText.c_str(), nullptr);
    _exit(127);
  }
  Run run;
  while (std::chrono::duration<double>(Clock::now() - start).count() < kGiveUpSeconds) {
    if (auto line = OpeningLine(trace)) {
      run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
      run.gameSeconds = (*line)["t"].get<double>();
      break;
    }
    if (waitpid(child, nullptr, WNOHANG) == child) return run;  // ended without opening
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return run;
}

std::string Figures(std::vector<Run> runs) {
  std::vector<double> wall;
  double game = 0;
  int failed = 0;
  for (const Run& r : runs) {
    if (r.wallSeconds < 0) {
      ++failed;
      continue;
    }
    wall.push_back(r.wallSeconds);
    game = std::max(game, r.gameSeconds);
  }
  if (wall.empty()) return "never reached the waiting room";
  std::sort(wall.begin(), wall.end());
  std::ostringstream o;
  o.precision(3);
  o << std::fixed << "median " << wall[wall.size() / 2] << " s, min " << wall.front() << " s, max " << wall.back()
    << " s (game time at most " << game << " s)";
  if (failed) o << ", " << failed << " never reached it";
  return o.str();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  test::DevBackend& backend = test::DevBackend::Shared();
  const fs::path folder = fs::temp_directory_path() / ("tz_bench_startup_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::vector<Case> cases{
      {"backend up", false, nullptr},
      {"refusing", true, nullptr},
      {"black-holed", false, {{"fault", "delay"}, {"seconds", 120}}},
  };
  int code = 0;
  std::printf("process start to the waiting room's first frame, %d fresh starts per case:\n", runs);
  for (const Case& c : cases) {
    backend.ClearFaults();
    if (!c.fault.is_null()) backend.SetFault("*", c.fault);
    const fs::path config = WriteConfig(folder, c.refusing ? "http://127.0.0.1:1" : backend.url());
    std::vector<Run> results;
    for (int i = 0; i < runs; ++i) results.push_back(OneStart(folder, config));
    std::printf("  %-12s %s\n", c.name, Figures(results).c_str());
    for (const Run& r : results) code |= r.wallSeconds < 0;
  }
  backend.ClearFaults();
  fs::remove_all(folder);
  return code;
}

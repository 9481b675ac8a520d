/*
 * Turns the argument list into Options with a table that pairs each flag with a handler. A handler
 * writes its value straight into the result and returns whether it was valid; the first unknown
 * flag or failed handler ends the parse with an error text. Flags that take a value move the
 * shared index onto it. File paths are compared only after the loop, since the flags may come in
 * whatever order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>

namespace app {
namespace {

// Limits of the values that would otherwise never end a run or exhaust memory.
constexpr float kMinFixedDt = 0.001f;
constexpr float kMaxFixedDt = 10.0f;
constexpr int kMaxSide = 8192;
// Added to the error text for these flags. The numbers are repeated by hand here and in Usage(),
// so a changed limit has to be changed there too.
const std::map<std::string, const char*> kLimits = {{"--size", "WxH, each side 1 to 8192"},
                                                    {"--fixed-dt", "seconds from 0.001 to 10"}};

// Accepts the string only if the number fills it: from_chars stops at the first character it can't
// use, so "12x" leaves r.ptr before `end` and fails, as do an empty string and a value too large
// for T.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// "1280x720" splits at the first x; a second x stays in the height part and makes ParseNumber
// refuse it.
bool ParseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  return x != std::string::npos && ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w > 0 &&
         h > 0 && w <= kMaxSide && h <= kMaxSide;
}

bool ParseStep(const std::string& s, float& out) {
  return ParseNumber(s, out) && out >= kMinFixedDt && out <= kMaxFixedDt;  // NaN fails both
}

// Two names of one file: the same path, or links and relative paths that lead to it.
bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  // The error_code overloads report a missing file instead of throwing. equivalent() needs
  // existing files, so for an output not yet written the resolved paths are compared;
  // weakly_canonical() resets `ea` when it succeeds, and the earlier failure doesn't count.
  std::error_code ea, eb;
  if (fs::equivalent(a, b, ea)) return true;
  return fs::weakly_canonical(a, ea) == fs::weakly_canonical(b, eb) && !ea && !eb;
}

// An output that is also an input would be overwritten before or while it is read.
std::string FileClash(const Options& o) {
  std::vector<std::pair<std::string, std::string>> outputs = {
      {"--events", o.eventsFile}, {"--gallery", o.galleryFile}, {"--ad-inspector-dump", o.adInspectorDump}};
  for (const Screenshot& shot : o.screenshots) outputs.push_back({"--screenshot", shot.file});
  const std::pair<std::string, std::string> inputs[] = {{"--script", o.scriptFile}, {"--config", o.configFile}};
  for (const auto& [outFlag, out] : outputs)
    for (const auto& [inFlag, in] : inputs)
      if (!out.empty() && !in.empty() && SameFile(out, in))
        return outFlag + " " + out + " is the file given with " + inFlag + " " + in + "; it would be overwritten";
  return "";
}

// Only the first colon separates, so "10:a:b.png" is frame 10 and file "a:b.png". The file name is
// stored inside the test, which fails when it is empty.
bool ParseScreenshot(const std::string& s, Screenshot& out) {
  auto c = s.find(':');
  return c != std::string::npos && ParseNumber(s.substr(0, c), out.frame) && out.frame >= 0 &&
         !(out.file = s.substr(c + 1)).empty();
}

}  // namespace

std::string Usage() {
  return "usage: toothyzoo [options]\n"
         "  --headless               no window and no audio device; fixed frame step\n"
         "  --size WxH               window or offscreen size, each side 1 to 8192 (default 1280x720)\n"
         "  --fullscreen             fullscreen window\n"
         "  --fixed-dt S             fixed frame time, 0.001 to 10 seconds (default 1/60 headless)\n"
         "  --frames N               stop after N frames\n"
         "  --seconds S              stop after S seconds of game time\n"
         "  --seed N                 seed of the random generator\n"
         "  --script FILE            input script (JSON lines)\n"
         "  --autoplay [N]           the built-in player plays N treatments (default 1)\n"
         "  --await-ads              autoplay: before each action wait until the interstitial has loaded or failed\n"
         "  --events FILE            write the event trace (JSON lines)\n"
         "  --screenshot FRAME:FILE  save that frame as PNG; may repeat\n"
         "  --gallery FILE           save a contact sheet of all art and exit\n"
         "  --places FILE            save a contact sheet of every patient's placements and exit\n"
         "  --data-dir DIR           where settings live\n"
         "  --cache-dir DIR          where rasters of the art are kept between runs\n"
         "  --config FILE            configuration file (default resources/Tambro/config.json)\n"
         "  --realtime               headless: pace frames to real time (default with a backend)\n"
         "  --no-realtime            headless: step frames as fast as they run\n"
         "  --ad-inspector           open the ad inspector (F10) at start; test configurations only\n"
         "  --ad-inspector-dump FILE write the ad inspector's JSON at exit; test configurations only\n"
         "  --demo                   the drawing demo scene\n"
         "  --verbose                debug log lines too\n";
}

// An explicit choice wins over the backend, so --no-realtime gives false even with one; without
// --headless the result is false.
bool PacesToRealTime(const Options& options, bool hasBackend) {
  return options.app.headless && options.realtime.value_or(hasBackend);
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options o;
  size_t i = 0;
  // Takes the next argument as it stands and leaves `i` on it; the loop's ++i then steps to the
  // next flag.
  auto value = [&](std::string& out) {
    if (i + 1 >= args.size()) return false;
    out = args[++i];
    return true;
  };
  using Handler = std::function<bool()>;
  std::string v;
  // The handlers hold references to `o`, `v` and `i`, so they see the current position. For plain
  // switches the assigned `true` doubles as the success result.
  const std::map<std::string, Handler> flags = {
      {"--headless", [&] { return o.app.headless = true; }},
      {"--fullscreen", [&] { return o.app.fullscreen = true; }},
      {"--verbose", [&] { return o.verbose = true; }},
      {"--demo", [&] { return o.demo = true; }},
      {"--await-ads", [&] { return o.autoplayAwaitAds = true; }},
      {"--ad-inspector", [&] { return o.adInspector = true; }},
      {"--ad-inspector-dump", [&] { return value(o.adInspectorDump); }},
      {"--help", [&] { return o.help = true; }},
      {"--realtime",
       [&] {
         o.realtime = true;
         return true;
       }},
      {"--no-realtime",
       [&] {
         o.realtime = false;
         return true;
       }},
      {"--size", [&] { return value(v) && ParseSize(v, o.app.width, o.app.height); }},
      {"--fixed-dt", [&] { return value(v) && ParseStep(v, o.app.fixedDt); }},
      {"--frames", [&] { return value(v) && ParseNumber(v, o.app.maxFrames) && o.app.maxFrames >= 0; }},
      {"--seconds", [&] { return value(v) && ParseNumber(v, o.app.maxSeconds) && o.app.maxSeconds >= 0; }},
      {"--seed",
       [&] {
         uint64_t s;
         if (!value(v) || !ParseNumber(v, s)) return false;
         o.seed = s;
         return true;
       }},
      {"--script", [&] { return value(o.scriptFile); }},
      {"--events", [&] { return value(o.eventsFile); }},
      {"--data-dir", [&] { return value(o.dataDir); }},
      {"--cache-dir", [&] { return value(o.cacheDir); }},
      {"--config", [&] { return value(o.configFile); }},
      {"--gallery", [&] { return value(o.galleryFile); }},
      {"--places", [&] { return value(o.placesFile); }},
      {"--screenshot",
       [&] {
         Screenshot s;
         if (!value(v) || !ParseScreenshot(v, s)) return false;
         o.screenshots.push_back(s);
         return true;
       }},
      {"--autoplay",
       [&] {
         // "--autoplay 3" stores 3 and skips it; in "--autoplay --seed 5" the failed parse leaves
         // 1 standing and --seed for the loop.
         o.autoplay = 1;
         // The count is optional.
         if (i + 1 < args.size() && ParseNumber(args[i + 1], o.autoplay)) ++i;
         // 0 means off, so it isn't accepted as a count.
         return o.autoplay > 0;
       }},
  };
  for (; i < args.size(); ++i) {
    auto it = flags.find(args[i]);
    if (it == flags.end()) {
      error = "unknown option " + args[i];
      return std::nullopt;
    }
    // Bound before the handler moves `i`, so the message names the flag and not its value.
    const std::string& flag = args[i];
    if (!it->second()) {
      error = "bad or missing value for " + flag;
      if (auto limit = kLimits.find(flag); limit != kLimits.end()) error += std::string(" (") + limit->second + ")";
      return std::nullopt;
    }
  }
  // Empty when no clash was found, which also clears an error text left by the caller.
  error = FileClash(o);
  if (!error.empty()) return std::nullopt;
  return o;
}

}  // namespace app

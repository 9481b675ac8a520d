/*
 * Checks a link, traces the outcome and gives an allowed link to the one handler shared by the
 * process. Without a handler nothing is started.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
UrlOpener::Handler& CurrentHandler() {
  static UrlOpener::Handler handler;
  return handler;
}

std::string LowerScheme(const std::string& url) {
  size_t colon = url.find(':');
  // A link without a colon has no scheme; the empty result matches none of the schemes IsAllowed
  // accepts.
  if (colon == std::string::npos) return {};
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return scheme;
}

void Trace(const std::string& url, const char* op) { EventTrace::Emit("url", {{"url", url}, {"op", op}}); }
}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
  // Control characters and spaces never belong in a link; they could split an argument.
  bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  if (!clean) return false;
  std::string scheme = LowerScheme(url);
  size_t rest = scheme.size() + 1;
  if (scheme == "http" || scheme == "https") return url.compare(rest, 2, "//") == 0 && url.size() > rest + 2;
  if (scheme == "market") return url.size() > rest;
  return false;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warning("link refused: " + url);
    Trace(url, "refused");
    return false;
  }
  Trace(url, "open");
  // No handler still counts as success, so callers behave the same in a headless run; false is
  // left for refused links and failed handlers.
  if (!CurrentHandler()) {
    Log::Info("link not opened outside a window: " + url);
    return true;
  }
  bool ok = CurrentHandler()(url);
  if (!ok) Log::Warning("the system could not open " + url);
  return ok;
}

void UrlOpener::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

UrlOpener::Handler UrlOpener::SystemHandler() {
  return [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(std::string("SDL_OpenURL: ") + SDL_GetError());
    return false;
  };
}

}  // namespace eng

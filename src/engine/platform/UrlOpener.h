#pragma once
// Opens links in the system's browser or store: only http, https and market
// links; the rest is refused. Every open and every refusal goes into the event
// trace ("url"). Headless runs never start a browser.

#include <functional>
#include <string>

namespace eng {

class UrlOpener {
 public:
  // True when the link was handed on.
  static bool Open(const std::string& url);
  static bool IsAllowed(const std::string& url);
  // Where allowed links go: SDL_OpenURL in a window; tests and headless runs set their own.
  using Handler = std::function<bool(const std::string& url)>;
  static void SetHandler(Handler handler);  // empty: no system call, links are only traced
  static Handler SystemHandler();
};

}  // namespace eng

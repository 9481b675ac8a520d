#pragma once
// The size of the drawing surface in pixels: the window's, or the offscreen
// image's when headless. Set by the frame loop; read by cameras and input.
// The orientation code follows the aspect (1 portrait, 3 landscape), as a
// phone reports it; listeners hear every change.

#include <functional>
#include <vector>

namespace eng {

class Screen {
 public:
  static constexpr int kPortrait = 1;
  static constexpr int kLandscape = 3;

  static int width() { return s_width; }
  static int height() { return s_height; }
  static int orientation() { return s_height > s_width ? kPortrait : kLandscape; }
  static void SetSize(int w, int h) {
    int before = orientation();
    s_width = w;
    s_height = h;
    if (orientation() != before)
      for (size_t i = 0; i < Listeners().size(); ++i) Listeners()[i].second(orientation());
  }

  using OrientationListener = std::function<void(int code)>;
  static int AddOrientationListener(OrientationListener l) {
    Listeners().push_back({s_nextListener, std::move(l)});
    return s_nextListener++;
  }
  static void RemoveOrientationListener(int id) {
    std::erase_if(Listeners(), [id](const auto& e) { return e.first == id; });
  }

 private:
  static std::vector<std::pair<int, OrientationListener>>& Listeners() {
    static std::vector<std::pair<int, OrientationListener>> listeners;
    return listeners;
  }
  static inline int s_width = 1280;
  static inline int s_height = 720;
  static inline int s_nextListener = 1;
};

}  // namespace eng

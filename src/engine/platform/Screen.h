#pragma once
// The size of the drawing surface in pixels: the window's, or the offscreen
// image's when headless. Set by the frame loop; read by cameras and input.
// The orientation code follows the aspect (1 portrait, 3 landscape), as a
// phone reports it; orientation listeners hear every change of it, size
// listeners every change of the size (a desktop window resized within
// landscape keeps its orientation but not its shape).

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
    bool resized = w != s_width || h != s_height;
    s_width = w;
    s_height = h;
    if (orientation() != before)
      for (size_t i = 0; i < Listeners().size(); ++i) Listeners()[i].second(orientation());
    if (resized)
      for (size_t i = 0; i < SizeListeners().size(); ++i) SizeListeners()[i].second(orientation());
  }

  using OrientationListener = std::function<void(int code)>;
  static int AddOrientationListener(OrientationListener l) {
    Listeners().push_back({s_nextListener, std::move(l)});
    return s_nextListener++;
  }
  static void RemoveOrientationListener(int id) {
    std::erase_if(Listeners(), [id](const auto& e) { return e.first == id; });
  }
  // Hears every change of the size, with the orientation code after it.
  static int AddSizeListener(OrientationListener l) {
    SizeListeners().push_back({s_nextListener, std::move(l)});
    return s_nextListener++;
  }
  static void RemoveSizeListener(int id) {
    std::erase_if(SizeListeners(), [id](const auto& e) { return e.first == id; });
  }

 private:
  static std::vector<std::pair<int, OrientationListener>>& Listeners() {
    static std::vector<std::pair<int, OrientationListener>> listeners;
    return listeners;
  }
  static std::vector<std::pair<int, OrientationListener>>& SizeListeners() {
    static std::vector<std::pair<int, OrientationListener>> listeners;
    return listeners;
  }
  static inline int s_width = 1280;
  static inline int s_height = 720;
  static inline int s_nextListener = 1;
};

}  // namespace eng

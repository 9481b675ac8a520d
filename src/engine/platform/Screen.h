#pragma once
// The size of the drawing surface in pixels: the window's, or the offscreen
// image's when headless. Set by the frame loop; read by cameras and input.

namespace eng {

class Screen {
 public:
  static int width() { return s_width; }
  static int height() { return s_height; }
  static void SetSize(int w, int h) {
    s_width = w;
    s_height = h;
  }

 private:
  static inline int s_width = 1280;
  static inline int s_height = 720;
};

}  // namespace eng

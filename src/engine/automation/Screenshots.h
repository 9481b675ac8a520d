#pragma once
// Frames to save as PNG (--screenshot FRAME:FILE.png): each is written at the
// end of its frame, after drawing. Frame numbers count from 1 (frame 0 is
// taken as the first frame).

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Engine;

class Screenshots {
 public:
  void Add(int64_t frame, std::string file);
  // Saves the due screenshots at every end of frame of `engine`.
  // Adds the frame-end hook that saves the shots; returns its id for Engine::RemoveHook (0: none needed).
  int Install(Engine& engine);
  // Whether a screenshot is to be taken at the end of `frame`.
  bool Due(int64_t frame) const;
  // Logs the ones whose frame never came; false when any of them, or any that
  // could not be written, is missing.
  bool Report() const;

 private:
  struct Shot {
    int64_t frame;
    std::string file;
    bool taken = false;
  };
  std::vector<Shot> shots_;
  bool writeFailed_ = false;
};

}  // namespace eng

#pragma once
// Implemented by the game's sound controller; the SDK itself never calls it.

class ITambroAudioController {
 public:
  virtual ~ITambroAudioController() = default;
  virtual void SetPauseOn() = 0;
  virtual void UpdateChange() = 0;
  virtual void SetPauseOff() = 0;
};

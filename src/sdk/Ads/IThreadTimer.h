#pragma once
// The session timer as the SDK's services see it.

#include <cstdint>

// What the timer drives of the banner scheduler and its rule slot: while a banner shows and the
// scheduler is not paused, the slot's seconds left go down once per counted second.
class IBannerTimer {
 public:
  virtual ~IBannerTimer() = default;
  virtual bool _isShowing() const = 0;
  virtual bool _isPause() const = 0;
  virtual int32_t& m_showTime() = 0;  // the slot's seconds left
  virtual void OnTimerFinish() = 0;
};

class IThreadTimer {
 public:
  virtual ~IThreadTimer() = default;
  virtual void SetSessionPeriod(int32_t _period) = 0;
  virtual void SetBannerREF(IBannerTimer* _adUnitLoader) = 0;
  // A banner click: the banner is replaced at the next counted second.
  virtual void BannerFinishTimer() = 0;
  // The active seconds plus `_addTime` (the active seconds themselves stay as they are).
  virtual int32_t GetActiveTimeInSecond(int32_t _addTime) = 0;
};

#pragma once
// Keeps a full-screen ad's request from waiting for ever on a network that
// never reports: after the show the ad must start within a few seconds, and
// once it shows it must close within its own time and a margin. Read on the
// SDK clock.

#include <cstdint>
#include <optional>

class ShowWatchdog {
 public:
  static constexpr double kShowingWait = 5;   // from the show to the ad on screen
  static constexpr double kCloseMargin = 60;  // after the ad's own time

  // The ad was asked to show at `now`.
  void Shown(double now) { m_due = now + kShowingWait; }
  // The ad is on screen since `now` for `showTime` seconds.
  void Showing(double now, int32_t showTime) { m_due = now + (showTime > 0 ? showTime : 0) + kCloseMargin; }
  void Stop() { m_due.reset(); }
  bool IsDue(double now) const { return m_due && now >= *m_due; }

 private:
  std::optional<double> m_due;
};

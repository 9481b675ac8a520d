#pragma once
// Waits between tries of a request that keeps failing. The first wait is fixed;
// each further failure in a row doubles it up to a cap, and a random share of
// it is taken off (equal jitter: between half and all of it), so devices that
// lost the backend together do not come back to it in step. A success starts
// again at the first wait.

#include <cstdint>
#include <random>

class RetryBackoff {
 public:
  static constexpr float kCapSeconds = 240;

  // `seed` makes the jitter repeat (tests, headless runs).
  RetryBackoff(float firstSeconds, uint64_t seed);

  // One more failure in a row; the wait before the next try.
  float Failed();
  void Succeeded() { failures_ = 0; }
  int failures() const { return failures_; }

 private:
  float first_;
  int failures_ = 0;
  std::mt19937_64 random_;
};

#pragma once
// What the bar has counted of the current turn. Each problem of the turn owns
// one share (1 / its number of problems): work in progress counts towards it up
// to its size, and solving the problem counts the rest. So the turn fills the
// bar exactly once, whatever rate a problem's work moves it by.

#include <optional>
#include <vector>

class C_Problem;

class ProgressShares {
 public:
  // A new turn over `problems` (null entries are skipped); problems already
  // solved count in full.
  void Start(const std::vector<C_Problem*>& problems);
  // Adds up to `value` of work on `problem` and answers how much counted:
  // nothing for a problem outside the turn, a solved one, or a full share.
  float Count(const C_Problem* problem, float value);
  // `problem` is solved: answers the part of its share not counted before,
  // or nothing when it is outside the turn or was solved already.
  std::optional<float> Solve(const C_Problem* problem);

  // The share of one problem; 0 for a turn without problems.
  float Share() const { return share_; }
  // 0..1; exactly 1 once every problem is solved.
  float Fill() const;
  bool Complete() const;

 private:
  struct Entry {
    const C_Problem* problem = nullptr;
    float counted = 0.0f;
    bool solved = false;
  };
  Entry* Find(const C_Problem* problem);

  std::vector<Entry> entries_;
  float share_ = 0.0f;
};

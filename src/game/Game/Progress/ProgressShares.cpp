/*
 * Tracks how much of each problem's equal share has been counted in a turn. Start sets up the
 * entries, Count and Solve raise one of them, and Fill sums them; before Start there are no
 * entries, so nothing counts.
 */
#include "game/Game/Progress/ProgressShares.h"

#include <algorithm>

#include "game/Game/Problem/C_Problem.h"

void ProgressShares::Start(const std::vector<C_Problem*>& problems) {
  entries_.clear();
  for (C_Problem* p : problems)
    if (p) entries_.push_back({p, 0.0f, false});
  share_ = entries_.empty() ? 0.0f : 1.0f / static_cast<float>(entries_.size());
  for (Entry& e : entries_)
    if (e.problem->m_done) e = {e.problem, share_, true};
}

// The pointer leads into entries_ and holds only until the next Start.
ProgressShares::Entry* ProgressShares::Find(const C_Problem* problem) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [problem](const Entry& e) { return e.problem == problem; });
  return it == entries_.end() ? nullptr : &*it;
}

float ProgressShares::Count(const C_Problem* problem, float value) {
  Entry* e = Find(problem);
  if (!e || e->solved) return 0.0f;
  // With a share of 0.25 and 0.2 counted, a value of 0.1 adds 0.05; a negative value adds nothing.
  float add = std::clamp(value, 0.0f, share_ - e->counted);
  e->counted += add;
  return add;
}

std::optional<float> ProgressShares::Solve(const C_Problem* problem) {
  Entry* e = Find(problem);
  if (!e || e->solved) return std::nullopt;
  float rest = share_ - e->counted;
  e->counted = share_;
  e->solved = true;
  return rest;
}

bool ProgressShares::Complete() const {
  // all_of is true for an empty list, which would make a turn without problems look full.
  return !entries_.empty() && std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.solved; });
}

float ProgressShares::Fill() const {
  if (Complete()) return 1.0f;  // no rounding left over from N shares of 1 / N
  float sum = 0.0f;
  for (const Entry& e : entries_) sum += e.counted;
  return std::min(sum, 1.0f);
}

#pragma once
// The state of the events channel: the records waiting to go out, the batch in
// flight and the pause after failed batches. The batch loop and the sending
// are the client's (NetBase); this class decides what goes and what an answer
// removes.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "sdk/Net/NetDelegates.h"
#include "sdk/Net/RetryBackoff.h"

class EventsChannel {
 public:
  static constexpr size_t kHeldMax = 5000;  // records kept; newer ones are dropped
  static constexpr size_t kBatchMax = 500;  // records per batch
  static constexpr float kPeriodSeconds = 5.5f;

  explicit EventsChannel(uint64_t seed) : backoff_(kPeriodSeconds, seed) {}

  // The stream id ("0" when empty) and the address: the base with its shard
  // placeholder "XX" replaced by `shard`, then "/api/events". False when it has started already.
  bool Start(const std::string& uid, const std::string& eventsBase, const std::string& shard);
  bool started() const { return started_; }
  const std::string& uid() const { return uid_; }
  const std::string& url() const { return url_; }

  // False (and one log line per episode) when the list is full.
  bool Add(std::string record);
  size_t held() const { return records_.size(); }
  const std::deque<std::string>& records() const { return records_; }

  // Counts down the pause after failed batches.
  void Elapse(float seconds) { pauseLeft_ -= seconds; }
  // Records waiting, none in flight, no pause.
  bool ready() const { return !records_.empty() && !awaiting_ && pauseLeft_ <= 0; }
  // "[" + the oldest records, at most kBatchMax, joined by "," + "]"; marks them in flight.
  std::string TakeBatch();
  size_t inFlight() const { return awaiting_ ? sent_ : 0; }

  // The answer to the batch in flight: `accepted` records (from the collector's
  // Result; negative counts as 0) leave the head of the list. Returns how many
  // were removed, or -1 when the answer names more records than were sent
  // (nothing is removed).
  int Accepted(int accepted);
  // The batch failed: its records stay, and the next batch waits.
  void Failed();

 private:
  std::string uid_ = "0";
  std::string url_;
  std::deque<std::string> records_;
  bool started_ = false;
  bool awaiting_ = false;
  size_t sent_ = 0;
  bool full_ = false;  // the list was full; logged once until it has room again
  float pauseLeft_ = 0;
  RetryBackoff backoff_;
};

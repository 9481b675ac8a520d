/*
 * Keeps one batch in flight at a time: TakeBatch() notes how many of the oldest records went out,
 * and Accepted() or Failed() ends the flight. New records join at the tail, so the first `sent_`
 * entries stay those of the batch until the answer comes.
 */
#include "sdk/Net/EventsChannel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "sdk/Net/UrlText.h"
#include "sdk/TambroConfig.h"

bool EventsChannel::Start(const std::string& uid, const std::string& eventsBase, const std::string& shard) {
  if (started_) return false;
  started_ = true;
  uid_ = uid.empty() ? "0" : uid;
  std::string base = eventsBase;
  size_t at = base.find(BackendAddresses::kShardPlaceholder);
  if (at == std::string::npos)
    eng::Log::Error("SDK: the event-collection address has no shard placeholder \"XX\"; it is used as it is");
  else
    base.replace(at, 2, shard);
  url_ = UrlText::Join(UrlText::Join(base, "/api"), "/events");
  return true;
}

bool EventsChannel::Add(std::string record) {
  if (records_.size() >= kHeldMax) {
    if (!full_)
      eng::Log::Warning(eng::Log::Cat("SDK: the events list holds ", kHeldMax, " records; new records are dropped"));
    full_ = true;
    return false;
  }
  // Room again ends the episode, so the next full list is logged anew.
  full_ = false;
  records_.push_back(std::move(record));
  return true;
}

std::string EventsChannel::TakeBatch() {
  sent_ = std::min(records_.size(), kBatchMax);
  awaiting_ = true;
  std::string data = "[";
  for (size_t i = 0; i < sent_; ++i) {
    if (i) data += ',';
    data += records_[i];
  }
  return data + "]";
}

int EventsChannel::Accepted(int accepted) {
  awaiting_ = false;
  backoff_.Succeeded();
  pauseLeft_ = 0;
  size_t n = size_t(std::max(accepted, 0));
  // With 500 sent, 3 accepted leaves 497 to go out again; 501 removes nothing.
  if (n > sent_) return -1;
  records_.erase(records_.begin(), records_.begin() + std::ptrdiff_t(n));
  return int(n);
}

// A back-off equal to the period gives a pause of 0.
void EventsChannel::Failed() {
  awaiting_ = false;
  // The loop's own period is part of every wait, so only the rest is a pause.
  pauseLeft_ = backoff_.Failed() - kPeriodSeconds;
}
